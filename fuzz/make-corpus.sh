#!/usr/bin/env bash
# Remakes the generator fuzzer's seed corpus from `terrivox config` commands. Each input is a
# settings record, four bytes of seed and one byte of switches (see fuzz_generate.cpp).
#   fuzz/make-corpus.sh path/to/terrivox
set -euo pipefail
cd "$(dirname "$0")"
T=${1:?usage: make-corpus.sh path/to/terrivox}
out=corpus/generate
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

typical="HumanControlled=1 NumberOfPlayers=4 LandWater=60 BuildableLand=80 Rivers=20 Lakes=20 Forest=30
 Mountains=10 Race[2]=1 Race[4]=1 Controller[3]=4 Controller[4]=4 ResGoldMine=8 ResOilPat=4 ResGoldAmt=100
 ResOilAmt=100 Diff[1]=5 Diff[2]=5 Diff[3]=5 Diff[4]=5 Diff[5]=5 Diff[6]=5 Diff[7]=5 Diff[8]=5"

# name, seed, switches (bit 0 warnings, bit 1 compensate, bits 2-3 answer: 0 abort, 1 retry, 2 ignore)
emit() {
  python3 - "$work/$1.vxp" "$2" "$3" "$out/$1" <<'PY'
import struct, sys
rec = open(sys.argv[1], 'rb').read()
open(sys.argv[4], 'wb').write(rec + struct.pack('<I', int(sys.argv[2])) + bytes([int(sys.argv[3])]))
PY
}
cfg() { "$T" config defaults -o "$work/$1.vxp"; shift_name=$1; shift; [ $# -eq 0 ] || "$T" config set "$work/$shift_name.vxp" "$@"; }

cfg first-run;                                   emit first-run 1 3
cfg typical $typical;                            emit typical 1 3
cfg mayhem $typical HumanControlled=2 NumberOfPlayers=8 Controller[2]=5 Controller[5]=4 Controller[6]=4 \
    Controller[7]=4 Controller[8]=4
"$T" config mayhem "$work/mayhem.vxp";           emit mayhem 12 11
cfg islands NumberOfPlayers=6 HumanControlled=1 LandWater=3 Controller[3]=4 Controller[4]=4 Controller[5]=4 \
    Controller[6]=4 ResGoldMine=6 ResOilPat=12 ResGoldAmt=50 ResOilAmt=50 Diff[1]=10 Diff[2]=10 Diff[3]=10 \
    Diff[4]=10 Diff[5]=10 Diff[6]=10;            emit islands 29 7
cfg reverse $typical MapSize=64 ReverseLandAndWaterProperties=1 EnableShallowWater=1 EnableImpassibleLand=1 \
    EnableSecretMountainPasses=1 MultipleRivers=1; emit reverse 5 9
cfg all-land $typical MapSize=32 LandWater=100 BuildableLand=100 Forest=100 Mountains=100; emit all-land 7 3
cfg random-all NumberOfPlayers=8 HumanControlled=3 Controller[1]=0 Controller[2]=0 Controller[3]=5 \
    Controller[4]=4 Controller[5]=4 Controller[6]=4 Controller[7]=4 Controller[8]=4 AI[1]=255 ResOilPat=20
"$T" config mayhem "$work/random-all.vxp"
"$T" config set "$work/random-all.vxp" RandomMethod=3 RandomExtremity=60 AllComputerPlayers=1 AllCompDiff=10
emit random-all 99 3
ls -l "$out"
