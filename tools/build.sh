#!/usr/bin/env bash
# Configures (once) and builds the program in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
# Configure every time (quick): a subsystem folder that appeared since the last
# run must join the build.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build
