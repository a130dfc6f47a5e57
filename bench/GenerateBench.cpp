// Whole Generate Map runs (resolution, terrain, placement, the map file's bytes) at every map
// size, for three kinds of settings: the first-run record (open water, no players); a land share
// of 60 with the Land Attributes page's other reset amounts (buildable land 80, rivers 30, lakes
// 30, forest 40, mountains 20), four players and eight gold mines; and eight players (one human,
// seven computers) under the Mayhem preset. Each benchmark keeps one random sequence going, as
// pressing "Generate Map" again and again would. The records are those of
// scripts/bench-instructions.sh.
#include <benchmark/benchmark.h>

#include "BenchRecords.h"
#include "pipeline/GenerateMapRoad.h"

namespace {

using namespace terrivox;
using namespace terrivox::bench;

void GenerateRun(benchmark::State& state, TBenchKind kind) {
    const TMapSettings settings = BenchRecord(kind, int(state.range(0)));
    TRandom random(1);
    TSilentObserver observer;
    TFixedAnswer ignore(TUnplacedAnswer::Ignore);
    for (auto _ : state) {
        TRoadResult result = GenerateMapRoad(settings, random, kBenchOptions, observer, ignore);
        benchmark::DoNotOptimize(result);
    }
    state.counters["maps/s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_FirstRun(benchmark::State& state) { GenerateRun(state, TBenchKind::FirstRun); }
void BM_Land60(benchmark::State& state) { GenerateRun(state, TBenchKind::Land60); }
void BM_Mayhem8(benchmark::State& state) { GenerateRun(state, TBenchKind::Mayhem8); }

BENCHMARK(BM_FirstRun)->Arg(32)->Arg(64)->Arg(96)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Land60)->Arg(32)->Arg(64)->Arg(96)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mayhem8)->Arg(32)->Arg(64)->Arg(96)->Arg(128)->Unit(benchmark::kMillisecond);

}  // namespace
