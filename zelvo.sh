#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zelvo Cube Simulator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, builds, then runs the program, the tests or the
# benchmarks, or makes the Debian package.
# Usage: ./zelvo.sh run | test | test-asan | fuzz | bench | package | check-install
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev
          qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n
          fonts-dejavu-core fonts-wine xvfb xauth xdotool x11-utils imagemagick
          clang libclang-rt-14-dev libbenchmark-dev valgrind
          desktop-file-utils appstream shared-mime-info libfile-mimeinfo-perl
          libglib2.0-bin dpkg-dev file xdg-utils lintian reuse man-db
          at-spi2-core dbus-x11 python3-pyatspi orca speech-dispatcher
          libx11-dev libxdamage-dev libxfixes-dev libxtst-dev qt6ct)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

build() {  # build <preset>
  [ -f "build/$1/CMakeCache.txt" ] || cmake --preset "$1" >/dev/null
  cmake --build --preset "$1"
}

cmd=${1:-run}
install_missing
case "$cmd" in
  run)
    build default
    exec ./build/default/zelvocube
    ;;
  test)
    build default
    build fuzz
    ctest --preset default
    ctest --preset fuzz
    ;;
  test-asan)
    build asan
    ctest --preset asan
    ;;
  fuzz)
    build fuzz
    ctest --preset fuzz
    ;;
  bench)
    build bench
    bench/run_benchmarks.sh build/bench
    ;;
  package)
    build default
    rm -rf build/package
    cpack -G DEB --config build/default/CPackConfig.cmake -B build/package
    ls build/package/*.deb
    ;;
  check-install)
    build default
    tests/install/check_install.sh build/default
    ;;
  *)
    echo "usage: $0 run | test | test-asan | fuzz | bench | package | check-install" >&2
    exit 2
    ;;
esac
