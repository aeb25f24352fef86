# SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program on a real accessibility bus, read through AT-SPI only.

Started by a11y_test.sh inside Xvfb and a private session bus. Keys go in
through the X server (xdotool); everything the test checks it reads from the
accessibility tree or hears as AT-SPI events. Each check prints PASS or FAIL;
the exit code is non-zero when any failed.

Usage: a11y_test.py <ZelvoCube> [check...]   (no checks named: all of them)
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 15.0

# The start layout (sticker * 10 + colour index) and the start colours'
# names, as the user sees them.
START_NET = [
    [0, 0, 11, 21, 0, 0],
    [0, 0, 31, 41, 0, 0],
    [12, 22, 13, 23, 14, 24],
    [32, 42, 33, 43, 34, 44],
    [0, 0, 15, 25, 0, 0],
    [0, 0, 35, 45, 0, 0],
    [0, 0, 16, 26, 0, 0],
    [0, 0, 36, 46, 0, 0],
]
COLOURS = ["white", "yellow", "red", "blue", "maroon", "green", "grey"]
# The swatches start with these; the sixth is silver while its face is grey.
SWATCHES = [None, "yellow", "red", "blue", "maroon", "green", "silver"]
# The ring that "Shift Lt" turns on row 3 (0-based): one step takes each
# cell's sticker from two places further on.
ROW_RING_3 = [(3, 0), (3, 1), (3, 2), (3, 3), (3, 4), (3, 5), (6, 3), (6, 2)]


class Failure(Exception):
    pass


def in_net(row, col):
    return row in (2, 3) or col in (2, 3)


def expected_names(net, current):
    names = []
    for r in range(8):
        for c in range(6):
            if in_net(r, c):
                code = net[r][c]
                name = COLOURS[code % 10] + (" %d" % (code // 10) if code // 10 else "")
            else:
                name = "outside the net"
            if (c, r) == current:
                name += ", current"
            names.append(name)
    return names


def shift_left_row3(net):
    after = [row[:] for row in net]
    for k, (r, c) in enumerate(ROW_RING_3):
        fr, fc = ROW_RING_3[(k + 2) % 8]
        after[r][c] = net[fr][fc]
    return after


# --- Waiting and events ----------------------------------------------------------

def pump():
    ctx = GLib.MainContext.default()
    while ctx.pending():
        ctx.iteration(False)


def wait_for(condition, what, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        pump()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.02)


events = []


def on_event(event):
    try:
        source = event.source
        events.append({
            "type": event.type,
            "detail1": event.detail1,
            "name": source.name,
            "role": source.getRole(),
            "index": source.getIndexInParent(),
            "parent": source.parent.name if source.parent else None,
        })
    except Exception as e:  # an object that went away meanwhile
        events.append({"type": event.type, "error": str(e)})


# --- The tree -----------------------------------------------------------------------

def children(acc):
    try:
        return [acc.getChildAtIndex(i) for i in range(acc.childCount)]
    except Exception:
        return []


def walk(acc, into_tables=False):
    yield acc
    if acc.getRole() == pyatspi.ROLE_TABLE and not into_tables:
        return
    for child in children(acc):
        if child is not None:
            yield from walk(child, into_tables)


def states(acc):
    try:
        return acc.getState()
    except Exception:
        return None


def find(root, role, name, showing=True):
    for acc in walk(root):
        if acc.getRole() == role and acc.name == name:
            if not showing or states(acc).contains(pyatspi.STATE_SHOWING):
                return acc
    return None


def key_of(acc):
    return (acc.getRoleName(), acc.name, getattr(acc, "path", None))


def focused_control(app):
    """The outermost object that has the focus, cells and the like not counted."""
    for acc in walk(app):
        st = states(acc)
        if st is not None and st.contains(pyatspi.STATE_FOCUSED):
            return acc
    return None


def net_names(table):
    t = table.queryTable()
    if (t.nRows, t.nColumns) != (8, 6):
        raise Failure("the net table is %d x %d, not 8 x 6" % (t.nRows, t.nColumns))
    return [t.getAccessibleAt(r, c).name for r in range(8) for c in range(6)]


# --- The program -----------------------------------------------------------------------

class App:
    def __init__(self, program):
        log = open(os.environ.get("ZELVO_A11Y_LOG", os.devnull), "w")
        self.proc = subprocess.Popen([program], stdout=log, stderr=subprocess.STDOUT)
        desktop = pyatspi.Registry.getDesktop(0)

        def app_of_process():
            for app in children(desktop):
                try:
                    if app is not None and app.get_process_id() == self.proc.pid:
                        return app
                except Exception:
                    pass
            return None

        self.app = wait_for(app_of_process, "the program on the accessibility bus")
        self.window = wait_for(lambda: find(self.app, pyatspi.ROLE_FRAME, "Zelvo Cube Simulator"), "the main window")
        self.xid = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Zelvo Cube Simulator$"],
            capture_output=True, text=True, timeout=TIMEOUT, check=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", self.xid], check=True, timeout=TIMEOUT)
        self.net = wait_for(lambda: find(self.window, pyatspi.ROLE_TABLE, "Cube net"), "the net table")

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "20"] + list(keys), check=True, timeout=TIMEOUT)

    def focus(self, acc, what):
        acc.queryComponent().grabFocus()
        wait_for(lambda: states(acc).contains(pyatspi.STATE_FOCUSED), what + " focused")

    def show_page(self, name):
        tab = wait_for(lambda: find(self.window, pyatspi.ROLE_PAGE_TAB, name, showing=False), "the page tab " + name)
        action = tab.queryAction()
        action.doAction(0)
        wait_for(lambda: states(tab).contains(pyatspi.STATE_SELECTED) or states(tab).contains(pyatspi.STATE_CHECKED)
                 or find(self.window, pyatspi.ROLE_PAGE_TAB, name) is not None, "the page " + name)

    def close(self):
        self.proc.terminate()
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()


# --- Checks -------------------------------------------------------------------------------

def check_net_cells_and_events(app):
    """The 48 cells against the model; the focused cell; the events of a move."""
    net = START_NET
    names = wait_for(lambda: net_names(app.net), "the net's cells")
    if names != expected_names(net, (3, 3)):
        raise Failure("start cells: %s" % names)

    app.focus(app.net, "the net view")
    cell = app.net.queryTable().getAccessibleAt(3, 3)
    wait_for(lambda: states(cell).contains(pyatspi.STATE_FOCUSED), "the current cell focused")

    # An arrow key moves the current cell; the new cell takes the focus.
    del events[:]
    app.key("Right")
    wait_for(lambda: any(e["type"].startswith("object:state-changed:focused") and e.get("detail1") == 1
                         and e.get("name") == "maroon 3, current" for e in events),
             "a focus event for the new current cell")
    if net_names(app.net) != expected_names(net, (4, 3)):
        raise Failure("after Right: %s" % net_names(app.net))
    app.key("Left")
    wait_for(lambda: net_names(app.net) == expected_names(net, (3, 3)), "the current cell back at column 4, row 4")

    # Ctrl+Left is "Shift Lt" on row 4 (index 3). The cells take their new
    # names without an event each; the window says what happened once, as a
    # notification shown in its status line.
    del events[:]
    app.key("ctrl+Left")
    after = shift_left_row3(net)
    want = expected_names(after, (3, 3))
    wait_for(lambda: net_names(app.net) == want, "the cells after the move")
    shift = "Shift Lt, row 4. 8 cells changed. Distance 1, farther."  # the coach has the last word
    wait_for(lambda: shown(shift), "the notification %r" % shift)
    check_one_summary(shift)

    # Undo: the cells go back; again one notification and no event per cell.
    del events[:]
    app.key("ctrl+z")
    undo = "Undo last: 4 LT undone. 8 cells changed. Distance 0, closer."
    wait_for(lambda: shown(undo), "the notification %r" % undo)
    wait_for(lambda: net_names(app.net) == expected_names(net, (3, 3)), "the cells after the undo")
    check_one_summary(undo)

    # The summary is no one's name or description once it has been said:
    # the focus keeps its own, and the notification goes.
    focused = focused_cell(app)
    if focused is None or focused.name != "blue 4, current" or undo in (focused.description or ""):
        raise Failure("the focused cell after the undo: %r" % (focused and (focused.name, focused.description)))
    wait_for(lambda: not any(undo in (a.name or "") or undo in (a.description or "")
                             for a in walk(app.window)), "the summary to leave every name", timeout=20)
    return "48 cells read; a move and an undo each said once, %d cell events" % cell_events()


def shown(text):
    """The notifications shown with `text` since the events were last cleared."""
    return [e for e in events if e["type"].startswith("object:state-changed:showing") and e.get("detail1") == 1
            and e.get("role") == pyatspi.ROLE_NOTIFICATION and e.get("name") == text]


def cell_events():
    return sum(1 for e in events if e.get("parent") == "Cube net"
               and e["type"].startswith("object:property-change:accessible-name"))


def check_one_summary(text):
    notes = [e for e in events if e["type"].startswith("object:state-changed:showing") and e.get("detail1") == 1
             and e.get("role") == pyatspi.ROLE_NOTIFICATION]
    if [e["name"] for e in notes] != [text]:
        raise Failure("notifications %s, expected only %r" % ([e["name"] for e in notes], text))
    if cell_events():
        raise Failure("%d name changes of cells, expected none" % cell_events())


def focused_cell(app):
    t = app.net.queryTable()
    for r in range(8):
        for c in range(6):
            cell = t.getAccessibleAt(r, c)
            if states(cell).contains(pyatspi.STATE_FOCUSED):
                return cell
    return None


def check_names(app):
    """The other controls carry names; the log's columns too."""
    missing = []
    for role, name in [(pyatspi.ROLE_TABLE, "Move log"), (pyatspi.ROLE_TEXT, "Randm(type)")]:
        if find(app.window, role, name) is None:
            missing.append(name)
    if not any(acc.name == "Cube picture" for acc in walk(app.window)):
        missing.append("Cube picture")
    for k in range(1, 7):
        name = "Legend, face %d: %s" % (k, SWATCHES[k])
        if not any(acc.name == name for acc in walk(app.window)):
            missing.append(name)
    log = find(app.window, pyatspi.ROLE_TABLE, "Move log")
    if log is not None:
        t = log.queryTable()
        headers = []
        for c in range(t.nColumns):
            header = t.getColumnHeader(c)
            headers.append(header.name if header is not None else None)
        if headers != ["Entry", "Index", "Direction"]:
            missing.append("log columns named Entry, Index, Direction (got %s)" % headers)
    app.show_page("Colors")
    for k in range(1, 7):
        name = "Face %d colour: %s" % (k, SWATCHES[k])
        if wait_for_maybe(lambda: any(acc.name == name for acc in walk(app.window))) is None:
            missing.append(name)
    app.show_page("Zelvo")
    if missing:
        raise Failure("unnamed: " + ", ".join(missing))
    return "all named"


def wait_for_maybe(condition, timeout=3.0):
    try:
        return wait_for(condition, "", timeout)
    except Failure:
        return None


def tab_cycle(app, start):
    """Presses Tab from `start` until the focus comes back to it."""
    app.focus(start, start.name or start.getRoleName())
    seen = [key_of(start)]
    current = start
    for _ in range(60):
        before = key_of(current)
        app.key("Tab")
        try:
            current = wait_for(lambda: (lambda f: f if f is not None and key_of(f) != before else None)(focused_control(app.app)),
                               "the focus to leave %r" % (before[1] or before[0]), timeout=5)
        except Failure:
            raise Failure("Tab is trapped at %r (%s); visited %s" % (before[1], before[0], [s[1] or s[0] for s in seen]))
        if key_of(current) == key_of(start):
            return seen
        seen.append(key_of(current))
    raise Failure("Tab did not come back to the start: %s" % [s[1] or s[0] for s in seen])


def focusable_controls(app):
    found = []
    for acc in walk(app.window):
        st = states(acc)
        if st is None or not st.contains(pyatspi.STATE_FOCUSABLE) or not st.contains(pyatspi.STATE_SHOWING):
            continue
        # Menus have their own keys; a page's tab is reached through its tab
        # bar, which Qt reports as an unnamed filler while it has the focus.
        if acc.getRole() in (pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_FRAME,
                             pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_PAGE_TAB_LIST):
            continue
        found.append(key_of(acc))
    return found


def check_tab_order(app):
    """Tab visits every focusable control of both pages and comes back."""
    report = []
    for page, start_name, must in [
        ("Zelvo", "Cube net", ["Move log", "Cube net", "Undo last", "clear", "Undo all", "Randm(type)",
                               "Shift Dn", "Shift Rt", "Shift Up", "Shift Lt"]),
        ("Colors", "Reset colors", ["Face %d colour: %s" % (k, SWATCHES[k]) for k in range(1, 7)] + ["Reset colors"]),
    ]:
        app.show_page(page)
        start = wait_for(lambda: next((a for a in walk(app.window) if a.name == start_name
                                       and states(a).contains(pyatspi.STATE_SHOWING)), None), start_name)
        seen = tab_cycle(app, start)
        names = [s[1] or s[0] for s in seen]
        missed = [k for k in focusable_controls(app) if k not in seen]
        absent = [n for n in must if n not in names]
        if missed or absent:
            raise Failure("page %s: Tab visited %s; missed %s; never reached %s"
                          % (page, names, [m[1] or m[0] for m in missed], absent))
        report.append("%s: %d controls" % (page, len(seen)))
    app.show_page("Zelvo")
    return ", ".join(report)


def check_space_activates(app):
    """Space on a focused shift label moves; Space on a swatch opens the colour dialog."""
    app.show_page("Zelvo")
    before = net_names(app.net)
    label = wait_for(lambda: next((a for a in walk(app.window) if a.name == "Shift Lt"
                                   and states(a).contains(pyatspi.STATE_SHOWING)), None), "Shift Lt")
    app.focus(label, "Shift Lt")
    app.key("space")
    wait_for(lambda: net_names(app.net) != before, "a move after Space on Shift Lt", timeout=5)

    app.show_page("Colors")
    swatch = wait_for(lambda: next((a for a in walk(app.window) if a.name == "Face 1 colour: yellow"
                                    and states(a).contains(pyatspi.STATE_SHOWING)), None), "Face 1 colour")
    app.focus(swatch, "the face 1 swatch")

    def dialog():
        for top in children(app.app):
            if top is not None and top.getRole() == pyatspi.ROLE_DIALOG and states(top).contains(pyatspi.STATE_SHOWING):
                return top
        return None
    app.key("space")
    found = wait_for(dialog, "the colour dialog", timeout=5)
    title = found.name
    app.key("Escape")
    wait_for(lambda: dialog() is None, "the colour dialog to close")
    app.show_page("Zelvo")
    return "Shift Lt moved; dialog %r opened and closed" % title


CHECKS = {
    "net": check_net_cells_and_events,
    "names": check_names,
    "tab": check_tab_order,
    "space": check_space_activates,
}


def main():
    program = sys.argv[1]
    wanted = sys.argv[2:] or list(CHECKS)
    # Listen before the program starts, so it knows of the listeners from
    # the beginning.
    pyatspi.Registry.registerEventListener(
        on_event, "object:property-change:accessible-name", "object:state-changed:focused",
        "object:state-changed:showing")
    app = App(program)
    passed = failed = 0
    try:
        for name in wanted:
            try:
                detail = CHECKS[name](app)
                print("PASS %s: %s" % (name, detail))
                passed += 1
            except Failure as e:
                print("FAIL %s: %s" % (name, e))
                failed += 1
            except Exception as e:  # a broken tree is a failure, not a crash
                print("FAIL %s: %s: %s" % (name, type(e).__name__, e))
                failed += 1
    finally:
        app.close()
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
