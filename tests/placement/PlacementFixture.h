// A placement run on terrain built by hand: a test fills the tile map with regions of land and
// water, sets the players, and reads back the unit list as records.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ScriptedDriver.h"
#include "generation/GenerationRun.h"
#include "placement/PlaceNear.h"
#include "placement/UnitList.h"

namespace terrivox::testkit {

struct TUnitRecord {
    int row;  // 1-based, as placement works
    int col;
    int type;
    int owner;
    int data;
};

class PlacementTest : public ::testing::Test {
protected:
    TMapSettings settings = ZeroSettings();
    TRandom random{20240611u};
    TScriptedDriver driver;
    std::unique_ptr<TGenerationRun> run;

    // Also starts a test case afresh when a table of cases calls it again.
    void SetUp() override {
        settings = ZeroSettings();
        settings.MapSize = 32;
        settings.AllPlayersPlaced = 1;
        run = std::make_unique<TGenerationRun>(settings, random, driver);
        Fill(kOpenWater);
    }

    void Fill(uint16_t tile) { FillRect(1, 1, run->W(), run->W(), tile); }
    void FillRect(int r1, int q1, int r2, int q2, uint16_t tile) {
        for (int r = r1; r <= r2; ++r)
            for (int q = q1; q <= q2; ++q) run->Tile(r, q) = tile;
    }

    // Players 1..n present, all human unless a race is given, at startup units level `level`.
    void SetPlayers(int n, int level = 1, int race = 0) {
        settings.NumberOfPlayers = static_cast<int8_t>(n);
        settings.HumanControlled = 1;
        for (int k = 1; k <= kPlayers; ++k) {
            run->Players.GenController[k] = k <= n ? ControllerComputer : ControllerNone;
            run->Players.GenDiff[k] = static_cast<uint8_t>(level);
            run->Players.GenRace[k] = static_cast<uint8_t>(race);
        }
    }

    std::vector<TUnitRecord> Records() const {
        std::vector<TUnitRecord> out;
        const uint8_t* p = run->UnitList.data();
        for (int i = 0; i < UnitCount(*run); ++i, p += kUnitRecordBytes) {
            out.push_back(
                {(p[2] | p[3] << 8) + 1, (p[0] | p[1] << 8) + 1, p[4], p[5], p[6] | p[7] << 8});
        }
        return out;
    }

    std::vector<TUnitRecord> RecordsOfType(int type) const {
        std::vector<TUnitRecord> out;
        for (const TUnitRecord& u : Records())
            if (u.type == type) out.push_back(u);
        return out;
    }

    std::vector<TUnitRecord> RecordsOfOwner(int owner) const {
        std::vector<TUnitRecord> out;
        for (const TUnitRecord& u : Records())
            if (u.owner == owner) out.push_back(u);
        return out;
    }
};

}  // namespace terrivox::testkit
