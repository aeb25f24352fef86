# SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader user hears: the real program with the real Orca.

Started by orca_test.sh inside Xvfb, a private session bus and the
accessibility bus, with speech-dispatcher running. Starts Orca, then the
program, drives the program through the X server's keyboard only (xdotool)
and checks the "SPEECH OUTPUT" lines of Orca's debug file, which are what
Orca sent to the speech synthesizer. Each check prints PASS or FAIL; the
exit code is non-zero when any failed. The checks run in order, in one
session, each from where the one before left the program.

Usage: orca_test.py <program> [check...]   (no checks named: all of them)
ZELVO_ORCA_TIMEOUT: seconds to wait for each thing Orca should say (30);
ZELVO_ORCA_KEEP: a path where Orca's whole debug file is copied at the end.
"""
import os
import re
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
WORK = os.environ["ZELVO_ORCA_WORK"]
# Orca and the program share two cores with whatever else runs.
TIMEOUT = float(os.environ.get("ZELVO_ORCA_TIMEOUT", "30"))
# How long a modifier is held before its key: an instant chord can reach
# the program before Orca has seen the modifier go down.
HOLD = 0.25


class Failure(Exception):
    pass


# --- What Orca said ------------------------------------------------------------------

SPEECH = re.compile(r" - SPEECH OUTPUT: '(.*?)' ?(?:\{.*\})?\s*$")


class Speech:
    """The utterances in Orca's debug file, read as the file grows."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.rest = b""
        self.heard = []

    def poll(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self.offset)
                data = f.read()
        except FileNotFoundError:
            return
        self.offset += len(data)
        lines = (self.rest + data).split(b"\n")
        self.rest = lines.pop()
        for line in lines:
            m = SPEECH.search(line.decode("utf-8", "replace"))
            if m:
                self.heard.append(m.group(1))

    def mark(self):
        """A place in the speech: what comes after it is what the next keys caused."""
        self.poll()
        return len(self.heard)

    def since(self, mark):
        self.poll()
        return self.heard[mark:]

    def wait_for(self, mark, condition, what, timeout=TIMEOUT):
        """Polls until condition(utterances since mark) is true; returns them."""
        deadline = time.monotonic() + timeout
        while True:
            said = self.since(mark)
            if condition(said):
                return said
            if time.monotonic() > deadline:
                raise Failure("%s; heard %s" % (what, said[-15:] or "nothing"))
            time.sleep(0.05)

    def wait_heard(self, mark, pattern, what, timeout=TIMEOUT):
        """Waits for an utterance matching the regular expression; returns all since mark."""
        rx = re.compile(pattern)
        return self.wait_for(mark, lambda said: any(rx.search(s) for s in said),
                             "never heard %s (/%s/)" % (what, pattern), timeout)


def count(said, pattern):
    rx = re.compile(pattern)
    return sum(1 for s in said if rx.search(s))


# --- Processes and keys ----------------------------------------------------------------

def xdotool(*args):
    subprocess.run(["xdotool"] + list(args), check=True, timeout=TIMEOUT,
                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)


def key(name):
    xdotool("key", "--clearmodifiers", name)


def chord(modifiers, name):
    """Holds the modifiers a moment before the key, as a person does."""
    mods = modifiers.split("+")
    for m in mods:
        xdotool("keydown", m)
    time.sleep(HOLD)
    xdotool("key", name)
    for m in reversed(mods):
        xdotool("keyup", m)


def stop(proc):
    if proc is None or proc.poll() is not None:
        return
    proc.terminate()
    try:
        proc.wait(timeout=10)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


class Session:
    def __init__(self, program):
        self.program = program
        self.speech = Speech(os.path.join(WORK, "orca-debug.txt"))
        self.orca = None
        self.app = None

    def start(self):
        mark = self.speech.mark()
        self.orca = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(HERE, "run_orca.py"), "--debug",
             "--debug-file", self.speech.path, "--user-prefs", os.path.join(WORK, "orca-settings")],
            stdout=open(os.path.join(WORK, "orca.out"), "w"), stderr=subprocess.STDOUT)
        self.speech.wait_heard(mark, r"Screen reader on", "Orca start")
        mark = self.speech.mark()
        self.app = subprocess.Popen([self.program], stdout=open(os.path.join(WORK, "app.out"), "w"),
                                    stderr=subprocess.STDOUT)
        xid = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Zelvo Cube Simulator$"],
            capture_output=True, text=True, timeout=TIMEOUT, check=True).stdout.split()[0]
        xdotool("windowfocus", "--sync", xid)
        return self.speech.wait_heard(mark, r"Zelvo Cube Simulator", "the window's title")

    def close(self):
        stop(self.app)
        stop(self.orca)
        keep = os.environ.get("ZELVO_ORCA_KEEP")
        if keep:  # Orca's whole debug file, for a look afterwards
            shutil.copyfile(self.speech.path, keep)


# --- Checks ----------------------------------------------------------------------------------

# The start layout's current cell (row 4, column 4) and the summaries' first
# words, as the program writes them.
START_CELL = r"^blue 4, current"


def tab_to(s, stops, keys="Tab"):
    """Presses Tab (or keys) once per stop, waiting each time for Orca to name
    that stop (a regular expression); returns (mark, said) of the last."""
    for pattern in stops:
        mark = s.speech.mark()
        press(keys)
        said = s.speech.wait_heard(mark, pattern, "the focus at /%s/" % pattern)
    return mark, said


def press(keys):
    """Keys as "ctrl+Left" or "alt+s h": chords held a moment, single keys tapped."""
    for k in keys.split():
        if "+" in k:
            mods, _, name = k.rpartition("+")
            chord(mods, name)
        else:
            key(k)


def command(s, keys, pattern, what):
    """Runs keys ("ctrl+Left", "alt+s h"), waits for the summary; returns (mark, said)."""
    mark = s.speech.mark()
    press(keys)
    return mark, s.speech.wait_heard(mark, pattern, what)


class Run:
    """What the checks share: the session and the place of the last summary."""

    def __init__(self, session):
        self.s = session
        self.last = None  # (mark, pattern, what) of the last summary heard

    def summary(self, keys, pattern, what):
        mark, said = command(self.s, keys, pattern, what)
        self.once_before(mark)
        self.last = (mark, pattern, what)
        return said

    def once_before(self, mark):
        """The summary before `mark` was spoken exactly once: Orca handles events in order,
        so by the time it speaks what came after, it has spoken all it will of the last."""
        if self.last is None:
            return
        m, pattern, what = self.last
        n = count(self.s.speech.heard[m:mark], pattern)
        if n != 1:
            raise Failure("%s heard %d times: %s" % (what, n, self.s.speech.heard[m:mark]))


def check_net(r):
    """Tab into the net: Orca names the net and says the current cell."""
    # The window starts with the focus on its page tabs; the log comes next.
    mark, _ = tab_to(r.s, [r"^Move log", r"^Cube net"])
    said = r.s.speech.wait_heard(mark, START_CELL, "the current cell on entering the net")
    if count(said, START_CELL) != 1:
        raise Failure("the current cell said %d times: %s" % (count(said, START_CELL), said))
    # An arrow key: the next cell, its place said by Orca alone.
    _, right = tab_to(r.s, [r"^maroon 3, current"], "Right")
    places = count(right, r"(?i)row 4, column 5")
    if places:
        raise Failure("the cell's place said by the program too: %s" % right)
    tab_to(r.s, [START_CELL], "Left")
    return "heard %s, then %s" % (said, right)


def check_shift(r):
    """Ctrl+Left in the net: the shift's summary, command first, then the coach's distance and verdict."""
    said = r.summary("ctrl+Left", r"^Shift Lt, row 4\. 8 cells changed\. Distance 1, farther\.",
                     "the summary of Shift Lt with the coach's distance")
    return "heard %s" % said


def check_shift_again(r):
    """The same shift again is heard again."""
    said = r.summary("ctrl+Left", r"^Shift Lt, row 4\. 8 cells changed\. Distance 2, farther\.", "the second Shift Lt")
    return "heard %s" % said


def check_undo(r):
    """Ctrl+Z: the undo's summary names the entry undone."""
    said = r.summary("ctrl+z", r"^Undo last: 4 LT undone\..* Distance 1, closer\.", "the summary of Undo last")
    return "heard %s" % said


def check_redo(r):
    """Ctrl+Y: the redo's summary names the entry redone."""
    said = r.summary("ctrl+y", r"^Redo: 4 LT redone\..* Distance 2, farther\.", "the summary of Redo")
    return "heard %s" % said


def check_where_am_i(r):
    """Orca's "where am I" (KP_Enter) names the focused cell, not a summary."""
    mark = r.s.speech.mark()
    key("KP_Enter")
    said = r.s.speech.wait_heard(mark, r", current", "the focused cell in where am I")
    r.once_before(mark)
    r.last = None
    stale = [x for x in said if re.search(r"changed|undone|redone|Shift Lt", x)]
    if stale:
        raise Failure("where am I says %s" % stale)
    return "heard %s" % said


def check_scramble(r):
    """A digit in the scrambler: the edit is read once with its label, then the scramble's summary."""
    _, said = tab_to(r.s, [r"^Undo last", r"^clear", r"^Undo all", r"Randm\(type\)"])
    labels = count(said, r"Randm\(type\)")
    if labels != 1:
        raise Failure("the scrambler's label heard %d times: %s" % (labels, said))
    said = r.summary("3", r"^Scramble 3: ", "the summary of a scramble")
    return "heard %s" % said


def check_shift_command(r):
    """Tab to a shift command: its name once, then its key."""
    mark, _ = tab_to(r.s, [r"^Shift Dn"])
    said = r.s.speech.wait_heard(mark, r"Ctrl\+Down", "the command's key")
    if count(said, r"Shift Dn") != 1:
        raise Failure("Shift Dn said %d times: %s" % (count(said, r"Shift Dn"), said))
    return "heard %s" % said


def check_hint(r):
    """Alt+S, then H: the hint's summary; the scramble's game starts its timer."""
    said = r.summary("alt+s h", r"^Hint: .* Timer started\.$", "the summary of Hint with the timer's start")
    return "heard %s" % said


def check_solve(r):
    """Alt+S, then C: Solve cube's message box; once it is closed, the summary with the coach's solved line."""
    command(r.s, "alt+s c", r"Solved in \d+ moves?", "Solve cube's message box")
    said = r.summary("Return", r"^Solve cube: .*Solved in \d+ moves?, shortest \d+\. Timer stopped at \d+:\d\d\.\d\.",
                     "the summary of Solve cube with the coach's solved line and the timer's stop")
    return "heard %s" % said


def check_swatch(r):
    """On the Colors page, a swatch says its face and its colour."""
    # Ctrl+Tab shows the next page; its first control takes the focus.
    tab_to(r.s, [r"^Reset colors"], "ctrl+Tab")
    _, said = tab_to(r.s, [r"^Face 1 colour: yellow"])
    return "heard %s" % said


def check_log(r):
    """Back on the first page, the move log says its current row; an empty row says so."""
    # The first page gives the focus back to the scrambler edit; the log is
    # the control before the net.
    tab_to(r.s, [r"^Shift Dn"], "ctrl+Tab")
    mark, said = tab_to(r.s, [r"Randm\(type\)", r"^Undo all", r"^clear", r"^Undo last", r"^Cube net",
                              r"^Entry 1\.?$"], "shift+Tab")
    # The row: its entry, index and direction, each once.
    said = r.s.speech.wait_for(mark, lambda said: count(said, r"^(LT|RT|UP|DN)\.?$") > 0,
                               "never heard the first entry's direction")
    row = said[next(i for i, x in enumerate(said) if re.search(r"^Entry 1\.?$", x)):]
    if not (re.search(r"^[34]\.?$", row[1]) and re.search(r"^(LT|RT|UP|DN)\.?$", row[2])):
        raise Failure("the first row reads %s" % row)
    # Ctrl+End: the last row, empty.
    mark, last = command(r.s, "ctrl+End", r"^Entry 49: empty", "the empty last row")
    # Entering a page never says the pages' stack.
    panes = count(r.s.speech.heard, r"layered pane")
    if panes:
        raise Failure("\"layered pane\" said %d times" % panes)
    return "heard %s, then %s" % (row[:3], last)


CHECKS = {
    "net": check_net,
    "shift": check_shift,
    "shift_again": check_shift_again,
    "undo": check_undo,
    "redo": check_redo,
    "where_am_i": check_where_am_i,
    "scramble": check_scramble,
    "shift_command": check_shift_command,
    "hint": check_hint,
    "swatch": check_swatch,
    "log": check_log,
    # Last: the message box leaves the focus where the checks above do not start.
    "solve": check_solve,
}


def main():
    program = sys.argv[1]
    wanted = sys.argv[2:] or list(CHECKS)
    s = Session(program)
    passed = failed = 0
    try:
        try:
            said = s.start()
            print("started; heard %s" % said)
        except Failure as e:
            print("FAIL start: %s" % e)
            return 1
        run = Run(s)
        for name in wanted:
            try:
                detail = CHECKS[name](run)
                print("PASS %s: %s" % (name, detail))
                passed += 1
            except Failure as e:
                print("FAIL %s: %s" % (name, e))
                failed += 1
    finally:
        s.close()
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
