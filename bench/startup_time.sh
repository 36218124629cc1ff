#!/usr/bin/env bash
# Start-up of the program against its floor, an empty Qt window with the same title and
# size (build/benchbin/empty_window). Both are started in turn, RUNS times each (default
# 15), on one virtual screen; for each run it measures the time from starting the
# program until its window is mapped, and the peak memory (VmHWM) once the window is up.
# Prints every run, both medians and their ratios.
#   bash bench/startup_time.sh [RUNS] [PROGRAM] [FLOOR]
set -u
title="Welcome To Zelpo Zavar Vuvudi"

if [ "${1:-}" != "--on-screen" ]; then
  cd "$(dirname "$0")/.."
  runs="${1:-15}"
  program="$(realpath "${2:-build/bin/vuvudi}")"
  floor="$(realpath "${3:-build/benchbin/empty_window}")"
  for p in "$program" "$floor"; do
    [ -x "$p" ] || { echo "no program at $p: build it first (bash tools/build.sh)"; exit 1; }
  done
  command -v xdotool >/dev/null || { echo "xdotool is needed (apt-get install xdotool)"; exit 1; }
  exec timeout --kill-after=10 900 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    bash "$0" --on-screen "$runs" "$program" "$floor"
fi

runs="$2"
program="$3"
floor="$4"
unset QT_QPA_PLATFORM
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# Starts one program and waits for its window; sets `mapped` (ms) and `peak` (kB).
measure() {
  local start pid window=""
  start=$(now_ms)
  "$1" >/dev/null 2>"$log" &
  pid=$!
  while [ $(( $(now_ms) - start )) -lt 30000 ]; do
    window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.002
  done
  mapped=$(( $(now_ms) - start ))
  # The peak once the window has been painted and the program waits for the caller.
  sleep 0.4
  peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if [ -z "$window" ]; then
    echo "$1: the window did not appear"
    cat "$log"
    exit 1
  fi
}

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One round of each before measuring, so every measured run finds the programs and
# their libraries in the file cache, as a caller's second start of the day does.
measure "$floor"
measure "$program"
floor_ms=() floor_kb=() program_ms=() program_kb=()
for run in $(seq 1 "$runs"); do
  measure "$floor"
  floor_ms+=("$mapped") floor_kb+=("$peak")
  measure "$program"
  program_ms+=("$mapped") program_kb+=("$peak")
  echo "run $run: empty window ${floor_ms[-1]} ms ${floor_kb[-1]} kB, program ${program_ms[-1]} ms ${program_kb[-1]} kB"
done
fm=$(median "${floor_ms[@]}") pm=$(median "${program_ms[@]}")
fk=$(median "${floor_kb[@]}") pk=$(median "${program_kb[@]}")
echo "median time to the mapped window over $runs runs: empty window $fm ms, program $pm ms," \
     "ratio $(awk -v a="$pm" -v b="$fm" 'BEGIN { printf "%.2f", a / b }')"
echo "median peak memory at the window: empty window $(( fk / 1024 )) MB, program $(( pk / 1024 )) MB," \
     "ratio $(awk -v a="$pk" -v b="$fk" 'BEGIN { printf "%.2f", a / b }')"
