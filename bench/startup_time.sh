#!/usr/bin/env bash
# Start-up of the program against its floor, an empty Qt window with the same title and
# size (build/benchbin/empty_window). Both are started in turn, RUNS times each (default
# 15), on one virtual screen, by build/benchbin/window_timer, which watches the screen.
# For each run: the milliseconds until the window is mapped, until its content is
# complete, the processor time used until it was mapped, and the peak memory once it is
# up. Prints every run, the medians and the program's ratios to the floor.
#   bash bench/startup_time.sh [RUNS] [PROGRAM] [FLOOR]
set -u
title="Welcome To Zelpo Zavar Vuvudi"

if [ "${1:-}" != "--on-screen" ]; then
  cd "$(dirname "$0")/.."
  runs="${1:-15}"
  program="$(realpath "${2:-build/bin/vuvudi}")"
  floor="$(realpath "${3:-build/benchbin/empty_window}")"
  timer="$(realpath build/benchbin/window_timer)"
  for p in "$program" "$floor" "$timer"; do
    [ -x "$p" ] || { echo "no program at $p: build it first (bash tools/build.sh)"; exit 1; }
  done
  exec timeout --kill-after=10 900 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    bash "$0" --on-screen "$runs" "$program" "$floor" "$timer"
fi

runs="$2"
program="$3"
floor="$4"
timer="$5"
unset QT_QPA_PLATFORM

# Sets `result` to "mapped complete cpu peak" for one start of $1.
measure() {
  result=$("$timer" "$title" "$1" 2>/dev/null) || { echo "$1: the window did not appear"; exit 1; }
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# One round of each before measuring, so every measured run finds the programs and
# their libraries in the file cache, as a caller's second start of the day does.
measure "$floor"
measure "$program"
declare -a fm fc fp fk pm pc pp pk
for run in $(seq 1 "$runs"); do
  measure "$floor"
  read -r m c p k <<<"$result"
  fm+=("$m") fc+=("$c") fp+=("$p") fk+=("$k")
  measure "$program"
  read -r m c p k <<<"$result"
  pm+=("$m") pc+=("$c") pp+=("$p") pk+=("$k")
  echo "run $run: empty window mapped ${fm[-1]} ms, complete ${fc[-1]} ms, cpu ${fp[-1]} ms, ${fk[-1]} kB;" \
       "program mapped ${pm[-1]} ms, complete ${pc[-1]} ms, cpu ${pp[-1]} ms, ${pk[-1]} kB"
done
for name in fm fc fp fk pm pc pp pk; do
  declare -n values="$name"
  declare "${name}_median=$(median "${values[@]}")"
done
echo "medians over $runs runs, program against the empty window:"
echo "  mapped after   $pm_median ms against $fm_median ms, ratio $(ratio "$pm_median" "$fm_median")"
echo "  complete after $pc_median ms against $fc_median ms, ratio $(ratio "$pc_median" "$fc_median")"
echo "  processor time to mapping $pp_median ms against $fp_median ms, ratio $(ratio "$pp_median" "$fp_median")"
echo "  peak memory    $(( pk_median / 1024 )) MB against $(( fk_median / 1024 )) MB, ratio $(ratio "$pk_median" "$fk_median")"
