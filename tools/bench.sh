#!/usr/bin/env bash
# Measures what the speed and memory targets speak of and prints the
# figures: the native Google Benchmark programs, then the Windows-side
# harnesses under Wine (dispatch, maintenance pass, strip update), the
# converter against ImageMagick, the idle CPU of the main program with the X
# server and the Wine server it keeps busy, resident size with 20 frames at
# 1920 x 1080, and a soak of 500 windows; what a decorated program pays for
# moving, repainting and retitling its own window, and how soon its frame
# follows it. Nothing here passes or fails on a figure.
#   bash tools/bench.sh [--quick] [--only native|harness|follow|converter|idle|soak]...
#                       [--win64-build DIR]
#   --quick: 60 soak windows, 20 s idle, 5 converter pairs, 1 follow round
#   --win64-build: measure the Windows programs of another win64 build folder
#     (its bin/ and its installed testdist/), without building anything
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
quick=0
only=()
win64="$root/build/win64"
prebuilt=0
while (($#)); do
  case "$1" in
    --quick) quick=1 ;;
    --only) only+=("$2"); shift ;;
    --win64-build) win64=$(cd "$2" && pwd); prebuilt=1; shift ;;
    *) echo "usage: bash tools/bench.sh [--quick] [--only native|harness|follow|converter|idle|soak]... [--win64-build DIR]" >&2
       exit 2 ;;
  esac
  shift
done
wanted() { ((${#only[@]} == 0)) || [[ " ${only[*]} " == *" $1 "* ]]; }

if ((!prebuilt)); then
  bash tools/setup.sh
  for preset in native win64; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" >"build/$preset/build.log" 2>&1 || { tail -n 40 "build/$preset/build.log"; exit 1; }
  done
  cmake --install build/win64 --prefix build/win64/testdist >/dev/null
fi

echo "== machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"

if wanted native && ((!prebuilt)); then
  echo "== native benchmarks"
  for bench in $(find build/native -name '*_bench' -type f -executable | sort); do
    echo "-- $bench"
    (cd "$(dirname "$bench")" && "./$(basename "$bench")" --benchmark_min_time=0.2 2>/dev/null)
  done
fi

wanted harness || wanted follow || wanted converter || wanted idle || wanted soak || exit 0

echo "== Windows side under Wine"
source tools/wine-session.sh
prefix="$win64/wineprefix"
export CLARIVEX_SCREEN=1920x1080x24
wine=/usr/lib/wine/wine64
bin="$win64/bin"
dist="$win64/testdist"
hz=$(getconf CLK_TCK)
# Programs write to a file, not a pipe: processes they start (the welcome
# notice) would hold a pipe open for as long as they live.
out=$(mktemp)
scratch=$(mktemp -d)
cleanup() {
  if [[ -n "${WINEPREFIX:-}" ]]; then wine_session_stop; fi
  rm -rf "$out" "$scratch"
}
# Every session this script starts is stopped again, its Xvfb included,
# before the next one starts and when the script ends.
session() {
  if [[ -n "${WINEPREFIX:-}" ]]; then wine_session_stop; fi
  unset WINE_SESSION_XVFB_PID
  wine_session_start "$prefix"
  trap cleanup EXIT
}
session
run() { (cd "$bin" && $wine "$@" </dev/null >"$out" 2>&1) || true; grep -v '^wine:' "$out"; }

# Processes of this session only: other Wine prefixes on the machine run
# programs of the same names.
in_prefix() {  # PID
  tr '\0' '\n' 2>/dev/null <"/proc/$1/environ" | grep -qxF "WINEPREFIX=$WINEPREFIX"
}
pid_of() {  # PATTERN: the first process of this prefix whose command line matches
  local p
  for p in $(pgrep -f "$1" || true); do
    if in_prefix "$p"; then echo "$p"; return 0; fi
  done
  return 1
}
wineserver_pid() {
  local p
  for p in $(pgrep wineserver || true); do
    if in_prefix "$p"; then echo "$p"; return 0; fi
  done
  return 1
}
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss() { awk '/VmRSS/ {print $2}' "/proc/$1/status"; }

if wanted harness; then
  run engine_harness.exe dispatch
  run engine_harness.exe pass
  run strip_update_bench.exe
  run hook_thread_bench.exe
fi

if wanted follow; then
  # A program (puppet.exe) moves its own window 60 times at 60 Hz, repainting
  # it and retitling it at each step, without Clarivex and then decorated by
  # clarivex.exe of the installed folder: the median cost of each of its
  # calls, and when the frame's caption strip, read through the window list
  # by the harness's own process, is at the window's new place.
  rounds=3; ((quick)) && rounds=1
  run_follow_harness() {
    (cd "$bin" && $wine follow_harness.exe "$rounds" </dev/null >"$out" 2>&1) ||
      echo "follow_harness: the frame did not follow every move"
    grep -v '^wine:' "$out"
  }
  run_follow_harness
  # Again with every process of a new session (X server, Wine server,
  # programs) on one CPU. Each Wine call is a round trip to the Wine server,
  # and on this virtual machine a round trip costs several times more while
  # the two ends run on different CPUs, which the scheduler changes from one
  # second to the next: the figures above come in two modes for that alone.
  # On one CPU they hold still, which makes them the ones to compare builds by.
  echo "-- the same on one CPU"
  wine_session_stop
  unset WINE_SESSION_XVFB_PID
  (
    taskset -p -c 0 "$BASHPID" >/dev/null
    wine_session_start "$prefix"
    trap wine_session_stop EXIT
    run_follow_harness
  )
  unset WINE_SESSION_XVFB_PID
  session
fi

if wanted converter; then
  # pixconv32 quiet over the skin set (one process, as the main program runs
  # it) against ImageMagick's own convert writing the same premultiplied
  # 32-bit BMP of each file (one process per file), in alternating pairs.
  # CPU time is the children's own (getrusage), wall time as seen here; the
  # Wine server's share for pixconv32 is counted too.
  # A run takes a tenth of a second, and single runs stray by a third
  # either way (the disk's write-back, the Wine server): the median of 15
  # pairs holds steady where the mean of a few did not.
  pairs=15; ((quick)) && pairs=5
  measure() {  # LABEL COMMAND...: prints "cpu wall" in seconds
    python3 - "$@" <<'PY'
import os, resource, subprocess, sys, time
before = resource.getrusage(resource.RUSAGE_CHILDREN)
start = time.monotonic()
subprocess.run(sys.argv[1:], check=True, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
wall = time.monotonic() - start
after = resource.getrusage(resource.RUSAGE_CHILDREN)
print(f"{after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime:.4f} {wall:.4f}")
PY
  }
  converter_pairs() {  # LABEL SOURCE_DIR: pixconv32 in a folder of its own
    local label=$1 src=$2 folder="$scratch/$1"
    mkdir -p "$folder/RuntimeCache/BmpGenerate" "$folder/Src" "$folder/im"
    cp "$dist/pixconv32.exe" "$folder/"
    cp "$src"/*.png "$folder/Src/"
    printf 'Src\r\nRuntimeCache\\BmpGenerate\r\n' >"$folder/pixconv32_config"
    local im_script="$folder/im.sh"
    {
      echo 'set -e'
      for f in "$folder"/Src/*.png; do
        echo "/usr/bin/convert '$f' -alpha Associate -alpha on -define bmp:format=bmp4 'BMP:$folder/im/$(basename "${f%.png}").bmp'"
      done
    } >"$im_script"
    local ws; ws=$(wineserver_pid)
    measure $wine "$folder/pixconv32.exe" quiet >/dev/null  # warm the files and Wine
    local rows=()
    for _ in $(seq "$pairs"); do
      local w0; w0=$(ticks "$ws")
      local pc_cpu pc_wall im_cpu im_wall
      read -r pc_cpu pc_wall < <(measure $wine "$folder/pixconv32.exe" quiet)
      local w1; w1=$(ticks "$ws")
      read -r im_cpu im_wall < <(measure bash "$im_script")
      rows+=("$pc_cpu $pc_wall $(awk -v t="$((w1 - w0))" -v hz="$hz" 'BEGIN{print t/hz}') $im_cpu $im_wall")
    done
    printf '%s\n' "${rows[@]}" | python3 -c '
import statistics, sys
label = sys.argv[1]
columns = list(zip(*(map(float, line.split()) for line in sys.stdin)))
pc, pw, _, ic, iw = (statistics.median(column) for column in columns)
ws = statistics.mean(columns[2])  # whole clock ticks: a median would be 0 or 0.01 s
print(f"  {label:<22} pixconv32 quiet: {pc:.3f} s CPU (+{ws:.3f} s wineserver), {pw:.3f} s wall | "
      f"ImageMagick: {ic:.3f} s CPU, {iw:.3f} s wall | ratio CPU {ic/pc:.2f}x (with wineserver {ic/(pc+ws):.2f}x), wall {iw/pw:.2f}x")
' "$label"
  }
  echo "Converter, median of $pairs paired runs, the Wine server's share their mean (ratio: ImageMagick / pixconv32):"
  converter_pairs skin-set "$root/skin"
  mkdir -p "$scratch/lighting-only-src"
  cp "$root/skin/Lighting_0.png" "$scratch/lighting-only-src/"
  converter_pairs lighting-image "$scratch/lighting-only-src"
fi

if wanted idle; then
  # Idle cost with 20 frames at 1920 x 1080, nothing changing on screen:
  # CPU time of clarivex.exe, of the X server and of the Wine server over the
  # same interval, blur and lighting on, then blur off. The same 20 programs
  # without Clarivex are measured first, in the same session, so that what
  # the X server and the Wine server spend on Clarivex's behalf shows apart
  # from what the programs and Wine's own services cost them anyway.
  idle_seconds=60; ((quick)) && idle_seconds=20
  idle_run() {  # BLUR(0|1)
    session
    local xvfb=$WINE_SESSION_XVFB_PID ws
    ws=$(wineserver_pid)
    cd "$dist"
    printf '$blur_enabled=%d;\r\n$lighting_enabled=1;\r\n$lighting_num=0;\r\n' "$1" >clarivex_config
    local i
    for i in $(seq 0 19); do
      $wine "$bin/puppet.exe" --title "Idle$i" --rect $((40 + (i % 5) * 370)) $((60 + (i / 5) * 250)) 300 180 </dev/null >/dev/null 2>&1 &
      sleep 0.3
    done
    sleep 5
    local trivial; trivial=$(pid_of 'Idle0')
    local x0 s0 x1 s1
    x0=$(ticks "$xvfb"); s0=$(ticks "$ws")
    sleep "$idle_seconds"
    x1=$(ticks "$xvfb"); s1=$(ticks "$ws")
    local baseX=$((x1 - x0)) baseS=$((s1 - s0))

    # Clarivex frames the 20 open windows as it starts.
    $wine clarivex.exe </dev/null >/dev/null 2>&1 &
    local pid=""
    for _ in $(seq 100); do pid=$(pid_of 'clarivex\.exe' || true); [[ -n "$pid" ]] && break; sleep 0.1; done
    sleep 11  # the start sequence: fade-in, conversion, welcome notice, adoption
    local a0 a1
    a0=$(ticks "$pid"); x0=$(ticks "$xvfb"); s0=$(ticks "$ws")
    sleep "$idle_seconds"
    a1=$(ticks "$pid"); x1=$(ticks "$xvfb"); s1=$(ticks "$ws")
    echo "clarivex.exe with 20 frames at 1920x1080, blur $([[ $1 == 1 ]] && echo on || echo off), lighting on, idle for $idle_seconds s:"
    awk -v a="$((a1 - a0))" -v x="$((x1 - x0))" -v s="$((s1 - s0))" -v bx="$baseX" -v bs="$baseS" -v hz="$hz" -v t="$idle_seconds" 'BEGIN {
      f = 100 / hz / t
      printf "  CPU share of one core: clarivex.exe %.2f %%, Xvfb %.2f %%, wineserver %.2f %%, together %.2f %%\n", a*f, x*f, s*f, (a+x+s)*f
      printf "  the same 20 programs without Clarivex: Xvfb %.2f %%, wineserver %.2f %%\n", bx*f, bs*f
      printf "  on Clarivex'"'"'s behalf: clarivex.exe %.2f %% + Xvfb %.2f %% + wineserver %.2f %% = %.2f %%\n", a*f, (x-bx)*f, (s-bs)*f, (a+x-bx+s-bs)*f }'
    echo "  resident size $(rss "$pid") KiB; a trivial program (puppet.exe) $(rss "$trivial") KiB;" \
         "difference $(( ($(rss "$pid") - $(rss "$trivial")) / 1024 )) MiB"
    cd "$root"
  }
  idle_run 1
  idle_run 0
fi

if wanted soak; then
  session
  soak=500; ((quick)) && soak=60
  run engine_harness.exe churn 200
  run engine_harness.exe churn 200 bare
  run engine_harness.exe churn 200 strips
  run engine_harness.exe soak "$soak"
fi
