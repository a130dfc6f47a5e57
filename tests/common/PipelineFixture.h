// Whole-run helpers for the pipeline tests: the scripted driver with the switches on, and a run
// on a record of our own making.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "generation/GenerationRun.h"
#include "common/ScriptedDriver.h"
#include "settings/MapSettings.h"
#include "settings/Random.h"

namespace terrivox::pipelinetest {

// The scripted driver with both switches on, as the first-run record has them.
struct TRecordingDriver : testkit::TScriptedDriver {
    TRecordingDriver() { Options = {.ShowWarnings = true, .Compensate = true}; }
};

// A zero record with the given size: no players, no features, nothing Random.
inline TMapSettings PlainRecord(int mapSize, int landWater) {
    TMapSettings s = ZeroSettings();
    s.MapSize = mapSize;
    s.LandWater = int8_t(landWater);
    s.MapDesc.assign("test");
    for (int k = 1; k <= kPlayers; ++k) s.Controller[k] = ControllerNone;
    return s;
}

// A run of its own on a record and a seed, for the stage tests.
struct TStageRun {
    TStageRun(const TMapSettings& record, uint32_t seed) : settings(record), random(seed) {
        run = std::make_unique<TGenerationRun>(settings, random, driver);
    }
    int Count(uint16_t v) const {
        int n = 0;
        for (int r = 1; r <= settings.MapSize; ++r)
            for (int q = 1; q <= settings.MapSize; ++q) n += run->Tile(r, q) == v;
        return n;
    }
    void Fill(uint16_t v) {
        for (int r = 1; r <= settings.MapSize; ++r)
            for (int q = 1; q <= settings.MapSize; ++q) run->Tile(r, q) = v;
    }
    TMapSettings settings;
    TRandom random;
    TRecordingDriver driver;
    std::unique_ptr<TGenerationRun> run;
};

}  // namespace terrivox::pipelinetest
