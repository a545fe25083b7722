#!/usr/bin/env bash
# Installs everything the build and the tests need on a fresh Debian 12 machine
# and builds the MinGW libraries that Debian does not package (libpng,
# GoogleTest) into a cache outside the repository. Safe to run again: every
# step is skipped when its result is already there.
set -euo pipefail

DEPS_DIR="${CLARIVEX_DEPS_DIR:-/var/cache/clarivex-deps}"
PACKAGES=(
  cmake make g++ pkg-config
  mingw-w64 g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix g++-mingw-w64-i686-win32 libz-mingw-w64-dev
  libpng-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
  wine wine64 xvfb xauth xcompmgr xdotool x11-utils fonts-wine imagemagick
  xserver-xorg-core xserver-xorg-video-dummy
  dpkg-dev nsis zip
  clang libclang-rt-14-dev
)

log() { printf '[setup] %s\n' "$*"; }

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})); then
    log "installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
}

# libpng has no MinGW package: build Debian's own source for both bitnesses.
fetch_libpng_source() {
  local src="$DEPS_DIR/src"
  if compgen -G "$src/libpng1.6-*/CMakeLists.txt" >/dev/null; then return; fi
  mkdir -p "$src"
  if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
    log "enabling deb-src entries"
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
      > /etc/apt/sources.list.d/clarivex-deb-src.sources
    apt-get update -qq
  fi
  log "downloading libpng1.6 source package"
  # The newest security revision has been seen to 404 while an older one
  # downloads: fall back to a pinned revision.
  (cd "$src" && { apt-get source -qq libpng1.6 >/dev/null 2>&1 \
      || apt-get source -qq libpng1.6=1.6.39-2+deb12u5 >/dev/null 2>&1 \
      || apt-get source -qq libpng1.6=1.6.39-2 >/dev/null; })
}

build_libpng() {
  local triplet="$1" prefix="$DEPS_DIR/$1"
  [[ -f "$prefix/lib/libpng.a" ]] && return
  local srcdir; srcdir=$(ls -d "$DEPS_DIR"/src/libpng1.6-*/ | head -n1)
  log "building libpng for $triplet"
  cmake -S "$srcdir" -B "$DEPS_DIR/build/libpng-$triplet" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_C_COMPILER="$triplet-gcc-posix" \
    -DCMAKE_RC_COMPILER="$triplet-windres" \
    -DCMAKE_FIND_ROOT_PATH="/usr/$triplet" \
    -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY \
    -DZLIB_LIBRARY="/usr/$triplet/lib/libz.a" -DZLIB_INCLUDE_DIR="/usr/$triplet/include" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
  cmake --build "$DEPS_DIR/build/libpng-$triplet" -j"$(nproc)" >/dev/null
  cmake --install "$DEPS_DIR/build/libpng-$triplet" >/dev/null
}

build_gtest() {
  local triplet="$1" prefix="$DEPS_DIR/$1"
  [[ -f "$prefix/lib/libgtest.a" ]] && return
  log "building GoogleTest for $triplet"
  cmake -S /usr/src/googletest -B "$DEPS_DIR/build/gtest-$triplet" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_C_COMPILER="$triplet-gcc-posix" \
    -DCMAKE_CXX_COMPILER="$triplet-g++-posix" -DCMAKE_RC_COMPILER="$triplet-windres" \
    -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
  cmake --build "$DEPS_DIR/build/gtest-$triplet" -j"$(nproc)" >/dev/null
  cmake --install "$DEPS_DIR/build/gtest-$triplet" >/dev/null
}

install_packages
fetch_libpng_source
for t in x86_64-w64-mingw32 i686-w64-mingw32; do
  build_libpng "$t"
done
# Only the x86_64 build has tests (the i686 one uses the win32 thread model,
# which GoogleTest does not build with).
build_gtest x86_64-w64-mingw32
log "ready (MinGW libraries in $DEPS_DIR)"
