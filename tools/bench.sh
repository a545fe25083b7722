#!/usr/bin/env bash
# Measures what the speed and memory targets speak of and prints the
# figures: the native Google Benchmark programs, then the Windows-side
# harnesses under Wine (dispatch, maintenance pass, strip update), the main
# program's idle CPU share and resident size with 20 frames at 1920 x 1080,
# and a soak of 500 windows. Nothing here passes or fails on a figure.
#   bash tools/bench.sh [--quick]   (--quick: 60 soak windows, 20 s idle)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
quick=0; [[ "${1:-}" == "--quick" ]] && quick=1

bash tools/setup.sh
for preset in native win64; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" >"build/$preset/build.log" 2>&1 || { tail -n 40 "build/$preset/build.log"; exit 1; }
done
cmake --install build/win64 --prefix build/win64/testdist >/dev/null

echo "== native benchmarks"
for bench in $(find build/native -name '*_bench' -type f -executable | sort); do
  echo "-- $bench"
  (cd "$(dirname "$bench")" && "./$(basename "$bench")" --benchmark_min_time=0.2 2>/dev/null)
done

echo "== Windows side under Wine"
export CLARIVEX_SCREEN=1920x1080x24
source tools/wine-session.sh
wine_session_start "$root/build/win64/wineprefix"
wine=/usr/lib/wine/wine64
bin="$root/build/win64/bin"
# Programs write to a file, not a pipe: processes they start (the welcome
# notice) would hold a pipe open for as long as they live.
out=$(mktemp)
run() { (cd "$bin" && $wine "$@" </dev/null >"$out" 2>&1) || true; grep -v '^wine:' "$out"; }
run engine_harness.exe dispatch
run engine_harness.exe pass
run strip_update_bench.exe

# Idle CPU share and resident size of the whole program with 20 frames.
cd "$root/build/win64/testdist"
printf '$blur_enabled=1;\r\n$lighting_enabled=1;\r\n$lighting_num=0;\r\n' > clarivex_config
$wine clarivex.exe </dev/null >/dev/null 2>&1 &
sleep 6
for i in $(seq 0 19); do
  $wine "$bin/puppet.exe" --title "Idle$i" --rect $((40 + (i % 5) * 370)) $((60 + (i / 5) * 250)) 300 180 </dev/null >/dev/null 2>&1 &
  sleep 0.4
done
sleep 5
pid=$(pgrep -f 'clarivex.exe' | head -n1)
trivial=$(pgrep -f 'Idle0' | head -n1)
idle_seconds=60; ((quick)) && idle_seconds=20
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
t0=$(ticks "$pid"); sleep "$idle_seconds"; t1=$(ticks "$pid")
hz=$(getconf CLK_TCK)
rss() { awk '/VmRSS/ {print $2}' "/proc/$1/status"; }
echo "clarivex.exe with 20 frames at 1920x1080, blur and lighting on:"
awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$idle_seconds" \
  'BEGIN { printf "  idle CPU share over %d s: %.1f %% of one core\n", s, 100 * (b - a) / hz / s }'
echo "  resident size $(rss "$pid") KiB; a trivial program (puppet.exe) $(rss "$trivial") KiB;" \
     "difference $(( ($(rss "$pid") - $(rss "$trivial")) / 1024 )) MiB"
wineserver -k 2>/dev/null || true
sleep 1
wine_session_start "$root/build/win64/wineprefix"

soak=500; ((quick)) && soak=60
run engine_harness.exe churn 200
run engine_harness.exe churn 200 bare
run engine_harness.exe churn 200 strips
run engine_harness.exe soak "$soak"
rm -f "$out"
