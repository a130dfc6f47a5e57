// Whole Generate Map runs (resolution, terrain, placement, map file) at every map size, for
// three kinds of settings: the first-run record (open water, no players); a land share of 60
// with the Land Attributes page's other reset amounts (buildable land 80, rivers 30, lakes 30,
// forest 40, mountains 20), four players and eight gold mines; and Mayhem over those. Each benchmark keeps one random sequence going, as pressing
// "Generate Map" again and again would.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "pipeline/GenerateMapRoad.h"
#include "settings/Defaults.h"
#include "settings/Mayhem.h"

namespace {

using namespace terrivox;

enum class Kind { FirstRun, Land60, Mayhem };

TMapSettings Settings(Kind kind, int size) {
    TMapSettings s = ZeroSettings();
    ApplyFirstRunDefaults(s);
    if (kind != Kind::FirstRun) {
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
        s.ResOilPat = 4;
        s.ResGoldAmt = 100;
        s.ResOilAmt = 100;
        for (int k = 1; k <= 4; ++k) s.Diff[k] = 5;
    }
    if (kind == Kind::Mayhem) ApplyMayhemPreset(s);
    s.MapSize = size;
    return s;
}

void GenerateRun(benchmark::State& state, Kind kind) {
    TMapSettings settings = Settings(kind, int(state.range(0)));
    TRandom random(1);
    TSilentObserver observer;
    TFixedAnswer ignore(TUnplacedAnswer::Ignore);
    const TRunOptions options{.ShowWarnings = true, .Compensate = true};
    for (auto _ : state) {
        TRoadResult result = GenerateMapRoad(settings, random, options, observer, ignore);
        benchmark::DoNotOptimize(result);
    }
}

void BM_FirstRun(benchmark::State& state) { GenerateRun(state, Kind::FirstRun); }
void BM_Land60(benchmark::State& state) { GenerateRun(state, Kind::Land60); }
void BM_Mayhem(benchmark::State& state) { GenerateRun(state, Kind::Mayhem); }

BENCHMARK(BM_FirstRun)->Arg(32)->Arg(64)->Arg(96)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Land60)->Arg(32)->Arg(64)->Arg(96)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mayhem)->Arg(32)->Arg(64)->Arg(96)->Arg(128)->Unit(benchmark::kMillisecond);

}  // namespace
