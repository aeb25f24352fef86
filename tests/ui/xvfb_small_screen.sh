#!/usr/bin/env bash
# A window taller than the screen: on a 1366 x 768 screen at scale 1.25 the
# real program must put its top-left corner on the screen (title and menu bar
# visible) and stay within the screen's width.
# Usage: xvfb_small_screen.sh <ZelvoCube>
set -euo pipefail
program=$1
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    if [ -n "${CI:-}" ]; then echo "FAIL: $tool is missing (the README's commands install it)"; exit 1; fi
    echo "SKIP: $tool is missing"; exit 77
  fi
done
work=$(mktemp -d)
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config" QT_SCALE_FACTOR=1.25
unset QT_QPA_PLATFORM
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
[ "$HEIGHT" -gt 768 ] || { echo "FAIL: expected a window taller than the screen, got $HEIGHT"; exit 1; }
echo "PASS: title and menu bar on the screen"
