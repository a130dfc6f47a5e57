// A run on a small hand-made map for the brush, movement map and decoration tests: zeroed
// settings, a seeded generator and a driver that records nothing.
#pragma once

#include <memory>
#include <string>

#include "generation/GenerationRun.h"

namespace terrivox::brushtest {

class TQuietDriver : public TRunDriver {
public:
    void SetProgress(int) override {}
    void SetCaption(const std::string&) override {}
    TUnplacedAnswer AskUnplacedPlayers(const std::string&) override { return TUnplacedAnswer::Abort; }
    void ShowInformation(const std::string&) override {}
    bool ShowWarnings() const override { return false; }
    bool Compensate() const override { return false; }
};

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
