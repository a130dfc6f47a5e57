// The fixed records the benchmarks run, the same as scripts/bench-instructions.sh makes with
// `terrivox config`.
#pragma once

#include "generation/RunObserver.h"
#include "settings/Defaults.h"
#include "settings/Mayhem.h"
#include "settings/MapSettings.h"

namespace terrivox::bench {

// Both switches on; with the answer Ignore every run makes its map however placement went.
constexpr TRunOptions kBenchOptions{.ShowWarnings = true, .Compensate = true};

enum class TBenchKind { FirstRun, Land60, Mayhem8 };

inline TMapSettings BenchRecord(TBenchKind kind, int size) {
    TMapSettings s = ZeroSettings();
    ApplyFirstRunDefaults(s);
    if (kind != TBenchKind::FirstRun) {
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
    if (kind == TBenchKind::Mayhem8) {
        ApplyMayhemPreset(s);
        s.NumberOfPlayers = 8;
        for (int k = 5; k <= 8; ++k) s.Controller[k] = 4;
    }
    s.MapSize = size;
    return s;
}

}  // namespace terrivox::bench
