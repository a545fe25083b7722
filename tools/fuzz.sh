#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang and runs each from its
# seed corpus for its share of a time budget (all targets together):
#   tools/fuzz.sh [SECONDS]      default 50, or CLARIVEX_FUZZ_SECONDS
# New inputs go to build/fuzz/corpus/, never into the repository's seeds. An
# input that crashes a target is kept in build/fuzz/findings/ and fails the
# run; once the fault is fixed it becomes a native test case.
set -euo pipefail
cd "$(dirname "$0")/.."

budget="${1:-${CLARIVEX_FUZZ_SECONDS:-50}}"
build=build/fuzz

mkdir -p "$build"
cmake -S tests/fuzz -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >"$build/configure.log" 2>&1 \
  || { tail -n 40 "$build/configure.log"; exit 1; }
# Programs of targets that no longer exist must not run: every run links anew.
rm -f "$build"/*_fuzzer
if ! cmake --build "$build" -j2 >"$build/build.log" 2>&1; then
  tail -n 60 "$build/build.log"; exit 1
fi

mapfile -t fuzzers < <(find "$build" -maxdepth 1 -type f -name '*_fuzzer' -perm -u+x | sort)
if ((${#fuzzers[@]} == 0)); then echo "no fuzz targets were built" >&2; exit 1; fi
share=$(( budget / ${#fuzzers[@]} ))
((share >= 1)) || share=1

status=0
for fuzzer in "${fuzzers[@]}"; do
  name=$(basename "$fuzzer")
  seeds="tests/fuzz/corpus/${name%%_*}"   # config_read_fuzzer -> corpus/config
  work="$build/corpus/$name"
  findings="$build/findings"
  mkdir -p "$work" "$findings"
  corpora=("$work")
  [[ -d "$seeds" ]] && corpora+=("$seeds")
  echo "== fuzzing $name for $share s (seeds: $seeds)"
  # -timeout: one input that takes this long counts as a hang, a finding too.
  if ! "$fuzzer" -max_total_time="$share" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/$name-" "${corpora[@]}" >"$build/$name.log" 2>&1; then
    grep -E 'ERROR|SUMMARY|config reader fuzzing|Test unit written' "$build/$name.log" | head -n 20
    echo "$name found a failing input; full log: $build/$name.log" >&2
    status=1
  else
    grep -E '^stat::number_of_executed_units|^Done' "$build/$name.log" | tr '\n' ' '; echo
  fi
done
exit "$status"
