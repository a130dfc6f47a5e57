#!/usr/bin/env bash
# Remakes the README's symmetry table: for eight players on a 128 by 128 map, how often each
# verdict occurs, and how often every player has a reachable gold mine, room for a town hall and
# a start at least an eighth of the map (16 cells) from every other, over 100 plain maps, 100
# `--symmetry eightfold` maps and 100 eightfold maps that are each the fairest of 20; and
# rewrites the table between the "symmetry" markers.
#   scripts/make-symmetry-table.sh [path/to/terrivox]      (default: build/release/terrivox)
set -euo pipefail
cd "$(dirname "$0")/.."
tool=$(realpath "${1:-build/release/terrivox}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The example map's land (128 by 128 Forest) with eight players alike: one human, seven
# computers, Human and Orc in turn, startup units level 5, one gold mine and half an oil patch
# each.
"$tool" config defaults -o "$work/c.vxp" >/dev/null
"$tool" config set "$work/c.vxp" NumberOfPlayers=8 HumanControlled=1 \
  Controller[2]=4 Controller[3]=4 Controller[4]=4 Controller[5]=4 Controller[6]=4 \
  Controller[7]=4 Controller[8]=4 Race[2]=1 Race[4]=1 Race[6]=1 Race[8]=1 \
  LandWater=60 BuildableLand=80 Rivers=20 Lakes=10 Forest=30 Mountains=20 \
  ResGoldMine=8 ResOilPat=4 ResGoldAmt=100 ResOilAmt=100 \
  Diff[1]=5 Diff[2]=5 Diff[3]=5 Diff[4]=5 Diff[5]=5 Diff[6]=5 Diff[7]=5 Diff[8]=5 >/dev/null

make() {  # NAME OPTIONS...
  mkdir "$work/$1"
  "$tool" generate --config "$work/c.vxp" --seed 1 --count 100 --output "$work/$1/m.pud" \
    --on-unplaced ignore --quiet "${@:2}" >/dev/null
  for map in "$work/$1"/*.pud; do "$tool" info --json "$map"; done > "$work/$1.json"
}
make plain &
make eightfold --symmetry eightfold &
make fairest --symmetry eightfold --fairest-of 20 &
wait

python3 - "$work/plain.json" "$work/eightfold.json" "$work/fairest.json" <<'PY'
import json, re, sys
sets = [[json.loads(line)["balance"] for line in open(path)] for path in sys.argv[1:]]
def verdict(b):
    return b["verdict"].split(":")[0]
order = ["Fair", "Somewhat uneven", "Unfair", "Every start cut off", "Even but poor",
         "Nothing to compare", "Nothing to judge"]
seen = {verdict(b) for maps in sets for b in maps}
rows = [v for v in order if v in seen] + sorted(seen - set(order))
lines = ["| Verdict | 100 plain maps | 100 `--symmetry eightfold` | 100 eightfold, fairest of 20 |",
         "|---|---|---|---|"]
def row(name, test):
    lines.append(f"| {name} | " + " | ".join(str(sum(1 for b in maps if test(b))) for maps in sets)
                 + " |")
for v in rows:
    row(v, lambda b, v=v: verdict(b) == v)
placed = lambda b: b["playersPlaced"] == b["playersPresent"]
mines = lambda b: placed(b) and b["score"]["allMinesReachable"]
room = lambda b: placed(b) and b["score"]["allTownHallSites"]
apart = lambda b: b["smallestStartDistance"] is not None and b["smallestStartDistance"] >= 16
row("*every player placed*", placed)
row("*every player's nearest gold mine reachable*", mines)
row("*every player with room for a town hall*", room)
row("*no two starts under 16 cells apart*", apart)
row("*all of these*", lambda b: mines(b) and room(b) and apart(b))
table = "\n".join(lines) + "\n"
readme = open("README.md").read()
new = re.sub(r"(<!-- symmetry -->\n).*?(<!-- /symmetry -->)", lambda m: m.group(1) + table + m.group(2),
             readme, flags=re.S)
open("README.md", "w").write(new)
print(table, end="")
PY
