#!/usr/bin/env bash
# Builds the web page into build/web/: index.html, its script (terrivox-page.js), the module
# with its worker (terrivox-bundle.js) and the module alone for Node.js (terrivox.js). The page
# works from any static web server and opened straight from the disk.
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's Emscripten finds its JavaScript helpers there, whichever node runs them.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
out=build/web
work=build/web-module
launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
emcmake cmake -S . -B "$work" -DCMAKE_BUILD_TYPE=Release -DTERRIVOX_TESTS=OFF \
  -DTERRIVOX_DESKTOP=OFF "${launcher[@]}" >/dev/null
cmake --build "$work" -j "${TERRIVOX_JOBS:-$(nproc)}" --target terrivox_web
mkdir -p "$out"
cp "$work/terrivox.js" "$out/terrivox.js"
# One function holding the module and the worker's code: the page calls it for its own copy of
# the module and hands its source text to the worker as a blob, which needs no second file to
# be fetched (a page opened from the disk may not fetch any).
{
  echo "// Made by scripts/build-web.sh: the Terrivox32 module and the page's worker."
  echo "function TerrivoxBundle(inWorker) {"
  cat "$work/terrivox.js"
  echo
  cat web/worker.js
  echo
  echo "  if (inWorker) terrivoxWorkerMain(TerrivoxModule);"
  echo "  return TerrivoxModule;"
  echo "}"
} > "$out/terrivox-bundle.js"
cp web/index.html web/terrivox-pages.js web/terrivox-page.js web/terrivox.css "$out/"
echo "Built $out/index.html"
