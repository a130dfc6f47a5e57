// Whole Generate Map runs (resolution, terrain, placement, map file) at every map size, for
// three kinds of settings: the first-run record, a land share of 60 with four players, and
// Mayhem with four players. Each benchmark keeps one random sequence going, as pressing
// "Generate Map" again and again would.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "generation/GenerateMapRoad.h"
#include "settings/Defaults.h"
#include "settings/Mayhem.h"

namespace {

using namespace terrivox;

class QuietDriver : public TRunDriver {
public:
    void SetProgress(int) override {}
    void SetCaption(const std::string&) override {}
    TUnplacedAnswer AskUnplacedPlayers(const std::string&) override { return TUnplacedAnswer::Ignore; }
    void ShowInformation(const std::string&) override {}
    bool ShowWarnings() const override { return true; }
    bool Compensate() const override { return true; }
};

enum class Kind { FirstRun, Land60, Mayhem };

TMapSettings Settings(Kind kind, int size) {
    TMapSettings s = ZeroSettings();
    ApplyFirstRunDefaults(s);
    if (kind != Kind::FirstRun) {
        s.NumberOfPlayers = 4;
        s.HumanControlled = 1;
        s.LandWater = 60;
    }
    if (kind == Kind::Mayhem) ApplyMayhemPreset(s);
    s.MapSize = size;
    return s;
}

void GenerateRun(benchmark::State& state, Kind kind) {
    TMapSettings settings = Settings(kind, int(state.range(0)));
    TRandom random(1);
    QuietDriver driver;
    auto path = std::filesystem::temp_directory_path() / ("terrivox-bench-" + std::to_string(getpid()) + ".pud");
    for (auto _ : state) {
        TRoadResult result = GenerateMapRoad(settings, random, driver, path.string());
        benchmark::DoNotOptimize(result);
    }
    std::filesystem::remove(path);
}

void BM_FirstRun(benchmark::State& state) { GenerateRun(state, Kind::FirstRun); }
void BM_Land60(benchmark::State& state) { GenerateRun(state, Kind::Land60); }
void BM_Mayhem(benchmark::State& state) { GenerateRun(state, Kind::Mayhem); }

BENCHMARK(BM_FirstRun)->Arg(32)->Arg(64)->Arg(96)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Land60)->Arg(32)->Arg(64)->Arg(96)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mayhem)->Arg(32)->Arg(64)->Arg(96)->Arg(128)->Unit(benchmark::kMillisecond);

}  // namespace
