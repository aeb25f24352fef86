#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program as a desktop starts it: --version and --help without any
# display; then, in an X server (Xvfb), started with a game, a style file, a
# missing file and a game whose replay stops, each checked in screenshots of
# the net and the log; and the window's place remembered from one run to the
# next. Settings go to a temporary XDG_CONFIG_HOME.
# Usage: xvfb_desktop.sh <ZelvoCube> <version> [screenshot folder]
set -euo pipefail
program=$1
version=$2
shots=${3:-$(mktemp -d)}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$shots"
source "$here/xvfb_lib.sh"
need_tools Xvfb xdotool import convert

# --- No display needed ------------------------------------------------------
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version) || fail "--version exited $?"
[ "$out" = "ZelvoCube $version" ] || fail "--version printed '$out'"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help) || fail "--help exited $?"
grep -q '\[file\]' <<<"$out" || fail "--help does not list the file: $out"
echo "ok   --version and --help without a display"

# --- The X server -----------------------------------------------------------
start_xvfb 1024x768x24
export XDG_CONFIG_HOME="$work/config"

printf '2X2 1\r\n3 LT\r\n' >"$work/game.ZEL"
printf '2X2 1\r\n3 LT\r\n0 LT\r\n3 UP\r\n' >"$work/stops.ZEL"
printf 'z\r\n102030 405060 708090 A0B0C0 0D0E0F 332211 665544 \r\n' >"$work/style.ZEL"

windows() { xdotool search --onlyvisible --name '^Zelvo Cube Simulator$' 2>/dev/null || true; }
# start [file]: starts the program and waits until its window shows and,
# with `boxes` set, until that many message boxes show over it.
start() {
  "$program" "$@" >"$work/app.log" 2>&1 &
  app=$!
  local want=$((1 + ${boxes:-0}))
  for _ in $(seq 200); do
    [ "$(windows | wc -l)" -ge "$want" ] && break
    sleep 0.1
  done
  [ "$(windows | wc -l)" -eq "$want" ] || fail "expected $want window(s) for '$*', saw $(windows | wc -l)"
}
stop() {
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  app=
}

pixel() {  # pixel <png> <x> <y>  ->  r,g,b
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}
# The net view's background shows only right of and below its cells, so the
# strips' bounding box is the whole view.
net_box() {  # net_box <png>: the bounding box of the net view's background
  convert "$1" -fill black +opaque 'rgb(240,251,255)' -fill white -opaque 'rgb(240,251,255)' -format '%@' info: 2>/dev/null
}
locate() {  # locate <png>: sets gx, gy
  local box
  box=$(net_box "$1")
  [[ $box =~ ^315x413\+([0-9]+)\+([0-9]+)$ ]] || fail "$(basename "$1"): net view not found ($box)"
  gx=${BASH_REMATCH[1]}; gy=${BASH_REMATCH[2]}
}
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
# Dark (text) pixels in log row <n> (the log view sits 322, 4 from the net
# view; header and rows are 16 pixels tall), left of its scroll bar.
log_ink() {  # log_ink <png> <row>
  convert "$1" -crop "80x14+$(( gx + 322 + 2 ))+$(( gy + 4 + 16 * $2 + 1 ))" -colorspace gray -threshold 35% \
    -format '%[fx:int(w*h*(1-mean)+0.5)]' info:
}
# shot <name>: a screenshot once the screen has settled (two in a row alike,
# the net view on it: a window mapped but not painted yet, as under a
# sanitizer, is alike too).
shot() {
  local png=$shots/$1.png previous=$work/previous.png
  import -window root "$previous"
  for _ in $(seq 50); do
    import -window root "$png"
    if compare -metric AE "$png" "$previous" null: 2>/dev/null && [[ $(net_box "$png") == 315x413+* ]]; then
      locate "$png"
      return
    fi
    cp "$png" "$previous"
    sleep 0.1
  done
  fail "$1: the screen did not settle"
}

W=255,255,255; Y=255,255,0; R=255,0,0; B=0,0,255; M=128,0,0; G=0,128,0; S=160,160,160

# --- No file: the start state, nothing in the log -----------------------------
start
shot start
expect_row "$shots/start.png" 2 $R $R $B $B $M $M
expect_row "$shots/start.png" 7 $W $W $S $S $W $W
for row in 1 2 3; do [ "$(log_ink "$shots/start.png" $row)" -eq 0 ] || fail "start: log row $row is not empty"; done
stop
echo "ok   no file: the start state"

# --- A game: its net and its log ----------------------------------------------
start "$work/game.ZEL"
shot game
expect_row "$shots/game.png" 2 $B $B $M $M $S $S
expect_row "$shots/game.png" 7 $W $W $R $R $W $W
[ "$(log_ink "$shots/game.png" 1)" -gt 20 ] || fail "game: log row 1 shows no entry"
[ "$(log_ink "$shots/game.png" 2)" -eq 0 ] || fail "game: log row 2 is not empty"
stop
echo "ok   a game: its moves on the net, its entry in the log"

# --- A style file: its colours ----------------------------------------------
start "$work/style.ZEL"
shot style
# Colour values 0x00BBGGRR; the start layout's faces 0..4 in rows 0 and 2.
c0=48,32,16; c1=96,80,64; c2=144,128,112; c3=192,176,160; c4=15,14,13
expect_row "$shots/style.png" 0 $c0 $c0 $c1 $c1 $c0 $c0
expect_row "$shots/style.png" 2 $c2 $c2 $c3 $c3 $c4 $c4
stop
echo "ok   a style file: its colours"

# --- A missing file: the error box over the start state -----------------------
boxes=1 start "$work/missing.ZEL"
shot missing
expect_row "$shots/missing.png" 2 $R $R $B $B $M $M
[ "$(log_ink "$shots/missing.png" 1)" -eq 0 ] || fail "missing: log row 1 is not empty"
stop
echo "ok   a missing file: a message box, the start state"

# --- A replay that stops: the box, the moves made, the entries kept -----------
boxes=1 start "$work/stops.ZEL"
shot stops
expect_row "$shots/stops.png" 2 $B $B $M $M $S $S
expect_row "$shots/stops.png" 7 $W $W $R $R $W $W
[ "$(log_ink "$shots/stops.png" 1)" -gt 20 ] || fail "stops: log row 1 shows no entry"
[ "$(log_ink "$shots/stops.png" 2)" -gt 20 ] || fail "stops: log row 2 (the entry that stopped) not shown"
[ "$(log_ink "$shots/stops.png" 3)" -eq 0 ] || fail "stops: log row 3 (never replayed) is shown"
stop
echo "ok   a replay that stops: the error box, the first move made, two entries kept"

# --- The place: remembered on close, used at the next start -------------------
rm -rf "$XDG_CONFIG_HOME"
where() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x","y}'; }
start
win=$(windows | head -n1)
first=$(where "$win")
xdotool windowmove --sync "$win" 37 21
python3 "$here/x11_close.py" "$win"
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the window did not close"
wait "$app" || fail "the program exited $? on close"
app=
grep -q 'place=@Point(37 21)' "$XDG_CONFIG_HOME/zelvocube/ZelvoCube.conf" || fail "place not stored: $(cat "$XDG_CONFIG_HOME/zelvocube/ZelvoCube.conf")"
start
[ "$(where "$(windows | head -n1)")" = "37,21" ] || fail "reopened at $(where "$(windows | head -n1)"), not 37,21 (first start: $first)"
stop
# Off the screen: centred as at the first start.
sed -i 's/place=@Point(37 21)/place=@Point(2000 100)/' "$XDG_CONFIG_HOME/zelvocube/ZelvoCube.conf"
start
[ "$(where "$(windows | head -n1)")" = "$first" ] || fail "off-screen place: at $(where "$(windows | head -n1)"), not centred ($first)"
stop
echo "ok   the place: reopened where closed; an off-screen place falls back to centred ($first)"
echo "PASS"
