#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs tst_timerline where accessibility events really flow: an X server, a
# D-Bus session and the accessibility bus (Qt sends no events while no
# assistive technology listens, as on the offscreen platform).
#
#   timerline_a11y.sh <tst_timerline>
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../xvfb_lib.sh"
need_tools Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher
start_xvfb 1024x768x24
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
# The test waits until Qt reports accessibility active before it counts.
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$XDG_RUNTIME_DIR/bus.log" 2>&1 &
  "$1"' timerline "$1"
