#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of the real window in the states where its views must agree:
# the start, after a 12-move game, the Colors page after a colour change and
# the first page after coming back, a white face colour, numbers off, a
# hovered shift label, a dark palette (through qt6ct's "darker" colour
# scheme, when qt6ct is installed). Taken at one scale factor, for
# comparing the window before and after a change with `compare -metric AE`.
# Usage: xvfb_views_shots.sh <program> <folder> [scale factor, default 1]
set -euo pipefail

source "$(dirname "$0")/xvfb_lib.sh"
need_tools Xvfb xdotool import convert

program=$1
shots=$2
scale=${3:-1}
mkdir -p "$shots"
start_xvfb 2400x1800x24
export HOME="$work/home" QT_SCALE_FACTOR="$scale"
mkdir -p "$HOME"

win=
# start [program arguments...]: the program with a fresh settings folder.
start() {
  [ -n "${app:-}" ] && { kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; }
  rm -rf "$HOME"/.config
  "$program" "$@" >"$work/app.log" 2>&1 &
  app=$!
  win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zelvo Cube Simulator$' | head -n1) || true
  [ -n "$win" ] || fail "no visible window within 20 s: $(cat "$work/app.log")"
  xdotool windowmove --sync "$win" 0 0
  xdotool windowfocus --sync "$win" 2>/dev/null || true
}

# The window alone, as <name>.png; waits until two shots in a row agree
# so a half-drawn frame is never kept.
shot() {
  local png="$shots/$1.png" prev="$work/prev.png"
  import -window "$win" "$prev"
  same() {
    import -window "$win" "$png"
    [ "$(compare -metric AE "$prev" "$png" null: 2>&1 || true)" = 0 ] || { cp "$png" "$prev"; false; }
  }
  sleep 0.3
  wait_until 10 same || fail "the window did not settle for $1"
  echo "$1"
}

# Where the first page's corner is on screen, from the net view's
# background (its cells' surround is the one place with that colour).
page_x=0; page_y=0
find_page() {
  import -window "$win" "$work/find.png"
  local box
  box=$(convert "$work/find.png" -fill black +opaque 'rgb(240,251,255)' -fill white -opaque 'rgb(240,251,255)' -format '%@' info:)
  [[ $box =~ ^[0-9]+x[0-9]+\+([0-9]+)\+([0-9]+)$ ]] || return 1
  page_x=$(( BASH_REMATCH[1] - 2 * scale )); page_y=${BASH_REMATCH[2]}
}
# at <page x> <page y>: the screen point of a logical page point.
at() { echo "$(( page_x + $1 * scale )) $(( page_y + $2 * scale ))"; }
click_at() { local x y; read -r x y < <(at "$1" "$2"); xdotool mousemove --sync "$x" "$y" click 1; }

# choose_colour <#rrggbb>: answers the colour dialog that a swatch opened.
choose_colour() {
  local dialog
  dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Select Color$' | head -n1) || fail "no colour dialog"
  xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  sleep 0.3
  xdotool key alt+h ctrl+a type "$1"
  xdotool key Return
  wait_until 10 bash -c "! xdotool search --onlyvisible --name '^Select Color\$' >/dev/null" || fail "colour dialog stayed"
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  sleep 0.3
}

start
wait_until 20 find_page || fail "net view not found"
xdotool mousemove --sync 2000 1700
shot start

# A 12-move game with the window's shift keys from the start cell.
for key in Left Left Left Up Up Up Right Right Right Down Down Down; do xdotool key "ctrl+$key"; done
shot game12

# A colour change on the Colors page, then the first page again.
click_at 180 178          # the net view, on the current cell: the focus for Ctrl+Tab
xdotool key ctrl+Tab
shot colours-page
click_at 41 40            # the first face's swatch
choose_colour '#00ff80'
xdotool mousemove --sync 2000 1700
shot colours-changed
xdotool key ctrl+shift+Tab
shot back-on-first

# A white face colour (the second face), seen on the first page.
xdotool key ctrl+Tab
click_at 23 60
choose_colour '#ffffff'
xdotool key ctrl+shift+Tab
xdotool mousemove --sync 2000 1700
shot white-face

# Numbers off.
start
wait_until 20 find_page || fail "net view not found"
xdotool key alt+f
sleep 0.3
xdotool key n
xdotool mousemove --sync 2000 1700
shot numbers-off

# A hovered shift label ("Shift Lt"), its tool tip shown.
read -r x y < <(at 440 337)
xdotool mousemove --sync "$x" "$y"
sleep 1.5
shot hover-shift

# A dark palette from the platform theme, after a 12-move game.
if [ -f /usr/share/qt6ct/colors/darker.conf ] &&
   ls /usr/lib/*/qt6/plugins/platformthemes/libqt6ct.so >/dev/null 2>&1; then
  kill "$app" 2>/dev/null || true; wait "$app" 2>/dev/null || true; app=
  rm -rf "$HOME"/.config
  mkdir -p "$HOME/.config/qt6ct"
  printf '[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\ncustom_palette=true\nstyle=Fusion\n' \
    >"$HOME/.config/qt6ct/qt6ct.conf"
  QT_QPA_PLATFORMTHEME=qt6ct "$program" >"$work/app.log" 2>&1 &
  app=$!
  win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zelvo Cube Simulator$' | head -n1) || true
  [ -n "$win" ] || fail "no visible window within 20 s: $(cat "$work/app.log")"
  xdotool windowmove --sync "$win" 0 0
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  for key in Left Left Left Up Up Up Right Right Right Down Down Down; do xdotool key "ctrl+$key"; done
  xdotool mousemove --sync 2000 1700
  shot dark
fi
kill "$app" 2>/dev/null || true
