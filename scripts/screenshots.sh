#!/usr/bin/env bash
# Grabs the desktop application's windows as PNG images into docs/screenshots (offscreen, no
# display needed): the main window with the Quick Start page, About, help and the Map Preview
# window after a map from examples/four-players.vxp.
#   scripts/screenshots.sh [build folder]      (default: build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
cmake --build "$build" --target terrivox32_screenshots -j "$(nproc)" >/dev/null
mkdir -p docs/screenshots
QT_QPA_PLATFORM=offscreen "$build/terrivox32_screenshots" docs/screenshots \
    examples/four-players.vxp
