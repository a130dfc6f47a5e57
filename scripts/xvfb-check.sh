#!/usr/bin/env bash
# Starts the desktop application on a virtual X display (Xvfb), generates a map by clicking
# "Generate Map" and answering the dialogs with keys, as a user would, and reads the map back
# with `terrivox info`. Screenshots of each step go to the work folder it prints.
#   scripts/xvfb-check.sh [build folder]      (default: build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/release}")
app=$build/terrivox32
tool=$build/terrivox
source scripts/xvfb-app.sh
sleep 1
import -window root "$work/1-start.png" 2>/dev/null || true
eval "$(xdotool getwindowgeometry --shell "$main")"
# "Generate Map": 121 by 51 at left 504, top 344 of the area below the menu bar.
menu=$((HEIGHT - 424))
xdotool mousemove $((X + 564)) $((Y + menu + 370)) click 1
dialog=$(wait_for "Save Terrivox Map")
sleep 0.5
xdotool type --delay 20 "xvfb-map"
xdotool key Return
for _ in $(seq 100); do [ -s "$work/xvfb-map.pud" ] && break; sleep 0.1; done
sleep 0.5
import -window root "$work/2-done.png" 2>/dev/null || true
xdotool key Return  # "Done Creating MapFile"
sleep 1
import -window root "$work/3-preview.png" 2>/dev/null || true
"$tool" info "$work/xvfb-map.pud" | grep -E "^(Map|Description):"
if command -v import >/dev/null 2>&1; then
  echo "Map made by clicking: $work/xvfb-map.pud (screenshots beside it)"
else
  echo "Map made by clicking: $work/xvfb-map.pud (no screenshots: ImageMagick's import is missing)"
fi
