#!/usr/bin/env bash
# Installs what building and testing Terrivox32 needs, from Debian's packages.
# Run by run.sh, test.sh and package.sh; installs only what is missing.
set -euo pipefail

TERRIVOX_PACKAGES=(cmake g++ make pkg-config libgtest-dev libbenchmark-dev libcli11-dev libpng-dev
                   nlohmann-json3-dev clang libclang-rt-14-dev
                   desktop-file-utils shared-mime-info dpkg-dev groff-base gzip
                   qt6-base-dev xvfb xauth xdotool fonts-dejavu-core
                   emscripten nodejs chromium python3)
# npm comes with some builds of nodejs and is a package of its own in Debian's.
command -v npm >/dev/null 2>&1 || TERRIVOX_PACKAGES+=(npm)
# Optional tools, installed only with TERRIVOX_OPTIONAL=1: valgrind for
# scripts/bench-instructions.sh (which checks for it itself), imagemagick for the screenshots
# of the Xvfb scripts (import; they run without it).
TERRIVOX_OPTIONAL_PACKAGES=(valgrind imagemagick)
if [ "${TERRIVOX_OPTIONAL:-0}" = 1 ]; then
  TERRIVOX_PACKAGES+=("${TERRIVOX_OPTIONAL_PACKAGES[@]}")
fi

missing=()
for p in "${TERRIVOX_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Terrivox32 needs these packages, which are not installed:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi

# The browser tests drive chromium with puppeteer-core, from the lock file beside them.
web_tests="$(dirname "$0")/../tests/web"
if [ ! -f "$web_tests/node_modules/puppeteer-core/package.json" ] ||
   [ "$web_tests/package-lock.json" -nt "$web_tests/node_modules/.package-lock.json" ]; then
  echo "Installing the browser tests' Node.js packages (tests/web)"
  (cd "$web_tests" && npm ci --no-audit --no-fund --loglevel=error)
fi
