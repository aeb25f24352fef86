#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a configured and built build folder into a temporary prefix, checks
# the installed launcher, metainfo, MIME package and icons with the desktop's
# own tools, then builds the Debian package and checks its fields and files
# and runs lintian on it (any error or warning fails); last, `reuse lint` on
# the source tree.
#
#   tests/install/check_install.sh BUILD_DIR
#
# BUILD_DIR must hold a built zelvocube (e.g. build/default after
# `cmake --build --preset default`). Nothing is built here; only
# `cmake --install` and `cpack` run on that folder. Needs desktop-file-utils,
# appstream, shared-mime-info, libfile-mimeinfo-perl (mimetype), xdg-utils
# (xdg-mime), libglib2.0-bin (gio), dpkg-dev, file, coreutils (timeout),
# lintian and reuse.
set -uo pipefail

if [ $# -ne 1 ] || [ ! -f "$1/CMakeCache.txt" ]; then
  echo "usage: $0 BUILD_DIR   (a configured and built CMake build folder)" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")

app_id=org.zelvocube.ZelvoCube
moves_type=application/x-zelvo-moves
style_type=application/x-zelvo-style
icon_sizes=(16 22 32 48 64 128 256)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

passed=0
failed=0
pass() { echo "ok   $*"; passed=$((passed + 1)); }
fail() { echo "FAIL $*"; failed=$((failed + 1)); }
check() {  # check DESCRIPTION COMMAND...: passes when COMMAND exits 0
  local what=$1; shift
  local out
  if out=$("$@" 2>&1); then pass "$what"; else fail "$what"; [ -n "$out" ] && sed 's/^/     /' <<<"$out"; fi
}

project_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
echo "Project version (CMakeCache): ${project_version:-?}"

# --- Install into a temporary prefix -------------------------------------
if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  fail "cmake --install into a temporary prefix"
  echo "$passed passed, $failed failed"
  exit 1
fi
pass "cmake --install into a temporary prefix"

desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
mime_xml=$prefix/share/mime/packages/$app_id.xml
installed_files=(
  "bin/zelvocube"
  "share/man/man6/zelvocube.6.gz"
  "share/doc/zelvocube/copyright"
  "share/doc/zelvocube/changelog.gz"
  "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml"
  "share/mime/packages/$app_id.xml"
  "share/icons/hicolor/scalable/apps/$app_id.svg"
)
for n in "${icon_sizes[@]}"; do installed_files+=("share/icons/hicolor/${n}x${n}/apps/$app_id.png"); done
for f in "${installed_files[@]}"; do
  check "installed: $f" test -s "$prefix/$f"
done
check "installed program is executable" test -x "$prefix/bin/zelvocube"
check "nothing installed in games/ (only the package puts the program there)" test ! -e "$prefix/games"

# Each PNG has the size its folder names.
for n in "${icon_sizes[@]}"; do
  png=$prefix/share/icons/hicolor/${n}x${n}/apps/$app_id.png
  check "icon ${n}x${n} is a ${n} x ${n} PNG" grep -q "PNG image data, $n x $n," <(file -b "$png")
done

# --- Launcher and metainfo ------------------------------------------------
desktop_valid() {  # exit status and any warning both count
  local out
  out=$(desktop-file-validate "$1" 2>&1); local rc=$?
  [ -n "$out" ] && echo "$out"
  [ $rc -eq 0 ] && ! grep -qiE 'error|warning' <<<"$out"
}
check "desktop-file-validate $app_id.desktop" desktop_valid "$desktop"
check "appstreamcli validate --no-net $app_id.metainfo.xml" appstreamcli validate --no-net "$metainfo"

desktop_key() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
check "launcher Icon names the installed icon" test "$(desktop_key Icon)" = "$app_id"
check "launcher Exec runs zelvocube with a file (%f or %F)" grep -qE '^Exec=zelvocube( .*)? %[fF]( |$)' "$desktop"
check "launcher TryExec is zelvocube" test "$(desktop_key TryExec)" = zelvocube
check "launcher Categories has Game and LogicGame" \
  bash -c '[[ ";$1;" == *";Game;"* && ";$1;" == *";LogicGame;"* ]]' _ "$(desktop_key Categories)"
check "launcher MimeType lists both types" \
  bash -c '[[ ";$1;" == *";$2;"* && ";$1;" == *";$3;"* ]]' _ "$(desktop_key MimeType)" "$moves_type" "$style_type"
check "metainfo binary is zelvocube" grep -q "<binary>zelvocube</binary>" "$metainfo"
check "metainfo licences: GPL-3.0-or-later, metadata CC0-1.0" \
  bash -c 'grep -q "<project_license>GPL-3.0-or-later</project_license>" "$1" &&
           grep -q "<metadata_license>CC0-1.0</metadata_license>" "$1"' _ "$metainfo"
check "metainfo launchable is the launcher" grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo"
check "metainfo release is version $project_version" grep -qE "<release version=\"$project_version\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"" "$metainfo"

# --- MIME package ---------------------------------------------------------
# update-mime-database exits 0 even when it cannot parse a package, so what
# it prints counts as a failure too, and the compiled files must be there.
export XDG_DATA_HOME=$work/home-data XDG_DATA_DIRS=$prefix/share:/usr/share
mkdir -p "$XDG_DATA_HOME"
mime_update() {
  local out
  out=$(update-mime-database "$prefix/share/mime" 2>&1); local rc=$?
  [ -n "$out" ] && echo "$out"
  [ $rc -eq 0 ] && [ -z "$out" ] && [ -s "$prefix/share/mime/mime.cache" ] &&
    [ -s "$prefix/share/mime/$moves_type.xml" ] && [ -s "$prefix/share/mime/$style_type.xml" ]
}
check "update-mime-database accepts $app_id.xml" mime_update

# Files as the program writes them (CR LF), the odd ones it also reads, and
# text files that merely begin like them: the name decides first.
samples=$work/samples
mkdir -p "$samples"
printf '2X2 1\r\n3 LT\r\n4 UP\r\nD DN\r\n' >"$samples/game.ZEL"
printf '2X2 1\n3 LT\n' >"$samples/game-lf.zel"
printf '3 LT\r\n4 UP\r\n' >"$samples/no-header.zel"   # the program reads it as move data
printf 'z\r\nFFFFFF 00FFFF 0000FF FF0000 000080 008000 A0A0A0 \r\n' >"$samples/colours.ZEL"
printf 'z\nFFFFFF 00FFFF 0000FF FF0000 000080 008000 A0A0A0\n' >"$samples/colours-lf.zel"
printf 'z\nzebras and a shopping list\n' >"$samples/note.txt"
printf '2X2 1\r\n3 LT\r\nthe game from Tuesday\r\n' >"$samples/moves.txt"
# name, type, and whether `mimetype` (File::MimeInfo, what xdg-mime runs
# without a desktop) is asked: it takes one type for a glob that two types
# share, so it cannot tell the two .ZEL kinds apart.
expect=(
  "game.ZEL $moves_type no"
  "game-lf.zel $moves_type no"
  "no-header.zel $moves_type no"
  "colours.ZEL $style_type no"
  "colours-lf.zel $style_type no"
  "note.txt text/plain yes"
  "moves.txt text/plain yes"
)
gio_type() { gio info -a standard::content-type "$1" 2>/dev/null | sed -n 's/^ *standard::content-type: //p'; }
for row in "${expect[@]}"; do
  read -r name want generic <<<"$row"
  # gio reads the compiled mime.cache, as QMimeDatabase does; xdg-mime runs it on GNOME.
  got=$(gio_type "$samples/$name")
  check "gio names $name $want (got: $got)" test "$got" = "$want"
  got=$(XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$samples/$name" 2>&1)
  check "xdg-mime (GNOME) names $name $want (got: $got)" test "$got" = "$want"
  if [ "$generic" = yes ]; then
    got=$(mimetype -b "$samples/$name" 2>&1)
    check "mimetype names $name $want (got: $got)" test "$got" = "$want"
  fi
done
unset XDG_DATA_HOME XDG_DATA_DIRS

# --- The program's version ------------------------------------------------
# The version is the last word of the first line of `zelvocube --version`.
version_out=$(QT_QPA_PLATFORM=offscreen timeout -k 2 10 "$prefix/bin/zelvocube" --version 2>/dev/null)
version_rc=$?
program_version=$(head -n 1 <<<"$version_out" | awk '{ print $NF }')
echo "zelvocube --version printed: $(head -n 1 <<<"$version_out") (exit $version_rc)"
check "zelvocube --version exits 0 and prints a version" test "$version_rc" -eq 0 -a -n "$program_version"
check "zelvocube --version ($program_version) is the project version ($project_version)" \
  test "$program_version" = "$project_version"

# --- Changelog and man page -----------------------------------------------
changelog=$(gzip -dc "$prefix/share/doc/zelvocube/changelog.gz" | dpkg-parsechangelog -l - 2>&1)
changelog_version=$(sed -n 's/^Version: //p' <<<"$changelog")
changelog_date=$(date -u -d "$(sed -n 's/^Date: //p' <<<"$changelog")" +%Y-%m-%d 2>/dev/null)
release_date=$(sed -n 's/.*<release version="[^"]*" date="\([^"]*\)".*/\1/p' "$metainfo")
check "changelog's newest entry is version $project_version (got: $changelog_version)" \
  test "$changelog_version" = "$project_version"
check "changelog's newest entry has the metainfo's release date $release_date (got: $changelog_date)" \
  test -n "$release_date" -a "$changelog_date" = "$release_date"
for f in share/man/man6/zelvocube.6.gz share/doc/zelvocube/changelog.gz; do
  # gzip -n -9: no file name, no time stamp (a reproducible package).
  check "$f is gzip -9 without name or time stamp" \
    bash -c 'info=$(file -b "$1"); [[ $info == *"max compression"* && $info != *"was \""* && $info != *"last modified"* ]]' _ "$prefix/$f"
done

# --- Debian package -------------------------------------------------------
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  fail "cpack -G DEB"
  echo "$passed passed, $failed failed"
  exit 1
fi
deb=$(find "$work/deb" -maxdepth 1 -name '*.deb' | head -n 1)
check "cpack -G DEB made a package ($(basename "${deb:-none}"))" test -n "$deb"
if [ -n "$deb" ]; then
  field() { dpkg-deb -f "$deb" "$1"; }
  deb_version=$(field Version)
  echo "Package: $(field Package) $deb_version, Section: $(field Section), Maintainer: $(field Maintainer)"
  echo "Depends: $(field Depends)"
  check "package name is zelvocube" test "$(field Package)" = zelvocube
  check "package version ($deb_version) equals zelvocube --version ($program_version)" \
    test -n "$deb_version" -a "$deb_version" = "$program_version"
  check "package version ($deb_version) equals the project version ($project_version)" \
    test "$deb_version" = "$project_version"
  check "package section is games" test "$(field Section)" = games
  check "package maintainer has a name and an address" grep -qE '^[^<]+ <[^@ ]+@[^> ]+>$' <<<"$(field Maintainer)"
  check "package dependencies were computed (libqt6widgets6, libc6)" \
    bash -c '[[ "$1" == *libqt6widgets6* && "$1" == *libc6* ]]' _ "$(field Depends)"
  dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's|^\./||' >"$work/deb-files"
  for f in "${installed_files[@]}"; do
    [ "$f" = bin/zelvocube ] && f=games/zelvocube   # section games
    check "package holds /usr/$f" grep -qxF "usr/$f" "$work/deb-files"
  done
  check "package has no /usr/bin" bash -c '! grep -q "^usr/bin/" "$1"' _ "$work/deb-files"
  mkdir -p "$work/deb-root"
  dpkg-deb -x "$deb" "$work/deb-root"
  check "packaged program is stripped" grep -q ", stripped" <(file -b "$work/deb-root/usr/games/zelvocube")

  # lintian: any error or warning fails; info tags are shown.
  lintian_check() {
    local out rc
    out=$(lintian --display-info --fail-on error,warning "$1" 2>&1); rc=$?
    [ -n "$out" ] && echo "$out"
    [ $rc -eq 0 ] && ! grep -qE '^[EW]: ' <<<"$out"
  }
  if command -v lintian >/dev/null; then
    check "lintian: no error, no warning" lintian_check "$deb"
  else
    fail "lintian is not installed"
  fi
fi

# --- Licences of the source tree ------------------------------------------
if command -v reuse >/dev/null; then
  check "reuse lint ($source_dir)" reuse --root "$source_dir" lint
else
  fail "reuse is not installed"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
