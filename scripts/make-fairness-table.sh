#!/usr/bin/env bash
# Remakes the README's fairness table: for the example map's settings, how often each verdict
# (and each of the two measures players ask about most) occurs over 100 plain maps and over 100
# maps that are each the fairest of 20, and rewrites the table between the "fairness" markers.
#   scripts/make-fairness-table.sh [path/to/terrivox]      (default: build/release/terrivox)
set -euo pipefail
cd "$(dirname "$0")/.."
tool=$(realpath "${1:-build/release/terrivox}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The example map of run.sh and the preview gallery: 128 by 128 Forest, four players.
"$tool" config defaults -o "$work/c.vxp" >/dev/null
"$tool" config set "$work/c.vxp" NumberOfPlayers=4 HumanControlled=1 Controller[3]=4 Controller[4]=4 \
  Race[2]=1 Race[4]=1 LandWater=60 BuildableLand=80 Rivers=20 Lakes=10 Forest=30 Mountains=20 \
  ResGoldMine=8 ResOilPat=4 ResGoldAmt=100 ResOilAmt=100 Diff[1]=5 Diff[2]=5 Diff[3]=5 Diff[4]=5 >/dev/null

mkdir "$work/plain" "$work/fair"
"$tool" generate --config "$work/c.vxp" --seed 1 --count 100 --output "$work/plain/m.pud" \
  --on-unplaced ignore --quiet >/dev/null
"$tool" generate --config "$work/c.vxp" --seed 1 --count 100 --fairest-of 20 \
  --output "$work/fair/m.pud" --on-unplaced ignore --quiet >/dev/null
for kind in plain fair; do
  for map in "$work/$kind"/*.pud; do "$tool" info --json "$map"; done > "$work/$kind.json"
done

python3 - "$work/plain.json" "$work/fair.json" <<'PY'
import json, re, sys
def load(path):
    return [json.loads(line)["balance"] for line in open(path)]
plain, fair = load(sys.argv[1]), load(sys.argv[2])
def verdict(b):
    return b["verdict"].split(":")[0]
order = ["Fair", "Somewhat uneven", "Unfair", "Every start cut off", "Even but poor",
         "Nothing to compare", "Nothing to judge"]
seen = {verdict(b) for b in plain + fair}
rows = [v for v in order if v in seen] + sorted(seen - set(order))
lines = ["| Verdict | 100 plain maps | 100 fairest of 20 |", "|---|---|---|"]
for v in rows:
    lines.append(f"| {v} | {sum(verdict(b) == v for b in plain)} | {sum(verdict(b) == v for b in fair)} |")
def count(maps, test):
    return sum(1 for b in maps if test(b))
room = lambda b: b["score"]["allTownHallSites"]
apart = lambda b: b["smallestStartDistance"] is not None and b["smallestStartDistance"] >= 8
lines.append(f"| *every player with room for a town hall* | {count(plain, room)} | {count(fair, room)} |")
lines.append(f"| *no two starts under 8 cells apart* | {count(plain, apart)} | {count(fair, apart)} |")
table = "\n".join(lines) + "\n"
readme = open("README.md").read()
new = re.sub(r"(<!-- fairness -->\n).*?(<!-- /fairness -->)", lambda m: m.group(1) + table + m.group(2),
             readme, flags=re.S)
open("README.md", "w").write(new)
print(table, end="")
PY
