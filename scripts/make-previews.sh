#!/usr/bin/env bash
# Remakes the preview gallery of the README: a few maps generated from settings made here with
# `terrivox config`, each with its seed, rendered to docs/previews/*.png, and the README's
# gallery section (between the "previews" markers) rewritten to match.
#   scripts/make-previews.sh [path/to/terrivox]      (default: build/release/terrivox)
set -euo pipefail
cd "$(dirname "$0")/.."
tool=$(realpath "${1:-build/release/terrivox}")
out=docs/previews
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

gallery="$work/gallery.md"
{
  echo "| Preview | Settings | Command |"
  echo "|---|---|---|"
} > "$gallery"

# name, seed, description, then `config set` assignments
preview() {
  local name=$1 seed=$2 description=$3; shift 3
  "$tool" config defaults -o "$work/$name.vxp" >/dev/null
  "$tool" config set "$work/$name.vxp" "$@" >/dev/null
  "$tool" generate --config "$work/$name.vxp" --seed "$seed" --output "$work/$name.pud" \
          --on-unplaced ignore --quiet >/dev/null
  # About 384 pixels square whatever the map size.
  local size
  size=$("$tool" info "$work/$name.pud" | sed -n 's/^Map: \([0-9]*\) by.*/\1/p')
  "$tool" render "$work/$name.pud" -o "$out/$name.png" --scale $((384 / size)) >/dev/null
  echo "| ![$name]($out/$name.png) | $description | \`config set $*\`, then \`generate --seed $seed\` |" >> "$gallery"
}

preview four-players 1 "The example map: 128 by 128 Forest, four players, land and water" \
  NumberOfPlayers=4 HumanControlled=1 Controller[3]=Computer Controller[4]=Computer Race[2]=Orc Race[4]=Orc \
  LandWater=60 BuildableLand=80 Rivers=20 Lakes=10 Forest=30 Mountains=20 \
  ResGoldMine=8 ResOilPat=4 ResGoldAmt=100 ResOilAmt=100 Diff[1]=5 Diff[2]=5 Diff[3]=5 Diff[4]=5
preview winter-rivers 7 "96 by 96 Winter, two players, three rivers, secret mountain passes" \
  MapSize=Medium Climate=Winter NumberOfPlayers=2 HumanControlled=1 LandWater=80 BuildableLand=70 \
  Rivers=15 MultipleRivers=on Forest=40 Mountains=30 EnableSecretMountainPasses=on ResGoldMine=4 \
  ResGoldAmt=100 Diff[1]=3 Diff[2]=3
preview wasteland-islands 29 "128 by 128 Wasteland, six players on islands of their own" \
  Climate=Wasteland NumberOfPlayers=6 HumanControlled=1 Controller[3]=Computer Controller[4]=Computer Controller[5]=Computer \
  Controller[6]=Computer LandWater=3 ResGoldMine=6 ResOilPat=12 ResGoldAmt=50 ResOilAmt=50 \
  Diff[1]=10 Diff[2]=10 Diff[3]=10 Diff[4]=10 Diff[5]=10 Diff[6]=10
preview swamp-forest 13 "64 by 64 Swamp, four players, dense forest and lakes" \
  MapSize=Small Climate=Swamp NumberOfPlayers=4 HumanControlled=1 Controller[3]=Computer Controller[4]=Computer \
  LandWater=70 BuildableLand=90 Forest=60 Lakes=15 ResGoldMine=6 ResGoldAmt=100 \
  Diff[1]=4 Diff[2]=4 Diff[3]=4 Diff[4]=4

# Rewrite the README's gallery between its markers.
python3 - "$gallery" <<'PY'
import re, sys
gallery = open(sys.argv[1]).read()
readme = open('README.md').read()
new = re.sub(r'(<!-- previews -->\n).*?(<!-- /previews -->)', lambda m: m.group(1) + gallery + m.group(2),
             readme, flags=re.S)
open('README.md', 'w').write(new)
PY
echo "previews written to $out"
