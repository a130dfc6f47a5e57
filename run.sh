#!/usr/bin/env bash
# Installs what is missing and builds a release build of both programs: the desktop
# application terrivox32 and the command-line tool terrivox. With a display it opens the
# desktop application; without one (a server, CI) it generates the example map, a 128 by 128
# land-and-water map for four players, with its preview and its balance report.
#
# ./run.sh --web builds the web page instead (build/web) and serves it on 127.0.0.1 with
# Python's http.server, printing the address; TERRIVOX_PORT picks the port (8032).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
if [ "${1:-}" = "--web" ]; then
  bash scripts/build-web.sh
  port=${TERRIVOX_PORT:-8032}
  echo "The page: http://127.0.0.1:$port/   (Ctrl+C stops the server)"
  echo "Without a server: open build/web/index.html from the disk."
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
fi
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTERRIVOX_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)"
tool=build/release/terrivox
app=build/release/terrivox32
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${CI:-}" ]; then
  echo "Opening the desktop application ($app)."
  exec "$app" "$@"
fi
mkdir -p out
"$tool" generate --config examples/four-players.vxp --seed 1 --output out/four-players.pud \
        --preview out/four-players.png
echo
"$tool" info out/four-players.pud
echo
echo "Map:     out/four-players.pud  (copy it into WarCraft II's maps folder)"
echo "Preview: out/four-players.png"
echo "More:    $tool --help   (generate --seed N --count N, config set/show/diff/mayhem, info, render)"
echo "Desktop: no display here; on a desktop, ./run.sh opens the application ($app),"
echo "         or run it under a virtual display: xvfb-run -a $app"
