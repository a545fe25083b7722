#!/usr/bin/env bash
# Runs every test: installs what is missing, builds all four presets, checks
# that 32-bit Windows XP can load every i686 program, runs the native tests
# (plain, then under ASan and UBSan), the fuzz targets for a bounded time, and
# the Windows-side tests under Wine on a private Xvfb display. The i686 build
# is compiled and audited only: nothing 32-bit runs here.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$(date +%s)

bash tools/setup.sh

for preset in native native-asan win64 win32; do
  echo "== build $preset"
  cmake --preset "$preset" >/dev/null
  # Warnings are errors (-Werror): a build that prints one fails here.
  if ! cmake --build --preset "$preset" >"build/$preset/build.log" 2>&1; then
    tail -n 60 "build/$preset/build.log"; exit 1
  fi
done

echo "== i686 programs against the exports of Windows XP"
bash tools/xp-import-audit.sh build/win32/bin/{clarivex,pixconv32,ClarivexConfig,clvxwelcome,clvxhook32}.exe \
  build/win32/bin/ClarivexWM.dll

echo "== native tests"
ctest --preset native -j2
echo "== native tests under ASan and UBSan"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset native-asan -j2

echo "== fuzzing the readers of outside input (libFuzzer, about a minute)"
bash tools/fuzz.sh

echo "== Windows tests under Wine"
source tools/wine-session.sh
wine_session_start "$PWD/build/win64/wineprefix"
# Real windows and real pointer input on a shared desktop; every test waits
# for what it checks, so a failure counts the first time.
ctest --preset win64 </dev/null

echo "== all tests passed in $(( $(date +%s) - start )) s"
