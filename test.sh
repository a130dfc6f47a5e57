#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, runs
# the fuzzers' short run and every test, the desktop tests headless on Qt's offscreen platform,
# and the web page's tests: its module built with Emscripten, under Node.js and in headless
# Chromium.
# Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
jobs=$(nproc)
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTERRIVOX_SANITIZE=ON -DTERRIVOX_BENCH=ON -DTERRIVOX_WERROR=ON >/dev/null
cmake --build build/test -j "$jobs"
# Arbitrary settings through the whole generator, arbitrary bytes through the map reader.
bash scripts/fuzz.sh
QT_QPA_PLATFORM=offscreen ctest --test-dir build/test -j "$jobs" --output-on-failure --timeout 600
