#!/usr/bin/env bash
# Builds the packages a Windows user downloads, in build/package:
#   Clarivex-<version>-setup.exe          64-bit Windows: the installer (NSIS)
#   Clarivex-<version>-portable.zip       64-bit Windows: the program folder
#   Clarivex-<version>-x86-setup.exe      32-bit Windows (XP and later)
#   Clarivex-<version>-x86-portable.zip   32-bit Windows, the program folder
# Each holds the program folder that `cmake --install` lays out; the 64-bit
# one also carries the i686 hook library (as ClarivexWM32.dll) and the i686
# helper that binds it, so that 32-bit programs are decorated too.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

# --no-build: package the builds that are there (the tests use it).
if [[ "${1:-}" != "--no-build" ]]; then
  bash tools/setup.sh
  for preset in win64 win32; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" >"build/$preset/build.log" 2>&1 || { tail -n 40 "build/$preset/build.log"; exit 1; }
  done
fi
i686_bin="$root/build/win32/bin"
for f in ClarivexWM.dll clvxhook32.exe; do
  [[ -f "$i686_bin/$f" ]] || { echo "package: $i686_bin/$f is missing: build the win32 preset first" >&2; exit 1; }
done

version=$(sed -n 's/^project(Clarivex VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[[ -n "$version" ]] || { echo "package: no project version in CMakeLists.txt" >&2; exit 1; }
out="$root/build/package"
rm -rf "$out"

# package NAME BUILD_DIR [makensis flags...]: setup and zip of one program folder.
package() {
  local name="$1" build="$2"; shift 2
  local stage="$out/stage-$name/Clarivex"
  mkdir -p "$stage"
  cmake --install "$build" --prefix "$stage" >/dev/null
  if [[ "$name" == x64 ]]; then
    cp "$i686_bin/ClarivexWM.dll" "$stage/ClarivexWM32.dll"
    cp "$i686_bin/clvxhook32.exe" "$stage/clvxhook32.exe"
  fi
  local suffix=""; [[ "$name" == x86 ]] && suffix="-x86"
  makensis -V2 -DVERSION="$version" -DSOURCE_DIR="$stage" -DOUTFILE="$out/Clarivex-$version$suffix-setup.exe" \
    "$@" installer/clarivex.nsi
  (cd "$out/stage-$name" && zip -qr -X "$out/Clarivex-$version$suffix-portable.zip" Clarivex)
  rm -rf "$out/stage-$name"
}
package x64 build/win64
package x86 build/win32 -DX86
echo "packages:"
ls -l "$out"
