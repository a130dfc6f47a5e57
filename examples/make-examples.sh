#!/usr/bin/env bash
# Remakes the example configurations from the first-run settings with `terrivox config`, so they
# can be changed here and made again.
#   examples/make-examples.sh [path/to/terrivox]      (default: build/release/terrivox)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
tool="${1:-$here/../build/release/terrivox}"

# four-players.vxp: a large map of land and water for four players (one human, three computer),
# with rivers, lakes, forest and mountains, and gold mines and oil patches to go round.
out="$here/four-players.vxp"
"$tool" config defaults -o "$out"
"$tool" config set "$out" \
    MapSize=128 Climate=0 \
    LandWater=60 BuildableLand=80 Rivers=20 Lakes=10 Forest=30 Mountains=20 \
    NumberOfPlayers=4 HumanControlled=1 \
    'Controller[1]=5' 'Controller[2]=4' 'Controller[3]=4' 'Controller[4]=4' \
    'Controller[5]=3' 'Controller[6]=3' 'Controller[7]=3' 'Controller[8]=3' \
    'Race[1]=0' 'Race[2]=1' 'Race[3]=0' 'Race[4]=1' \
    'Diff[1]=5' 'Diff[2]=5' 'Diff[3]=5' 'Diff[4]=5' \
    ResGoldMine=8 ResOilPat=4 ResGoldAmt=100 ResOilAmt=100 \
    MapDesc="Four players, land and water"
echo "made $out"
