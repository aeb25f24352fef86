#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in an X server (Xvfb), started once with the coach hidden
# and once with it shown (the choice kept in its settings file):
#   - hidden, the window's client area equals the window as it was before
#     the coach, pixel for pixel (tests/ui/data/start_client.png, the area
#     below the menu bar);
#   - shown, only the coach's rectangle differs.
# Usage: xvfb_coach_hidden.sh <program> <source dir> [screenshot folder]
set -euo pipefail

source "$2/tests/ui/xvfb_lib.sh"
need_tools Xvfb xdotool import convert compare

program=$1
reference=$2/tests/ui/data/start_client.png
shots=${3:-$work/shots}
mkdir -p "$shots"
start_xvfb 1024x768x24
# The coach panel's rectangle in the client area (src/ui/geometry.h).
read -r px py pw ph < <(sed -n 's/.*kCoachPanel{\([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)}.*/\1 \2 \3 \4/p' \
  "$2/src/ui/geometry.h")
[ -n "${ph:-}" ] || fail "no kCoachPanel in geometry.h"

# run <shown: true|false> <png>: the window's screenshot once it is drawn.
run() {
  export XDG_CONFIG_HOME="$work/config-$1"
  mkdir -p "$XDG_CONFIG_HOME/zelvocube"
  printf '[coach]\nshown=%s\n' "$1" >"$XDG_CONFIG_HOME/zelvocube/ZelvoCube.conf"
  "$program" >"$work/app-$1.log" 2>&1 &
  app=$!
  local win
  win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zelvo Cube Simulator$' | head -n1) || true
  [ -n "$win" ] || fail "no visible window within 20 s: $(cat "$work/app-$1.log")"
  # Drawn once two screenshots a moment apart agree and show the net.
  drawn() {
    import -window "$win" "$2.next.png" 2>/dev/null || return 1
    if [ -f "$2" ] && [ "$(compare -metric AE "$2" "$2.next.png" null: 2>&1)" = 0 ] &&
       [ "$(convert "$2" -format '%[fx:maxima.b > 0.9 ? 1 : 0]' info:)" = 1 ]; then return 0; fi
    mv "$2.next.png" "$2"; false
  }
  wait_until 20 drawn "$1" "$2" || fail "the window was not drawn within 20 s"
  kill "$app"; wait "$app" 2>/dev/null || true; app=
}
run false "$shots/hidden.png"
run true "$shots/shown.png"

# The client area starts below the menu bar: the row where the reference
# matches the hidden window's screenshot.
size=$(identify -format '%wx%h' "$reference")
top=
for y in $(seq 0 40); do
  convert "$shots/hidden.png" -crop "${size}+0+$y" +repage "$work/client.png"
  if [ "$(identify -format '%wx%h' "$work/client.png")" = "$size" ] &&
     [ "$(compare -metric AE "$work/client.png" "$reference" null: 2>&1)" = 0 ]; then top=$y; break; fi
done
if [ -z "$top" ]; then
  convert "$shots/hidden.png" -crop "${size}+0+20" +repage "$shots/hidden-client.png"
  fail "with the coach hidden no part of the window equals $reference (see $shots)"
fi
echo "client area from row $top equals the window before the coach"

# Shown, the screenshots differ only inside the panel's rectangle.
convert "$shots/hidden.png" -fill black -draw "rectangle $px,$(( py + top )) $(( px + pw - 1 )),$(( py + top + ph - 1 ))" "$work/h.png"
convert "$shots/shown.png" -fill black -draw "rectangle $px,$(( py + top )) $(( px + pw - 1 )),$(( py + top + ph - 1 ))" "$work/s.png"
outside=$(compare -metric AE "$work/h.png" "$work/s.png" null: 2>&1 || true)
[ "$outside" = 0 ] || fail "showing the coach changed $outside pixels outside its rectangle"
inside=$(compare -metric AE "$shots/hidden.png" "$shots/shown.png" null: 2>&1 || true)
[ "$inside" != 0 ] || fail "the coach shows nothing"
echo "PASS: hidden, the coach leaves the window as it was; shown, it draws only in its rectangle ($inside pixels)"
