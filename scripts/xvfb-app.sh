# Sourced by the Xvfb checks: starts a virtual X display and, on it, the desktop application on
# examples/four-players.vxp in a fresh work folder, and gives wait_for. Needs $app set; sets
# $work, $DISPLAY, $app_pid and $main (the main window's id), and ends both on exit.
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
