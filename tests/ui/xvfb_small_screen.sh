#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A window taller than the screen: on a 1366 x 768 screen at scale 1.25 the
# real program must lie on the screen, as high as the screen, its client
# scrolling (tests/ui/a11y/fit_test.sh clicks every control).
# Usage: xvfb_small_screen.sh <ZelvoCube>
set -euo pipefail
program=$1
source "$(dirname "$0")/xvfb_lib.sh"
need_tools Xvfb xdotool
start_xvfb 1366x768x24
export XDG_CONFIG_HOME="$work/config" QT_SCALE_FACTOR=1.25
"$program" >"$work/app.log" 2>&1 &
app=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zelvo Cube Simulator$' | head -n1)
# The window is placed when it shows; wait until its place stops changing.
last=""
for _ in $(seq 100); do
  now=$(xdotool getwindowgeometry --shell "$win" | tr '\n' ' ')
  [ "$now" = "$last" ] && break
  last=$now
  sleep 0.1
done
eval "$(xdotool getwindowgeometry --shell "$win")"
echo "window at $X,$Y size ${WIDTH}x${HEIGHT} on 1366x768"
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] || { echo "FAIL: top-left corner $X,$Y is off the screen"; exit 1; }
[ $((X + WIDTH)) -le 1366 ] || { echo "FAIL: the window ends at x=$((X + WIDTH)), beyond the screen"; exit 1; }
[ $((Y + HEIGHT)) -le 768 ] || { echo "FAIL: the window ends at y=$((Y + HEIGHT)), below the screen"; exit 1; }
[ "$HEIGHT" -eq 768 ] || { echo "FAIL: expected a window as high as the screen, got $HEIGHT"; exit 1; }
echo "PASS: the whole window on the screen"
