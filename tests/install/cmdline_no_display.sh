#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line with no display at all (no DISPLAY, no
# WAYLAND_DISPLAY, no QT_QPA_PLATFORM): every option error prints the usage
# error on standard error and exits 1, and --help and --version answer on
# standard output with exit 0, all before any window system is needed.
# Usage: cmdline_no_display.sh <zelvocube>
set -uo pipefail
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
# Each row: expected exit status | stream that carries the answer | text the
# answer must hold | the arguments, separated by spaces.
rows=(
  "1|stderr|Unknown option 'bogus'.|--bogus"
  "1|stderr|Unknown option 'x'.|-x"
  "1|stderr|Unknown option 'bogus'.|game.ZEL --bogus"
  "1|stderr|Unexpected value after '--version'.|--version=2"
  "1|stderr|Only one file can be opened.|one.ZEL two.ZEL"
  "1|stderr|Unknown option 'bogus'.|-platform offscreen --bogus"
  "1|stderr|Unknown option 'bogus'.|--style fusion --bogus"
  "0|stdout|Usage:|--help"
  "0|stdout|Usage:|--bogus --help"
  "0|stdout|zelvocube|--version"
)
for row in "${rows[@]}"; do
  IFS='|' read -r want_rc stream want_text args <<<"$row"
  read -ra argv <<<"$args"
  ( cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
      timeout -k 2 20 "$program" "${argv[@]}" >"$work/stdout" 2>"$work/stderr" )
  rc=$?
  other=stdout; [ "$stream" = stdout ] && other=stderr
  problems=()
  [ "$rc" -eq "$want_rc" ] || problems+=("exit $rc, not $want_rc")
  grep -qiF -- "$want_text" "$work/$stream" || problems+=("$stream lacks \"$want_text\"")
  # An error also names the way to the usage.
  [ "$want_rc" -eq 0 ] || grep -qF -- "Try --help." "$work/stderr" || problems+=("stderr lacks \"Try --help.\"")
  [ -s "$work/$other" ] && problems+=("$other is not empty")
  if [ ${#problems[@]} -eq 0 ]; then
    echo "ok   zelvocube $args"
  else
    echo "FAIL zelvocube $args: ${problems[*]}"
    sed 's/^/     stdout: /' "$work/stdout"
    sed 's/^/     stderr: /' "$work/stderr"
    failed=$((failed + 1))
  fi
done
[ "$failed" -eq 0 ]
