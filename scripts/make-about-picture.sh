#!/usr/bin/env bash
# Remakes the About window's picture, src/ui/resources/about/AboutMap.png: a map generated from
# the example settings with a fixed seed and drawn by our own renderer. The window shows a
# 301 by 157 window cut from its middle.
#   scripts/make-about-picture.sh [path/to/terrivox]      (default: build/release/terrivox)
set -euo pipefail
cd "$(dirname "$0")/.."
tool=$(realpath "${1:-build/release/terrivox}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p src/ui/resources/about
"$tool" generate --config examples/four-players.vxp --seed 7 --output "$work/about.pud" \
        --on-unplaced ignore --quiet >/dev/null
"$tool" render "$work/about.pud" -o src/ui/resources/about/AboutMap.png --scale 3 >/dev/null
echo "Wrote src/ui/resources/about/AboutMap.png"
