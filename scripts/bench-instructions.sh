#!/usr/bin/env bash
# Instructions per map for a few fixed records, counted by callgrind: unlike a clock, the count
# holds on a shared, busy machine. Each record makes `--count` maps in one random sequence from a
# fixed seed; only the time inside the Generate Map road is counted (not start-up, loading the
# record, saving the file or the summary), and the total is divided by the number of maps. A
# second run of the same maps counts the balance report alone (what the summary, the gallery and
# every candidate of --fairest-of pay for it). Unplaced players are answered with Ignore, so
# every map is made.
#   scripts/bench-instructions.sh [path/to/terrivox] [count]
#       (default: a release build in build/release, made here; 20 maps a record)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
tool="${1:-}"
count="${2:-20}"

if ! command -v valgrind >/dev/null 2>&1; then
  echo "bench-instructions: valgrind is not installed" \
       "(TERRIVOX_OPTIONAL=1 scripts/deps.sh, or apt-get install valgrind)" >&2
  exit 1
fi
if [ -z "$tool" ]; then
  # What the build needs, as ./run.sh installs it.
  bash "$here/scripts/deps.sh"
  cmake -S "$here" -B "$here/build/release" -DCMAKE_BUILD_TYPE=Release -DTERRIVOX_TESTS=OFF \
      >/dev/null
  cmake --build "$here/build/release" -j 6 --target terrivox >/dev/null
  tool="$(find "$here/build/release" -name terrivox -type f -perm -u+x | head -n 1)"
fi
tool="$(cd "$(dirname "$tool")" && pwd)/$(basename "$tool")"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

# The records: the first-run settings; a 128 by 128 land-60 map for four players (one human,
# three computers) with the Land Attributes page's other reset amounts; and eight players (one
# human, seven computers) under the Mayhem preset, its size then fixed at 128.
"$tool" config defaults -o first-run.vxp >/dev/null
cp first-run.vxp land-60.vxp
"$tool" config set land-60.vxp MapSize=128 NumberOfPlayers=4 HumanControlled=1 \
    'Controller[3]=4' 'Controller[4]=4' \
    LandWater=60 BuildableLand=80 Rivers=30 Lakes=30 Forest=40 Mountains=20 \
    ResGoldMine=8 ResOilPat=4 ResGoldAmt=100 ResOilAmt=100 \
    'Diff[1]=5' 'Diff[2]=5' 'Diff[3]=5' 'Diff[4]=5' >/dev/null
cp land-60.vxp mayhem-8.vxp
"$tool" config mayhem mayhem-8.vxp >/dev/null
"$tool" config set mayhem-8.vxp MapSize=128 NumberOfPlayers=8 \
    'Controller[5]=4' 'Controller[6]=4' 'Controller[7]=4' 'Controller[8]=4' >/dev/null

# Then the same records in symmetric layouts (a symmetric map may cost at most 1.5 times a plain
# one), each with its share of the plain map's count.
printf '%-32s %8s %16s %16s %8s\n' record maps instructions/map report/map ratio
declare -A plain
for run in first-run land-60 mayhem-8 land-60:mirror land-60:quarter-turn land-60:eightfold \
           mayhem-8:eightfold; do
  record="${run%%:*}"
  symmetry=none
  [ "$run" != "$record" ] && symmetry="${run#*:}"
  valgrind --tool=callgrind --callgrind-out-file="$record-$symmetry.out" \
      --toggle-collect='terrivox::GenerateMapRoad*' \
      "$tool" generate --config "$record.vxp" --seed 1 --count "$count" --quiet \
      --warnings --on-unplaced ignore --symmetry "$symmetry" --output "$record.pud" \
      >/dev/null 2>"$record.log" || {
    cat "$record.log" >&2
    exit 1
  }
  total="$(sed -n 's/^summary: *//p' "$record-$symmetry.out")"
  perMap=$((total / count))
  if [ "$symmetry" != none ]; then
    printf '%-32s %8d %16d %16s %8s\n' "$record --symmetry $symmetry" "$count" "$perMap" "" \
        "$(awk -v a="$perMap" -v b="${plain[$record]}" 'BEGIN { printf "%.2f", a / b }')"
    continue
  fi
  plain[$record]=$perMap
  # Without --quiet every map's summary makes its report.
  valgrind --tool=callgrind --callgrind-out-file="$record.report.out" \
      --toggle-collect='terrivox::BalanceReport*' \
      "$tool" generate --config "$record.vxp" --seed 1 --count "$count" \
      --warnings --on-unplaced ignore --output "$record.pud" >/dev/null 2>"$record.log" || {
    cat "$record.log" >&2
    exit 1
  }
  report="$(sed -n 's/^summary: *//p' "$record.report.out")"
  printf '%-32s %8d %16d %16d\n' "$record" "$count" "$perMap" $((report / count))
done
