#!/usr/bin/env bash
# Starts the real program in an X server (Xvfb), clicks a net cell and a
# shift label with xdotool, and checks the colours of the net in
# screenshots. Usage: xvfb_smoke.sh <ZelvoCube> [screenshot folder]
set -euo pipefail
program=$1
shots=${2:-$(mktemp -d)}
mkdir -p "$shots"
work=$(mktemp -d)
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work"

"$program" >"$work/app.log" 2>&1 &
app=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zelvo Cube Simulator$' | head -n1)
sleep 1

pixel() {  # pixel <png> <x> <y>  ->  r,g,b
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}
fail() { echo "FAIL: $*"; exit 1; }

import -window root "$shots/start.png"
# The net view's background shows only right of and below its 6 x 8 cells,
# so the strips' bounding box is the whole view.
box=$(convert "$shots/start.png" -fill black +opaque 'rgb(240,251,255)' -fill white -opaque 'rgb(240,251,255)' -format '%@' info:)
[[ $box =~ ^315x413\+([0-9]+)\+([0-9]+)$ ]] || fail "net view not found ($box)"
gx=${BASH_REMATCH[1]}; gy=${BASH_REMATCH[2]}
echo "net view at $gx,$gy"

cell() { echo "$(( gx + $1 * 51 + 38 )) $(( gy + $2 * 51 + 38 ))"; }
expect_row() {  # expect_row <png> <row> <six colours>
  local png=$1 row=$2; shift 2
  for col in 0 1 2 3 4 5; do
    read -r x y < <(cell "$col" "$row")
    got=$(pixel "$png" "$x" "$y")
    [ "$got" = "$1" ] || fail "$(basename "$png"): cell column $col row $row is $got, expected $1"
    shift
  done
}
W=255,255,255; Y=255,255,0; R=255,0,0; B=0,0,255; M=128,0,0; G=0,128,0; S=160,160,160
expect_row "$shots/start.png" 2 $R $R $B $B $M $M
expect_row "$shots/start.png" 0 $W $W $Y $Y $W $W

# Select column 1, row 2 and press "Shift Lt" (the label sits 418, 329 from
# the net view's corner).
read -r x y < <(cell 1 2)
xdotool mousemove --sync "$x" "$y" click 1
xdotool mousemove --sync $(( gx + 418 + 15 )) $(( gy + 329 + 8 )) click 1
sleep 0.5
import -window root "$shots/after-shift.png"
import -window "$win" "$shots/window.png"
expect_row "$shots/after-shift.png" 2 $B $B $M $M $S $S
expect_row "$shots/after-shift.png" 7 $W $W $R $R $W $W
# The frame moved to the clicked cell.
[ "$(pixel "$shots/after-shift.png" $(( gx + 51 )) $(( gy + 2 * 51 + 25 )))" = 0,0,0 ] || fail "no frame on column 1, row 2"

# Ctrl+Z (with the focus in the net view) undoes the move.
xdotool key --window "$win" ctrl+z
sleep 0.5
import -window root "$shots/after-undo.png"
expect_row "$shots/after-undo.png" 2 $R $R $B $B $M $M
expect_row "$shots/after-undo.png" 7 $W $W $S $S $W $W

echo "PASS: the real window shows the net and follows a click, a shift and Ctrl+Z"
