#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's screenshot: the real program in Xvfb after a few moves, the
# window alone, in the C locale.
# Usage: tools/screenshot.sh <zelvocube> [output, default docs/screenshot.png]
set -euo pipefail
program=$1
out=${2:-"$(dirname "$0")/../docs/screenshot.png"}
source "$(dirname "$0")/../tests/ui/xvfb_lib.sh"
need_tools Xvfb xdotool import
start_xvfb 1024x768x24
export HOME="$work/home" LC_ALL=C
mkdir -p "$HOME"
"$program" >"$work/app.log" 2>&1 &
app=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zelvo Cube Simulator$' | head -n1)
xdotool windowfocus --sync "$win" 2>/dev/null || true
# Two moves, so that the log and the picture show a game.
xdotool key --delay 100 ctrl+Left ctrl+Up
# The window alone, once two shots in a row agree.
settled() {
  import -window "$win" "$work/a.png"
  import -window "$win" "$work/b.png"
  [ "$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true)" = 0 ]
}
wait_until 10 settled || fail "the window did not settle"
cp "$work/b.png" "$out"
echo "wrote $out"
