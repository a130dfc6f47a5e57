// The fixed records the benchmarks run, the same as scripts/bench-instructions.sh makes with
// `terrivox config`.
#pragma once

#include "common/Records.h"
#include "generation/RunObserver.h"
#include "settings/Mayhem.h"
#include "settings/MapSettings.h"

namespace terrivox::bench {

// Both switches on; with the answer Ignore every run makes its map however placement went.
constexpr TRunOptions kBenchOptions{.ShowWarnings = true, .Compensate = true};

enum class TBenchKind { FirstRun, Land60, Mayhem8 };

inline TMapSettings BenchRecord(TBenchKind kind, int size) {
    using namespace testkit;
    TMapSettings s = FirstRunRecord();
    if (kind != TBenchKind::FirstRun)
        s = WithStartupUnits(
            WithOil(WithGold(WithLand(WithPlayers(s, 4), {60, 80, 30, 30, 40, 20}), 8, 100), 4, 100),
            5, 4);
    if (kind == TBenchKind::Mayhem8) {
        ApplyMayhemPreset(s);
        s.NumberOfPlayers = 8;
        for (int k = 5; k <= 8; ++k) s.Controller[k] = 4;
    }
    s.MapSize = size;
    return s;
}

}  // namespace terrivox::bench
