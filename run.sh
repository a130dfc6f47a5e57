#!/usr/bin/env bash
# Installs what is missing, builds a release build and runs the main job.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTERRIVOX_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)"
mkdir -p out
./build/release/terrivox config defaults -o out/Default.vxp
./build/release/terrivox config show out/Default.vxp
