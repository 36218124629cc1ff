#!/usr/bin/env bash
# Builds the fuzzers in build-fuzz/ (clang, libFuzzer, ASan, UBSan) and runs each for
# SECONDS seconds, JOBS at a time, starting from its seeds in fuzz/corpus/<name>/.
# Prints executions and crashes per fuzzer; fails when any fuzzer finds a fault.
#   bash tools/fuzz.sh [SECONDS] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
parallel=${2:-$(nproc)}

# Configure every time (quick), so new fuzz targets and folders join the build.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVUVUDI_FUZZ=ON > /dev/null
cmake --build build-fuzz

runs=build-fuzz/runs
rm -rf "$runs/status" "$runs/logs"
mkdir -p "$runs/status" "$runs/logs" "$runs/artifacts"
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

names=()
for binary in build-fuzz/fuzzbin/*_fuzz; do
  name=$(basename "$binary" _fuzz)
  names+=("$name")
  while (( $(jobs -rp | wc -l) >= parallel )); do wait -n || true; done
  mkdir -p "$runs/corpus/$name" "fuzz/corpus/$name"
  # New inputs go to the build's corpus; the seeds in the source tree are only read.
  (
    status=0
    "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$runs/artifacts/$name-" "$runs/corpus/$name" "fuzz/corpus/$name" \
      >"$runs/logs/$name.log" 2>&1 || status=$?
    echo "$status" >"$runs/status/$name"
  ) &
done
wait

failed=0
printf '%-28s %12s %8s %s\n' fuzzer executions crashes coverage
for name in "${names[@]}"; do
  log="$runs/logs/$name.log"
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  coverage=$(grep -o 'cov: [0-9]* ft: [0-9]* corp: [0-9]*' "$log" | tail -1 || true)
  status=$(cat "$runs/status/$name")
  crashes=0
  [ "$status" -eq 0 ] || crashes=1
  printf '%-28s %12s %8s %s\n' "$name" "${executions:-?}" "$crashes" "$coverage"
  if [ "$status" -ne 0 ]; then
    failed=1
    echo "---- $name failed (exit $status); the input is kept in $runs/artifacts/:" >&2
    tail -40 "$log" >&2
  fi
done
exit "$failed"
