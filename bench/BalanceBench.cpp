// The balance report of one finished map, as the fairest-of-N search makes it for every
// candidate: it should cost well under the run that made the map. The map is the land-60,
// four-player record of the generation benchmark at each size (with its startup units and oil).
#include <benchmark/benchmark.h>

#include "pipeline/GenerateMapRoad.h"
#include "report/Balance.h"
#include "BenchRecords.h"

namespace {

using namespace terrivox;

TMapModel FourPlayerMap(int size) {
    TMapSettings s = bench::BenchRecord(bench::TBenchKind::Land60, size);
    TRandom random(1);
    TSilentObserver observer;
    TFixedAnswer ignore(TUnplacedAnswer::Ignore);
    return GenerateMapRoad(s, random, bench::kBenchOptions, observer, ignore).Map;
}

void BM_BalanceReport(benchmark::State& state) {
    const TMapModel map = FourPlayerMap(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(BalanceReport(map, 4));
}

}  // namespace

BENCHMARK(BM_BalanceReport)->Arg(32)->Arg(64)->Arg(96)->Arg(128)->Unit(benchmark::kMicrosecond);
