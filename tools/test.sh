#!/usr/bin/env bash
# Builds the program and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
jobs=$(nproc)
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs")
