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
    MapSize=Large Climate=Forest \
    LandWater=60 BuildableLand=80 Rivers=20 Lakes=10 Forest=30 Mountains=20 \
    NumberOfPlayers=4 HumanControlled=1 \
    'Controller[1]=Human' 'Controller[2]=Computer' 'Controller[3]=Computer' 'Controller[4]=Computer' \
    'Controller[5]=None' 'Controller[6]=None' 'Controller[7]=None' 'Controller[8]=None' \
    'Race[1]=Human' 'Race[2]=Orc' 'Race[3]=Human' 'Race[4]=Orc' \
    'Diff[1]=5' 'Diff[2]=5' 'Diff[3]=5' 'Diff[4]=5' \
    ResGoldMine=8 ResOilPat=4 ResGoldAmt=100 ResOilAmt=100 \
    MapDesc="Four players, land and water"
echo "made $out"
