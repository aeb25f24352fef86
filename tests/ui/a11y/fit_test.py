# SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real window on a screen too small for it (started by fit_test.sh on
a 1280 x 800 screen at scale 1.5): it lies on the screen; with its client
scrolled away by the wheel each time, Tab brings every control of both pages
back into view, where a real click at its centre reaches it; the wheel brings
the picture into view.

Usage: fit_test.py <ZelvoCube> <screen width> <screen height> <scale factor>
"""
import subprocess
import sys

import pyatspi

from a11y_test import App, Failure, focused_control, key_of, net_names, states, wait_for, walk

TIMEOUT = 15.0


def run(*args):
    return subprocess.run(list(args), check=True, timeout=TIMEOUT, capture_output=True, text=True).stdout


def window_rect(app):
    fields = dict(line.split("=", 1) for line in run("xdotool", "getwindowgeometry", "--shell", app.xid).split())
    return int(fields["X"]), int(fields["Y"]), int(fields["WIDTH"]), int(fields["HEIGHT"])


# Qt gives AT-SPI its own device-independent coordinates; the X server's
# are those times the scale factor.
SCALE = 1.0


def extents(acc):
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return tuple(int(round(v * SCALE)) for v in (e.x, e.y, e.width, e.height))


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return x >= ox and y >= oy and x + w <= ox + ow and y + h <= oy + oh


def is_or_within(acc, control):
    while acc is not None:
        if key_of(acc) == key_of(control):
            return True
        acc = acc.parent
    return False


def wheel(app, button):
    """Turns the wheel (4 up, 5 down) over the client's scroll bar, at the window's right edge."""
    x, y, w, h = window_rect(app)
    run("xdotool", "mousemove", str(x + w - 4), str(y + h // 2))
    for _ in range(12):
        run("xdotool", "click", str(button))


def log_entries(app):
    log = next(a for a in walk(app.window) if a.getRole() == pyatspi.ROLE_TABLE and a.name == "Move log")
    t = log.queryTable()
    return sum(1 for r in range(t.nRows) if t.getAccessibleAt(r, 2).name)


def dialog(app):
    for top in [app.app.getChildAtIndex(i) for i in range(app.app.childCount)]:
        if top is not None and top.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT) \
                and states(top).contains(pyatspi.STATE_SHOWING):
            return top
    return None


def close_dialog(app):
    app.key("Escape")
    wait_for(lambda: dialog(app) is None, "the dialog to close")
    # Xvfb has no window manager to give the main window the keyboard back.
    run("xdotool", "windowfocus", "--sync", app.xid)


def click_and_check(app, control, screen):
    """A real click at the control's centre, which must show on the screen
    and in the window, reaches the control: what it does is seen."""
    rect = extents(control)
    if not inside(rect, window_rect(app)) or not inside(rect, screen):
        raise Failure("%s at %s is not in view (window %s)" % (control.name, rect, window_rect(app)))
    cx, cy = rect[0] + rect[2] // 2, rect[1] + rect[3] // 2
    hit = app.window.queryComponent().getAccessibleAtPoint(int(cx / SCALE), int(cy / SCALE), pyatspi.DESKTOP_COORDS)
    if hit is None or not is_or_within(hit, control):
        raise Failure("at the centre of %s is %r" % (control.name, hit.name if hit else None))
    name = control.name
    before = log_entries(app)
    net_before = net_names(app.net) if name == "Cube net" else None
    run("xdotool", "mousemove", str(cx), str(cy), "click", "1")
    if name.startswith("Shift "):
        wait_for(lambda: log_entries(app) == before + 1 or dialog(app), name + " to move or say why not")
        if dialog(app):
            close_dialog(app)
        return name + " moved"
    if name.startswith("Face "):
        wait_for(lambda: dialog(app), "the colour dialog from " + name)
        close_dialog(app)
        # Back where Tab goes on from.
        app.focus(control, name)
        return name + " opened the colour dialog"
    if name == "Cube net":
        wait_for(lambda: net_names(app.net) != net_before, "the clicked cell to become current")
        return "a net cell chosen"
    if name == "Undo last" and before:
        wait_for(lambda: log_entries(app) == before - 1, "Undo last to take a move back")
        return "a move undone"
    if name == "clear" and before:
        wait_for(lambda: log_entries(app) == 0, "clear to empty the log")
        return "the log cleared"
    if control.getRole() == pyatspi.ROLE_TEXT:
        app.key("End", "BackSpace", "2")
        wait_for(lambda: log_entries(app) >= 2, "the scrambler to move")
        return "scrambled"
    wait_for(lambda: states(control).contains(pyatspi.STATE_FOCUSED),
             "%s (%s) focused by the click" % (name, control.getRoleName()))
    return name + " focused"


def check_every_control(app, screen):
    done = []
    for page, start_name in [("Zelvo", "Shift Dn"), ("Colors", "Reset colors")]:
        app.show_page(page)
        start = wait_for(lambda: next((a for a in walk(app.window) if a.name == start_name
                                       and states(a).contains(pyatspi.STATE_SHOWING)), None), start_name)
        app.focus(start, start_name)
        current = start
        for _ in range(30):
            # The pages' tab bar, which Qt reports as an unnamed filler
            # while it has the focus, is not a control of a page.
            if current.getRole() not in (pyatspi.ROLE_FILLER, pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_PAGE_TAB):
                done.append(click_and_check(app, current, screen))
                print("ok: " + done[-1], flush=True)
            # Away to the other end, so that Tab must bring the next control back.
            wheel(app, 4 if extents(current)[1] > window_rect(app)[1] + window_rect(app)[3] // 2 else 5)
            before = key_of(current)
            app.key("Tab")
            current = wait_for(lambda: (lambda f: f if f is not None and key_of(f) != before else None)(
                focused_control(app.app)), "the focus to leave %s" % before[1])
            if key_of(current) == key_of(start):
                break
        else:
            raise Failure("Tab did not come back to %s" % start_name)
    app.show_page("Zelvo")
    return done


def check_picture(app):
    wheel(app, 5)
    picture = next(a for a in walk(app.window) if a.name == "Cube picture")
    rect = extents(picture)
    if not inside(rect, window_rect(app)):
        raise Failure("the picture at %s is not in view after the wheel (window %s)" % (rect, window_rect(app)))
    run("xdotool", "mousemove", str(rect[0] + rect[2] // 2), str(rect[1] + rect[3] // 2))
    wait_for(lambda: any(a.name.startswith("x=") for a in walk(app.window)), "the pointer's place under the picture")
    return "picture in view"


def main():
    global SCALE
    program, width, height, SCALE = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4])
    screen = (0, 0, width, height)
    app = App(program)
    try:
        rect = window_rect(app)
        print("window %dx%d at %d,%d on %dx%d" % (rect[2], rect[3], rect[0], rect[1], width, height))
        if not inside(rect, screen):
            raise Failure("the window is not on the screen")
        if rect[3] != height:
            raise Failure("the window is %d high, not the screen's %d" % (rect[3], height))
        check_every_control(app, screen)
        print("ok: " + check_picture(app))
    except Failure as e:
        print("FAIL: %s" % e)
        return 1
    finally:
        app.close()
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
