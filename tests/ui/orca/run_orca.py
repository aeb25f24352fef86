# SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts Debian's Orca (/usr/bin/orca) with its debug file line-buffered.

Orca opens its --debug-file with Python's default block buffering, so what
it said reaches the file only in 8 kB blocks, or at exit. The test reads the
file while Orca runs: this launcher runs Orca's own start script unchanged,
with one difference, the debug file flushed at the end of every line.

Usage: run_orca.py [orca's options...]
"""
import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"


def line_buffered_open(file, mode="r", *args, **kwargs):
    if "w" in mode and "b" not in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return builtins.open(file, mode, *args, **kwargs)


sys.argv = [ORCA] + sys.argv[1:]
runpy.run_path(ORCA, init_globals={"open": line_buffered_open}, run_name="__main__")
