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
work=$(mktemp -d)
display=:$((50 + RANDOM % 200))

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

config=$PWD/examples/four-players.vxp
(cd "$work" && exec "$app" "$config" >"$work/app.log" 2>&1) &
app_pid=$!
wait_for() {  # window name
  for _ in $(seq 100); do
    id=$(xdotool search --name "$1" 2>/dev/null | head -1) || true
    if [ -n "$id" ]; then echo "$id"; return; fi
    sleep 0.1
  done
  echo "no window \"$1\"" >&2
  exit 1
}
main=$(wait_for "Terrivox 32-Bit v 1.1")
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
