#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a 1280 x 800 screen at scale 1.5, where the window is
# taller than the screen: driven with real keys, clicks and wheel turns
# (xdotool) and read through AT-SPI (fit_test.py).
# Usage: fit_test.sh <ZelvoCube>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
source "$here/../xvfb_lib.sh"
need_tools Xvfb xdotool dbus-run-session /usr/bin/python3
start_xvfb 1280x800x24
export HOME="$work" QT_SCALE_FACTOR=1.5
export NO_AT_BRIDGE=0
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export ZELVO_A11Y_LOG="$work/app.log"
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$XDG_RUNTIME_DIR/bus.log" 2>&1 &
  launcher=$!
  trap "kill $launcher 2>/dev/null || true" EXIT
  /usr/bin/python3 "$0" "$@"
' "$here/fit_test.py" "$program" 1280 800 "$QT_SCALE_FACTOR"
