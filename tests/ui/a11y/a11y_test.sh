#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real program in an X server (Xvfb) with a session bus and the
# accessibility bus, then drives and reads it through AT-SPI only
# (a11y_test.py). Needs at-spi2-core, dbus-x11 (or dbus) and python3-pyatspi;
# runs Debian's own python3, which has pyatspi.
# Usage: a11y_test.sh <ZelvoCube> [check...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
shift
source "$here/../xvfb_lib.sh"
need_tools Xvfb xdotool dbus-run-session /usr/bin/python3
start_xvfb 1024x768x24
unset QT_SCALE_FACTOR
export HOME="$work"
export NO_AT_BRIDGE=0
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export ZELVO_A11Y_LOG="$work/app.log"

# A private session bus; the accessibility bus launcher starts the
# accessibility bus and its registry. The test ends them with the session.
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$XDG_RUNTIME_DIR/bus.log" 2>&1 &
  launcher=$!
  trap "kill $launcher 2>/dev/null || true" EXIT
  /usr/bin/python3 "$0" "$@"
' "$here/a11y_test.py" "$program" "$@"
