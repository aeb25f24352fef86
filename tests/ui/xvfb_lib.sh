# SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the tests that run the real program in an X server; sourced
# after `set -euo pipefail`. It makes a work folder ($work) that goes at
# exit together with the X server and the program ($app), if started.

# need_tools <tool...>: without them, skip (exit 77, CTest's
# SKIP_RETURN_CODE) when run by hand, and fail when $CI is set (.ci/run),
# so a broken install step cannot pass CI.
need_tools() {
  local missing=() tool
  for tool in "$@"; do command -v "$tool" >/dev/null 2>&1 || missing+=("$tool"); done
  (( ${#missing[@]} )) || return 0
  if [ -n "${CI:-}" ]; then
    echo "FAIL: missing ${missing[*]}; the README's commands install them"
    exit 1
  fi
  echo "SKIP: missing ${missing[*]}; the real window is not tested"
  exit 77
}

fail() { echo "FAIL: $*"; exit 1; }

# wait_until <seconds> <command...>: runs the command until it succeeds;
# returns 1 when the deadline passes first.
wait_until() {
  local deadline=$(( $(date +%s%N) + $1 * 1000000000 ))
  shift
  until "$@"; do
    (( $(date +%s%N) < deadline )) || return 1
    sleep 0.05
  done
}

# The program's written texts: the tests read them in English.
export LC_ALL=C
unset LANGUAGE

work=$(mktemp -d)
app=
xvfb=
# The server is waited for: as it exits it removes its socket by name, which
# must not be the socket of the next test's server on the same display.
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
  if [ -n "${xvfb:-}" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# start_xvfb <width>x<height>x<depth>: an X server of our own; DISPLAY and
# XDG_RUNTIME_DIR point at it and the work folder, Qt's platform is X.
start_xvfb() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  display_ready() { [ -s "$work/display" ] || { kill -0 "$xvfb" 2>/dev/null || fail "Xvfb exited: $(cat "$work/xvfb.log")"; false; }; }
  wait_until 10 display_ready || fail "Xvfb gave no display number within 10 s"
  export DISPLAY=":$(cat "$work/display")"
  export XDG_RUNTIME_DIR="$work"
  unset QT_QPA_PLATFORM
}
