#!/usr/bin/env bash
# The README's figure for the web page: one 128 by 128 map in headless Chromium beside the
# native command line (a Release build), measured in one run (bench/web-bench.js), both on the
# same two cores (TERRIVOX_CORES, 7,8 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build-web.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTERRIVOX_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target terrivox
taskset -c "${TERRIVOX_CORES:-7,8}" node bench/web-bench.js build/web build/release/terrivox
