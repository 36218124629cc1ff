#!/usr/bin/env bash
# Start-up time of the program to its start window: the time from starting
# build/bin/vuvudi until its start window is mapped on the screen, measured RUNS times
# (default 9) on one virtual screen; prints every run and the median in milliseconds.
#   bash bench/startup_time.sh [RUNS] [PROGRAM]
set -u
title="Welcome To Zelpo Zavar Vuvudi"

if [ "${1:-}" != "--on-screen" ]; then
  cd "$(dirname "$0")/.."
  runs="${1:-9}"
  program="$(realpath "${2:-build/bin/vuvudi}")"
  [ -x "$program" ] || { echo "no program at $program: build it first (bash tools/build.sh)"; exit 1; }
  exec timeout --kill-after=10 600 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" --on-screen "$runs" "$program"
fi

runs="$2"
program="$3"
unset QT_QPA_PLATFORM
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# One run before measuring, so every measured run finds the program and its libraries
# in the file cache, as a caller's second start of the day does.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
times=()
for run in $(seq 0 "$runs"); do
  start=$(now_ms)
  "$program" >/dev/null 2>"$log" &
  pid=$!
  window=""
  while [ $(( $(now_ms) - start )) -lt 30000 ]; do
    window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.005
  done
  shown=$(now_ms)
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if [ -z "$window" ]; then
    echo "run $run: the start window did not appear"
    cat "$log"
    exit 1
  fi
  if [ "$run" -gt 0 ]; then
    times+=($(( shown - start )))
    echo "run $run: $(( shown - start )) ms"
  fi
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "median start-up time to the start window: ${sorted[$(( ${#sorted[@]} / 2 ))]} ms over ${#sorted[@]} runs"
