#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The two ".ZEL" types as the desktop's own tools see them, from the MIME
# package alone (installed into a temporary data folder): the file name
# decides first and the first bytes only tell the two ".ZEL" kinds apart, so
# a ".txt" file stays text/plain whatever it begins with.
#
# gio reads the compiled mime.cache as GLib and Qt programs do, and is what
# xdg-mime runs on GNOME. Without a desktop, xdg-mime runs `mimetype`
# (File::MimeInfo), which takes the first type of a glob even where two types
# share it, so there only the ".txt" rows are asked.
# Usage: mime_types.sh <mime package XML>
set -uo pipefail
package=$1

missing=()
for tool in update-mime-database gio xdg-mime mimetype; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  # Skipped by hand, failed under CI, so a broken install step cannot pass.
  if [ -n "${CI:-}" ]; then echo "FAIL: missing ${missing[*]}"; exit 1; fi
  echo "SKIP: missing ${missing[*]}"; exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_DATA_DIRS=/usr/share
mkdir -p "$XDG_DATA_HOME/mime/packages"
cp "$package" "$XDG_DATA_HOME/mime/packages/zelvo.xml"
out=$(update-mime-database "$XDG_DATA_HOME/mime" 2>&1)
if [ -n "$out" ] || [ ! -s "$XDG_DATA_HOME/mime/mime.cache" ]; then
  echo "FAIL: update-mime-database: $out"
  exit 1
fi

moves=application/x-zelvo-moves
style=application/x-zelvo-style
text=text/plain
samples=$work/samples
mkdir -p "$samples"
printf '2X2 1\r\n3 LT\r\n4 UP\r\n' >"$samples/game.ZEL"
printf '2X2 1\n3 LT\n' >"$samples/game-lf.zel"
printf '3 LT\r\n4 UP\r\n' >"$samples/no-header.zel"
printf 'z\r\nFFFFFF 00FFFF 0000FF FF0000 000080 008000 A0A0A0 \r\n' >"$samples/colours.ZEL"
printf 'z\nFFFFFF 00FFFF 0000FF FF0000 000080 008000 A0A0A0\n' >"$samples/colours-lf.zel"
printf 'z\nzebras and a shopping list\n' >"$samples/note.txt"
printf 'z\r\nzebras\r\n' >"$samples/note-crlf.txt"
printf '2X2 1\r\n3 LT\r\nthe game from Tuesday\r\n' >"$samples/moves.txt"

# name | what gio says | what xdg-mime says without a desktop ("-": not asked)
rows=(
  "game.ZEL|$moves|-"
  "game-lf.zel|$moves|-"
  "no-header.zel|$moves|-"
  "colours.ZEL|$style|-"
  "colours-lf.zel|$style|-"
  "note.txt|$text|$text"
  "note-crlf.txt|$text|$text"
  "moves.txt|$text|$text"
)
failed=0
expect() {  # expect WHAT WANT GOT
  if [ "$2" = "$3" ]; then echo "ok   $1 is $2"; else echo "FAIL $1 is $3, not $2"; failed=$((failed + 1)); fi
}
gio_type() { gio info -a standard::content-type "$1" 2>/dev/null | sed -n 's/^ *standard::content-type: //p'; }
for row in "${rows[@]}"; do
  IFS='|' read -r name want_gio want_generic <<<"$row"
  file=$samples/$name
  expect "gio: $name" "$want_gio" "$(gio_type "$file")"
  expect "xdg-mime on GNOME: $name" "$want_gio" \
    "$(XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$file" 2>&1)"
  if [ "$want_generic" != - ]; then
    expect "xdg-mime without a desktop: $name" "$want_generic" \
      "$(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
           xdg-mime query filetype "$file" 2>&1)"
  fi
done
[ "$failed" -eq 0 ]
