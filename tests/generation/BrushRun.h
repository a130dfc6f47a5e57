// A run on a small hand-made map for the brush, movement map and decoration tests: zeroed
// settings, a seeded generator and the scripted driver.
#pragma once

#include <memory>
#include <string>

#include "common/ScriptedDriver.h"
#include "generation/GenerationRun.h"

namespace terrivox::brushtest {

struct TBrushRun {
    explicit TBrushRun(int mapSize, uint32_t seed = 12345) : random(seed) {
        settings.MapSize = mapSize;
        run = std::make_unique<TGenerationRun>(settings, random, driver);
    }

    void Fill(uint16_t v) {
        for (int r = 1; r <= settings.MapSize; ++r)
            for (int q = 1; q <= settings.MapSize; ++q) run->Tile(r, q) = v;
    }

    int Count(uint16_t v) const {
        int n = 0;
        for (int r = 1; r <= settings.MapSize; ++r)
            for (int q = 1; q <= settings.MapSize; ++q) n += run->Tile(r, q) == v;
        return n;
    }

    TMapSettings settings = ZeroSettings();
    TRandom random;
    testkit::TScriptedDriver driver;
    std::unique_ptr<TGenerationRun> run;
};

}  // namespace terrivox::brushtest
