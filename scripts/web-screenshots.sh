#!/usr/bin/env bash
# Remakes the README's pictures of the web page (docs/screenshots/web-desktop.png and
# web-phone.png): builds the page and the command line, then runs the browser test, which
# also saves the page after the example map at a desktop width and at a phone's.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build-web.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTERRIVOX_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target terrivox
TERRIVOX_WEB_SHOTS=docs/screenshots node tests/web/page.test.js build/web build/release/terrivox
