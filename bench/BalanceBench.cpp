// The balance report of one finished map, as the fairest-of-N search makes it for every
// candidate: it should cost well under the run that made the map. The map is the land-60,
// four-player record of the generation benchmark at each size.
#include <benchmark/benchmark.h>

#include "pipeline/GenerateMapRoad.h"
#include "report/Balance.h"
#include "settings/Defaults.h"

namespace {

using namespace terrivox;

TMapModel FourPlayerMap(int size) {
    TMapSettings s = ZeroSettings();
    ApplyFirstRunDefaults(s);
    s.MapSize = size;
    s.NumberOfPlayers = 4;
    s.HumanControlled = 1;
    s.Controller[3] = 4;
    s.Controller[4] = 4;
    s.LandWater = 60;
    s.BuildableLand = 80;
    s.Rivers = 30;
    s.Lakes = 30;
    s.Forest = 40;
    s.Mountains = 20;
    s.ResGoldMine = 8;
    s.ResGoldAmt = 100;
    TRandom random(1);
    TSilentObserver observer;
    TFixedAnswer ignore(TUnplacedAnswer::Ignore);
    return GenerateMapRoad(s, random, {.ShowWarnings = true, .Compensate = true}, observer, ignore)
        .Map;
}

void BM_BalanceReport(benchmark::State& state) {
    const TMapModel map = FourPlayerMap(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(BalanceReport(map, 4));
}

}  // namespace

BENCHMARK(BM_BalanceReport)->Arg(32)->Arg(64)->Arg(96)->Arg(128)->Unit(benchmark::kMicrosecond);
