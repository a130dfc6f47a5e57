// A run on a small map drawn as text, for the boundary passes, the land search and the region
// map: zeroed settings, a seeded generator, the scripted driver, and tiles loaded from
// rows of characters through a legend.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/ScriptedDriver.h"
#include "generation/GenerationRun.h"

namespace terrivox::tilegrid {

// Characters used by the pictures unless a test gives its own legend.
inline const std::map<char, uint16_t>& FinishedLegend() {
    static const std::map<char, uint16_t> legend = {
        {'~', 0x10},   // water
        {'.', 0x30},   // coast
        {'b', 0x50},   // buildable land
        {'T', 0x70},   // forest
        {'^', 0x80},   // mountains
        {'s', 0x221},  // water-coast boundary (shore)
        {'f', 0x7A0},  // forest boundary
        {'m', 0x4D0},  // mountain boundary
    };
    return legend;
}
inline const std::map<char, uint16_t>& RawLegend() {
    static const std::map<char, uint16_t> legend = {{'~', 0}, {'#', 1}};
    return legend;
}

struct TTileGrid {
    explicit TTileGrid(int mapSize) : random(4711) {
        settings.MapSize = mapSize;
        run = std::make_unique<TGenerationRun>(settings, random, driver);
    }

    // A square map whose size is the number of rows.
    explicit TTileGrid(const std::vector<std::string>& rows,
                       const std::map<char, uint16_t>& legend = FinishedLegend())
        : TTileGrid(int(rows.size())) {
        for (int r = 1; r <= W(); ++r) {
            EXPECT_EQ(int(rows[r - 1].size()), W()) << "row " << r;
            for (int q = 1; q <= W(); ++q) run->Tile(r, q) = legend.at(rows[r - 1].at(q - 1));
        }
    }

    // The run holds references to the members below.
    TTileGrid(const TTileGrid&) = delete;
    TTileGrid& operator=(const TTileGrid&) = delete;

    int W() const { return settings.MapSize; }

    void Fill(uint16_t v) {
        for (int r = 1; r <= W(); ++r)
            for (int q = 1; q <= W(); ++q) run->Tile(r, q) = v;
    }

    TMapSettings settings = ZeroSettings();
    TRandom random;
    testkit::TScriptedDriver driver;
    std::unique_ptr<TGenerationRun> run;
};

}  // namespace terrivox::tilegrid
