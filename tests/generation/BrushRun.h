// A run on a small hand-made map for the brush, movement map and decoration tests: zeroed
// settings, a seeded generator and a driver that records nothing.
#pragma once

#include <memory>
#include <string>

#include "common/SilentDriver.h"
#include "generation/GenerationRun.h"

namespace terrivox::brushtest {

using TQuietDriver = terrivox::testkit::TSilentDriver;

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
    TQuietDriver driver;
    std::unique_ptr<TGenerationRun> run;
};

}  // namespace terrivox::brushtest
