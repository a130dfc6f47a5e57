#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour sanitizers) and runs
# each from the corpus in fuzz/corpus/. Short by default, as test.sh runs it; pass a number of
# seconds to fuzz the generator that long instead:  scripts/fuzz.sh 1800
set -euo pipefail
cd "$(dirname "$0")/.."
long=${1:-}
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DTERRIVOX_FUZZ=ON -DTERRIVOX_SANITIZE=ON -DTERRIVOX_TESTS=OFF -DTERRIVOX_WERROR=ON >/dev/null
cmake --build build/fuzz -j "$(nproc)" --target fuzz_generate fuzz_map_reader
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/generate" "$work/reader"
# New inputs go to the scratch folder; the committed corpus is only read.
if [ -n "$long" ]; then
  build/fuzz/fuzz_generate -max_len=20005 -timeout=60 -max_total_time="$long" -print_final_stats=1 \
    "$work/generate" fuzz/corpus/generate
else
  build/fuzz/fuzz_generate -max_len=20005 -timeout=60 -runs=200 -print_final_stats=1 \
    "$work/generate" fuzz/corpus/generate
  build/fuzz/fuzz_map_reader -timeout=10 -runs=20000 -print_final_stats=1 \
    "$work/reader" fuzz/corpus/reader
fi
echo "fuzzing: no crash, no leak, no hang"
