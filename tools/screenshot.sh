#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's screenshots, of the real program in Xvfb in the C locale:
#   window      the main window alone after a few moves (docs/screenshot.png)
#   statistics  "Solve > Statistics..." over a sample statistics file
#               (docs/statistics.png)
# Usage: tools/screenshot.sh <zelvocube> [window|statistics] [output]
set -euo pipefail
program=$1
shot=${2:-window}
docs="$(dirname "$0")/../docs"
case $shot in
  window) out=${3:-"$docs/screenshot.png"} ;;
  statistics) out=${3:-"$docs/statistics.png"} ;;
  *) echo "usage: $0 <zelvocube> [window|statistics] [output]" >&2; exit 2 ;;
esac
source "$(dirname "$0")/../tests/ui/xvfb_lib.sh"
need_tools Xvfb xdotool import compare
start_xvfb 1024x768x24
export HOME="$work/home" LC_ALL=C
mkdir -p "$HOME"
if [ "$shot" = statistics ]; then
  # A player's sample record: distance, kind, attempts, solves, best and
  # total moves over the shortest, best and total milliseconds.
  data="$HOME/.local/share/zelvocube/ZelvoCube"
  mkdir -p "$data"
  printf '%s\r\n' "zelvo statistics 1" \
    "3 unaided 6 6 0 2 4100 38500" "3 aided 2 2 0 0 3900 8800" \
    "5 unaided 5 4 0 6 9800 61200" "5 aided 3 3 2 8 12400 47100" \
    "7 unaided 4 3 2 9 31000 121000" "7 aided 2 2 4 10 40200 95600" \
    "9 aided 3 2 6 14 64000 151000" > "$data/statistics.txt"
fi
"$program" >"$work/app.log" 2>&1 &
app=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zelvo Cube Simulator$' | head -n1)
xdotool windowfocus --sync "$win" 2>/dev/null || true
if [ "$shot" = window ]; then
  # Two moves, so that the log and the picture show a game.
  xdotool key --delay 100 ctrl+Left ctrl+Up
else
  xdotool key --delay 100 alt+s t
  win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Statistics$' | head -n1)
  [ -n "$win" ] || fail "the statistics dialog did not show"
fi
# The window alone, once two shots in a row agree.
settled() {
  import -window "$win" "$work/a.png"
  import -window "$win" "$work/b.png"
  [ "$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true)" = 0 ]
}
wait_until 10 settled || fail "the window did not settle"
cp "$work/b.png" "$out"
echo "wrote $out"
