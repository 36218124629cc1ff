#!/usr/bin/env bash
# Starts the program on a virtual screen (xvfb-run), checks that its start window appears,
# closes the program with the window's Exit button and checks that the program ended
# cleanly. Every wait is bounded, so the test never hangs.
set -u
title="Welcome To Zelpo Zavar Vuvudi"

if [ "${1:-}" != "--on-screen" ]; then
  program="${1:?usage: smoke_test.sh PROGRAM}"
  for tool in xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (bash tools/install-deps.sh)"; exit 1; }
  done
  exec timeout --kill-after=10 120 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" --on-screen "$program"
fi

program="$2"
unset QT_QPA_PLATFORM  # the tests' offscreen setting; here the program uses the screen
"$program" >/tmp/vuvudi-smoke.$$.log 2>&1 &
pid=$!
cleanup() { kill "$pid" 2>/dev/null; rm -f /tmp/vuvudi-smoke.$$.log; }
trap cleanup EXIT

window=""
for _ in $(seq 1 300); do  # up to 30 s
  window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "FAIL: the start window \"$title\" did not appear"
  cat /tmp/vuvudi-smoke.$$.log
  exit 1
fi
echo "the start window appeared (window $window)"

# The Exit button lies at (3120, 8160) twips, 5040 x 900, in a window of 11550 x 9750.
eval "$(xdotool getwindowgeometry --shell "$window")"
x=$(( WIDTH * (3120 + 2520) / 11550 ))
y=$(( HEIGHT * (8160 + 450) / 9750 ))
xdotool mousemove --window "$window" "$x" "$y" click 1

for _ in $(seq 1 150); do  # up to 15 s
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: the program did not end after its Exit button was clicked"
  exit 1
fi
wait "$pid"
status=$?
if [ "$status" -ne 0 ]; then
  echo "FAIL: the program ended with status $status"
  cat /tmp/vuvudi-smoke.$$.log
  exit 1
fi
echo "the program ended cleanly after Exit"
