#!/usr/bin/env bash
# Runs the real program in an X server (Xvfb) with a session bus and the
# accessibility bus, then drives and reads it through AT-SPI only
# (a11y_test.py). Needs at-spi2-core, dbus-x11 (or dbus) and python3-pyatspi;
# runs Debian's own python3, which has pyatspi.
# Usage: a11y_test.sh <ZelvoCube> [check...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
shift
work=$(mktemp -d)
cleanup() {
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
export XDG_RUNTIME_DIR="$work"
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
