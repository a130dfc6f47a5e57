#!/usr/bin/env bash
# Builds the Debian package: a Release build in build/package, then `cpack -G DEB`, whose
# dpkg-shlibdeps works out the shared-library dependencies. Prints the package's name; install
# it with  sudo apt install ./terrivox32_VERSION_ARCH.deb
#   scripts/package.sh [OUTPUT_FOLDER]      (default: the top folder of the source)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
out=$(realpath -m "${1:-.}")
build=build/package
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTERRIVOX_TESTS=OFF >/dev/null
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
mkdir -p "$out"
# cpack's own report goes to the log; on failure it is shown.
log=$build/cpack.log
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$build/deb" >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
deb=$(ls -t "$build"/deb/terrivox32_*.deb | head -n 1)
cp "$deb" "$out/"
deb=$out/$(basename "$deb")
dpkg-deb --info "$deb" | sed -n 's/^ \(Package\|Version\|Architecture\|Depends\):/\1:/p'
if ! dpkg-deb --contents "$deb" | grep -q '/usr/bin/terrivox32$'; then
  echo "Note: the desktop program was not built (is Qt 6 installed?); the package holds the" \
       "command-line tool only." >&2
fi
echo "Package: $deb"
echo "Install: sudo apt install $deb"
