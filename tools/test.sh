#!/usr/bin/env bash
# Builds the program and runs every test, in this order, stopping at the first failure:
#   1. the normal build (build/) and its whole test suite;
#   2. the sanitizer build (build-asan/, AddressSanitizer and UndefinedBehaviorSanitizer)
#      and the same suite, without the screenshot and smoke tests;
#   3. a short run of every fuzzer (build-fuzz/, see tools/fuzz.sh).
# Each stage prints its wall time.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
fuzz_seconds=${VUVUDI_FUZZ_SECONDS:-5}
timings=()

stage() {  # stage NAME COMMAND...
  local name=$1 start=$SECONDS status=0
  shift
  echo "==== $name"
  "$@" || status=$?
  timings+=("$(printf '%-32s %4d s' "$name" $((SECONDS - start)))")
  if [ "$status" -ne 0 ]; then
    echo "==== $name FAILED (exit $status)" >&2
    printf '%s\n' "${timings[@]}" >&2
    exit "$status"
  fi
}

# The sanitizer build reads the program folder the normal build wrote (pictures and
# spoken numbers are the same) instead of writing its own.
configure_asan() {
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" -DVUVUDI_SANITIZE=ON -DVUVUDI_BENCH=OFF \
    -DVUVUDI_PROGRAM_FOLDER=OFF "-DVUVUDI_INSTALLED_FOLDER=$PWD/build/bin" > /dev/null
}

# The sanitizer build's tools run during the build too (the program folder writer).
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:check_initialization_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/sanitizers/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=offscreen

stage "normal build" bash tools/build.sh
stage "normal tests" ctest --test-dir build --output-on-failure --no-tests=error -j "$jobs"
stage "sanitizer configure" configure_asan
stage "sanitizer build" cmake --build build-asan
stage "sanitizer tests" ctest --test-dir build-asan --output-on-failure --no-tests=error -j "$jobs" \
  -E '(^Screens\.|Smoke)'
stage "fuzz build and short runs" bash tools/fuzz.sh "$fuzz_seconds" "$jobs"

echo "==== all passed"
printf '%s\n' "${timings[@]}"
