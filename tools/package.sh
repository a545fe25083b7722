#!/usr/bin/env bash
# Builds the two packages a Windows user downloads, in build/package:
#   Clarivex-<version>-setup.exe     the x86_64 installer (NSIS)
#   Clarivex-<version>-portable.zip  the program folder to unpack anywhere
# Both hold the program folder that `cmake --install` lays out.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

# --no-build: package the build that is there (the tests use it).
if [[ "${1:-}" != "--no-build" ]]; then
  bash tools/setup.sh
  cmake --preset win64 >/dev/null
  cmake --build --preset win64 >build/win64/build.log 2>&1 || { tail -n 40 build/win64/build.log; exit 1; }
fi

version=$(sed -n 's/^project(Clarivex VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[[ -n "$version" ]] || { echo "package: no project version in CMakeLists.txt" >&2; exit 1; }
out="$root/build/package"
stage="$out/stage/Clarivex"
rm -rf "$out"
mkdir -p "$stage"
cmake --install build/win64 --prefix "$stage" >/dev/null

setup="$out/Clarivex-$version-setup.exe"
makensis -V2 -DVERSION="$version" -DSOURCE_DIR="$stage" -DOUTFILE="$setup" installer/clarivex.nsi
(cd "$out/stage" && zip -qr -X "$out/Clarivex-$version-portable.zip" Clarivex)
rm -rf "$out/stage"
echo "packages:"
ls -l "$out"
