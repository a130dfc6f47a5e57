#!/usr/bin/env bash
# Starts the desktop application on a virtual X display (Xvfb) and, by clicking and typing as a
# user would, applies Mayhem, sets "Fairest of..." to 5000, clicks Generate Map, and a second
# later Cancel. Then it times how long the window takes to show Generate Map again (it should
# answer within half a second) and checks that no map file was written. Screenshots of each step
# go to the work folder it prints (with ImageMagick's import; the timing needs it too).
#   scripts/xvfb-cancel-check.sh [build folder]      (default: build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/release}")
app=$build/terrivox32
command -v import >/dev/null && command -v compare >/dev/null || {
  echo "ImageMagick's import and compare are needed (TERRIVOX_OPTIONAL=1 scripts/deps.sh)" >&2
  exit 1
}
source scripts/xvfb-app.sh
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main")"
menu=$((HEIGHT - 424))
# The Generate Map button (and Cancel in its place): 121 by 51 at left 504, top 344.
button="100x40+$((X + 514))+$((Y + menu + 350))"
click_at() { xdotool mousemove "$1" "$2" click 1; }

click_at $((X + 564)) $((Y + menu + 316))  # Mayhem
sleep 0.3
click_at $((X + 78)) $((Y + menu / 2))     # Preferences
sleep 0.3
xdotool key f                               # its item "&Fairest of..."
wait_for "Fairest of" >/dev/null
sleep 0.3
xdotool key ctrl+a
xdotool type --delay 20 "5000"
xdotool key Return
sleep 0.5
import -window root -crop "$button" "$work/idle-button.png"
import -window root "$work/1-before.png"

click_at $((X + 564)) $((Y + menu + 370))  # Generate Map
wait_for "Save Terrivox Map" >/dev/null
sleep 0.5
xdotool type --delay 20 "cancelled-map"
xdotool key Return
sleep 1
import -window root "$work/2-running.png"
click_at $((X + 564)) $((Y + menu + 370))  # Cancel
start=$(date +%s%N)
xdotool mousemove $((X + 20)) $((Y + HEIGHT - 10))  # off the button, which would light up
answered=
for _ in $(seq 40); do
  import -window root -crop "$button" "$work/button.png"
  # A focus frame may differ; "Cancel" and "Generate Map" differ in hundreds of pixels.
  differing=$(compare -metric AE -fuzz 10% "$work/idle-button.png" "$work/button.png" null: 2>&1 |
              cut -d' ' -f1) || true
  if [ "${differing%.*}" -lt 150 ] 2>/dev/null; then
    answered=$((($(date +%s%N) - start) / 1000000))
    break
  fi
done
import -window root "$work/3-cancelled.png"
sleep 3
if [ -z "$answered" ]; then
  echo "FAIL: Generate Map did not come back after Cancel (screenshots in $work)"
  exit 1
fi
echo "Generate Map back ${answered} ms after Cancel (screenshots in $work)"
if ls "$work"/cancelled-map* >/dev/null 2>&1; then
  echo "FAIL: a map file was written: $(ls "$work"/cancelled-map*)"
  exit 1
fi
[ "$answered" -le 500 ] || { echo "FAIL: more than half a second"; exit 1; }
echo "OK: no map file written"
