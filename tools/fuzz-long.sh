#!/usr/bin/env bash
# The long fuzz run: every fuzzer for 60 seconds (or SECONDS), half the cores at a time.
#   bash tools/fuzz-long.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(( $(nproc) / 2 ))
exec bash tools/fuzz.sh "${1:-60}" "$(( jobs > 0 ? jobs : 1 ))"
