#!/usr/bin/env bash
# Remakes the README's fairness table: for the example map's settings with four players and with
# two, how often each verdict (and each part of the score players ask about most) occurs over
# 100 plain maps and over 100 maps that are each the fairest of 20, and rewrites the table
# between the "fairness" markers.
#   scripts/make-fairness-table.sh [path/to/terrivox]      (default: build/release/terrivox)
set -euo pipefail
cd "$(dirname "$0")/.."
tool=$(realpath "${1:-build/release/terrivox}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The example map of run.sh and the preview gallery: 128 by 128 Forest, four players; and the
# same land for two (the first two of the four).
"$tool" config defaults -o "$work/4.vxp" >/dev/null
"$tool" config set "$work/4.vxp" NumberOfPlayers=4 HumanControlled=1 Controller[3]=4 Controller[4]=4 \
  Race[2]=1 Race[4]=1 LandWater=60 BuildableLand=80 Rivers=20 Lakes=10 Forest=30 Mountains=20 \
  ResGoldMine=8 ResOilPat=4 ResGoldAmt=100 ResOilAmt=100 Diff[1]=5 Diff[2]=5 Diff[3]=5 Diff[4]=5 >/dev/null
cp "$work/4.vxp" "$work/2.vxp"
"$tool" config set "$work/2.vxp" NumberOfPlayers=2 Controller[3]=3 Controller[4]=3 >/dev/null

for players in 4 2; do
  mkdir "$work/plain$players" "$work/fair$players"
  "$tool" generate --config "$work/$players.vxp" --seed 1 --count 100 \
    --output "$work/plain$players/m.pud" --on-unplaced ignore --quiet >/dev/null
  "$tool" generate --config "$work/$players.vxp" --seed 1 --count 100 --fairest-of 20 \
    --output "$work/fair$players/m.pud" --on-unplaced ignore --quiet >/dev/null
  for kind in plain fair; do
    for map in "$work/$kind$players"/*.pud; do "$tool" info --json "$map"; done \
      > "$work/$kind$players.json"
  done
done

python3 - "$work" <<'PY'
import json, re, sys
work = sys.argv[1]
def load(name):
    return [json.loads(line)["balance"] for line in open(f"{work}/{name}.json")]
columns = [load(n) for n in ("plain4", "fair4", "plain2", "fair2")]
def verdict(b):
    return b["verdict"].split(":")[0]
order = ["Fair", "Somewhat uneven", "Unfair", "Every start cut off", "Even but poor",
         "Nothing to compare", "Nothing to judge"]
seen = {verdict(b) for maps in columns for b in maps}
rows = [v for v in order if v in seen] + sorted(seen - set(order))
lines = ["| Verdict | 4 players: 100 plain | 100 fairest of 20 | 2 players: 100 plain "
         "| 100 fairest of 20 |", "|---|---|---|---|---|"]
def row(name, test):
    lines.append(f"| {name} | " + " | ".join(str(sum(1 for b in maps if test(b)))
                                           for maps in columns) + " |")
for v in rows:
    row(v, lambda b, v=v: verdict(b) == v)
score = lambda b: b["score"]
row("*every player reaching gold*", lambda b: score(b)["allMinesReachable"])
row("*every player with room for a town hall*", lambda b: score(b)["allTownHallSites"])
row("*both of these*", lambda b: score(b)["allMinesReachable"] and score(b)["allTownHallSites"])
row("*no two starts nearer than an eighth of the width*", lambda b: score(b)["startsApart"])
table = "\n".join(lines) + "\n"
readme = open("README.md").read()
new = re.sub(r"(<!-- fairness -->\n).*?(<!-- /fairness -->)", lambda m: m.group(1) + table + m.group(2),
             readme, flags=re.S)
open("README.md", "w").write(new)
print(table, end="")
PY
