#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program in an X server (Xvfb), clicks a net cell and a
# shift label with xdotool, and checks the colours of the net in
# screenshots. Usage: xvfb_smoke.sh <ZelvoCube> [screenshot folder]
#
# Every step waits for what it needs (the display, the window, the colours
# on screen) up to a deadline, never for a fixed time. Without Xvfb,
# xdotool or ImageMagick it skips by hand and fails in CI (xvfb_lib.sh).
set -euo pipefail

source "$(dirname "$0")/xvfb_lib.sh"
need_tools Xvfb xdotool import convert

program=$1
shots=${2:-$(mktemp -d)}

mkdir -p "$shots"
start_xvfb 1024x768x24

"$program" >"$work/app.log" 2>&1 &
app=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zelvo Cube Simulator$' | head -n1) || true
[ -n "$win" ] || fail "no visible window within 20 s: $(cat "$work/app.log")"

# shoot <png>: a screenshot of the whole screen, kept as <png> and as raw
# RGB bytes beside it for pixel().
shoot() { import -window root "$1" && convert "$1" -depth 8 "rgb:${1%.png}.rgb"; }
pixel() {  # pixel <png> <x> <y>  ->  r,g,b  (from the raw bytes; the screen is 1024 wide)
  od -An -tu1 -j $(( ($3 * 1024 + $2) * 3 )) -N3 "${1%.png}.rgb" | awk '{ print $1 "," $2 "," $3 }'
}

# The net view's background shows only right of and below its 6 x 8 cells,
# so the strips' bounding box is the whole view. Waits until it is painted.
box=
net_view_shown() {
  shoot "$shots/start.png"
  box=$(convert "$shots/start.png" -fill black +opaque 'rgb(240,251,255)' -fill white -opaque 'rgb(240,251,255)' -format '%@' info:)
  [[ $box =~ ^315x413\+([0-9]+)\+([0-9]+)$ ]]
}
wait_until 20 net_view_shown || fail "net view not found ($box)"
gx=${BASH_REMATCH[1]}; gy=${BASH_REMATCH[2]}
echo "net view at $gx,$gy"

cell() { echo "$(( gx + $1 * 51 + 38 )) $(( gy + $2 * 51 + 38 ))"; }
mismatch=
row_is() {  # row_is <png> <row> <six colours>; the first difference in $mismatch
  local png=$1 row=$2 col x y got; shift 2
  for col in 0 1 2 3 4 5; do
    read -r x y < <(cell "$col" "$row")
    got=$(pixel "$png" "$x" "$y")
    if [ "$got" != "$1" ]; then
      mismatch="$(basename "$png"): cell column $col row $row is $got, expected $1"
      return 1
    fi
    shift
  done
}
expect_row() { row_is "$@" || fail "$mismatch"; }
# shot_until <name> <check...>: screenshots into <name>.png until the check
# passes on it (10 s at most); the check gets the file as its first argument.
shot_until() {
  local png="$shots/$1.png"; shift
  shoot_and_check() { shoot "$png" && "$@" "$png"; }
  wait_until 10 shoot_and_check "$@"
}
rows_are() {  # rows_are <row> <six colours> <row> <six colours> <png>
  local png=${!#}
  row_is "$png" "$1" "${@:2:6}" && row_is "$png" "$8" "${@:9:6}"
}

W=255,255,255; Y=255,255,0; R=255,0,0; B=0,0,255; M=128,0,0; G=0,128,0; S=160,160,160
expect_row "$shots/start.png" 2 $R $R $B $B $M $M
expect_row "$shots/start.png" 0 $W $W $Y $Y $W $W

# Select column 1, row 2 and press "Shift Lt" (the label sits 418, 329 from
# the net view's corner).
read -r x y < <(cell 1 2)
xdotool mousemove --sync "$x" "$y" click 1
xdotool mousemove --sync $(( gx + 418 + 15 )) $(( gy + 329 + 8 )) click 1
shot_until after-shift rows_are 2 $B $B $M $M $S $S 7 $W $W $R $R $W $W || fail "after the shift: $mismatch"
# The frame moved to the clicked cell (painted in the same update as the shift).
[ "$(pixel "$shots/after-shift.png" $(( gx + 51 )) $(( gy + 2 * 51 + 25 )))" = 0,0,0 ] || fail "no frame on column 1, row 2"
import -window "$win" "$shots/window.png"

# Ctrl+Z (with the focus in the net view) undoes the move.
xdotool key --window "$win" ctrl+z
shot_until after-undo rows_are 2 $R $R $B $B $M $M 7 $W $W $S $S $W $W || fail "after Ctrl+Z: $mismatch"

echo "PASS: the real window shows the net and follows a click, a shift and Ctrl+Z"
