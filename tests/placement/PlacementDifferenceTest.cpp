// The placement searches against the straightforward way, kept here: PlaceNear as a spiral walk
// testing TerrainSuits and then AddUnit at every candidate (alone, and in a series that resumes
// its spirals), the gold mines' scans testing every cell for a block of land, the start at a
// mine found by testing every cell's mark. Two runs made alike, one placed each way, on random
// maps whose tiles sit on the edges of the terrain tests, must end with the same answers, unit
// records, marks, stage count and draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "common/ScriptedDriver.h"
#include "generation/GenerationRun.h"
#include "placement/GoldMines.h"
#include "placement/PlaceNear.h"
#include "placement/StartLocations.h"
#include "placement/UnitList.h"

namespace terrivox {
namespace {

bool ReferencePlaceNear(TGenerationRun& run, int32_t row, int32_t column, int32_t radius,
                        int player, int type, int size) {
    const bool aligned = IsShip(type) || IsAircraft(type);
    return WalkSpiral(row, column, radius, [&](int32_t r, int32_t q) {
        if (aligned) {
            if (r % 2 == 0) ++r;
            if (q % 2 == 0) ++q;
        }
        if (!TerrainSuits(run, r, q, type, size)) return false;
        bool placed = AddUnit(run, r, q, player - 1, type, size);
        if (type == kTypeHumanStart) placed = AddUnit(run, r, q, player - 1, kTypePeasant, 1);
        if (type == kTypeOrcStart) placed = AddUnit(run, r, q, player - 1, kTypePeon, 1);
        run.Settings.StageCount = placed ? 1 : 0;
        return placed;
    });
}

bool ReferenceTryMine(TGenerationRun& run, int r, int q) {
    const uint16_t land = LandClass(run);
    for (int rr = r; rr < r + 3; ++rr)
        for (int qq = q; qq < q + 3; ++qq)
            if (!run.OnMap(rr, qq) || run.Tile(rr, qq) != land) return false;
    const bool placed = AddUnit(run, r, q, kOwnerNeutral, kTypeGoldMine, 3);
    run.Settings.StageCount = placed ? 1 : 0;
    return placed;
}

void ReferencePlaceGoldMines(TGenerationRun& run) {
    const int w = run.W();
    for (int n = 0; n < run.Settings.ResGoldMine; ++n) {
        const int r = run.Random.RandInt(w - 3) + 1;
        const int q = run.Random.RandInt(w - 3) + 1;
        if (ReferenceTryMine(run, r, q)) continue;
        const int r1 = run.Random.RandInt(w - 3) + 1;
        const int r2 = run.Random.RandInt(w - 3) + 1;
        const int q1 = run.Random.RandInt(w - 3) + 1;
        const int q2 = run.Random.RandInt(w - 3) + 1;
        auto search = [&] {
            for (int rr = std::min(r1, r2); rr <= std::max(r1, r2); ++rr)
                for (int qq = std::min(q1, q2); qq <= std::max(q1, q2); ++qq)
                    if (ReferenceTryMine(run, rr, qq)) return;
            for (int rr = r; rr <= w - 2; ++rr)
                for (int qq = q; qq <= w - 2; ++qq)
                    if (ReferenceTryMine(run, rr, qq)) return;
            for (int rr = r; rr >= 1; --rr)
                for (int qq = q; qq >= 1; --qq)
                    if (ReferenceTryMine(run, rr, qq)) return;
        };
        search();
    }
}

bool ReferencePlaceStartsAtMines(TGenerationRun& run) {
    const int w = run.W();
    for (int k = 1; k <= kPlayers; ++k) {
        if (!IsPresent(run, k)) continue;
        const int r0 = run.Random.RandInt(w - 1) + 1;
        int mr = 0, mc = 0;
        auto scanRows = [&](int from, int to) {
            for (int r = from; r <= to; ++r)
                for (int q = 1; q <= w; ++q)
                    if (run.Mark(r, q) == kTypeGoldMine &&
                        (run.MineClaim(r, q) == k || run.MineClaim(r, q) == 0)) {
                        mr = r;
                        mc = q;
                        return true;
                    }
            return false;
        };
        bool placed = false;
        if (scanRows(r0, w) || scanRows(1, r0)) {
            for (int r = mr - 2; r <= mr + 2; ++r)
                for (int q = mc - 2; q <= mc + 2; ++q)
                    if (run.OnMap(r, q) && run.Mark(r, q) == kTypeGoldMine)
                        run.MineClaim(r, q) = static_cast<uint8_t>(k);
            placed = PlaceNear(run, mr, mc, 6, k, StartType(run, k), 1);
        }
        if (!placed) run.Settings.AllPlayersPlaced = 0;
    }
    return run.Settings.AllPlayersPlaced == 1;
}

// One of two runs made alike.
struct TTwin {
    TMapSettings settings = ZeroSettings();
    TRandom random;
    testkit::TScriptedDriver driver;
    std::unique_ptr<TGenerationRun> run =
        std::make_unique<TGenerationRun>(settings, random, driver);
};

// Tiles on both sides of every range the terrain tests use, and the classes they look for.
uint16_t EdgeTile(std::mt19937& pick) {
    static constexpr uint16_t kTiles[] = {
        0x00,  0x10,  0x10,  0x29,  0x2A,  0x30,  0x48,  0x49,  0x4A,  0x50,  0x50,  0x50,
        0x50,  0x50,  0x69,  0x6A,  0x6F,  0x70,  0x80,  0x100, 0x101, 0x1FF, 0x200, 0x2FF,
        0x300, 0x3FF, 0x400, 0x4FF, 0x500, 0x6FF, 0x700, 0x7FF, 0x800, 0xFFFF};
    return kTiles[pick() % std::size(kTiles)];
}

// Both runs get the same random map: a size, the switch, tiles in patches of one kind (so that
// footprints and mine blocks fit somewhere) and a few cells already marked.
void RandomMap(std::mt19937& pick, TTwin& a, TTwin& b) {
    static constexpr int kSizes[] = {1, 5, 32, 32, 64, 96, 128};
    const int w = kSizes[pick() % std::size(kSizes)];
    const uint8_t reverse = pick() % 4 == 0;
    const uint32_t seed = pick();
    a.run->TileMap.fill(0);
    a.run->MarkMap.fill(0);
    a.settings.MapSize = w;
    a.settings.ReverseLandAndWaterProperties = reverse;
    a.settings.UnitListLength = 0;
    a.settings.StageCount = -1;
    a.random.SetSeed(seed);
    for (int r = 1; r <= w; r += 4)
        for (int q = 1; q <= w; q += 4) {
            const uint16_t patch = EdgeTile(pick);
            for (int rr = r; rr < std::min(r + 4, w + 1); ++rr)
                for (int qq = q; qq < std::min(q + 4, w + 1); ++qq)
                    a.run->Tile(rr, qq) = pick() % 8 == 0 ? EdgeTile(pick) : patch;
        }
    static constexpr uint8_t kMarks[] = {1, kTypeGoldMine, kTypeHumanStart, kTypeOrcStart, 255};
    const int marks = w > 0 ? int(pick() % 30) : 0;
    for (int m = 0; m < marks; ++m)
        a.run->Mark(int(pick() % w) + 1, int(pick() % w) + 1) = kMarks[pick() % std::size(kMarks)];
    b.settings = a.settings;
    b.random.SetSeed(seed);
    b.run->TileMap = a.run->TileMap;
    b.run->MarkMap = a.run->MarkMap;
    b.run->MineClaimMap = a.run->MineClaimMap;
    b.run->Players = a.run->Players;
}

void ExpectAlike(TTwin& a, TTwin& b) {
    ASSERT_EQ(a.settings.UnitListLength, b.settings.UnitListLength);
    EXPECT_TRUE(a.run->UnitList == b.run->UnitList);
    EXPECT_TRUE(a.run->MarkMap == b.run->MarkMap);
    EXPECT_TRUE(a.run->MineClaimMap == b.run->MineClaimMap);
    EXPECT_EQ(a.settings.StageCount, b.settings.StageCount);
    EXPECT_EQ(a.settings.AllPlayersPlaced, b.settings.AllPlayersPlaced);
    EXPECT_EQ(a.random.Seed(), b.random.Seed());
    for (int k = 1; k <= kPlayers; ++k) {
        EXPECT_EQ(a.run->StartLocations[k].row, b.run->StartLocations[k].row) << k;
        EXPECT_EQ(a.run->StartLocations[k].col, b.run->StartLocations[k].col) << k;
    }
}

TEST(PlacementDifference, PlaceNearTakesTheStraightforwardCandidate) {
    // Land units, ships, aircraft, both start locations, the footman (marked 255) and critters.
    static constexpr int kTypes[] = {0,  1,  2,  3,  58, 59, 74, 75, 26, 30, 33,
                                     38, 39, 40, 43, 94, 95, 57, 92, 25, 44};
    std::mt19937 pick(7041u);
    TTwin a, b;
    int placed = 0, calls = 0;
    for (int map = 0; map < 150; ++map) {
        RandomMap(pick, a, b);
        const int w = a.settings.MapSize;
        for (int unit = 0; unit < 60; ++unit) {
            const int type = kTypes[pick() % std::size(kTypes)];
            const int size = pick() % 10 == 0 ? int(pick() % 7) - 1 : int(pick() % 4) + 1;
            const int radius = int(pick() % 16) - 1;
            const int player = int(pick() % kPlayers) + 1;
            const int32_t row = int32_t(pick() % uint32_t(w + 8)) - 3;
            const int32_t column = int32_t(pick() % uint32_t(w + 8)) - 3;
            const bool got = PlaceNear(*a.run, row, column, radius, player, type, size);
            ASSERT_EQ(got, ReferencePlaceNear(*b.run, row, column, radius, player, type, size))
                << "map " << map << " unit " << unit << " type " << type << " size " << size
                << " radius " << radius << " at " << row << "," << column;
            placed += got;
            ++calls;
        }
        ExpectAlike(a, b);
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GT(placed, calls / 5);
    EXPECT_LT(placed, calls * 4 / 5);
}

TEST(PlacementDifference, ResumedSeriesTakeTheStraightforwardCandidates) {
    // Many units around a few centres, as the startup units go down, one run resuming its
    // spirals and the other walking each from its start; StageCount is set before every call,
    // so that a search which leaves it alone is told from one which clears it.
    static constexpr int kTypes[] = {0, 2, 58, 60, 74, 26, 30, 40, 94, 95};
    std::mt19937 pick(5151u);
    TTwin a, b;
    int placed = 0, calls = 0;
    for (int map = 0; map < 150; ++map) {
        RandomMap(pick, a, b);
        const int w = a.settings.MapSize;
        TNearResume resume;
        int32_t centres[3][2];
        for (auto& centre : centres) {
            centre[0] = int32_t(pick() % uint32_t(w + 4)) - 1;
            centre[1] = int32_t(pick() % uint32_t(w + 4)) - 1;
        }
        for (int unit = 0; unit < 120; ++unit) {
            const int32_t* centre = centres[pick() % 3];
            const int type = kTypes[pick() % std::size(kTypes)];
            const int size = int(pick() % 4) + 1;
            const int radius = int(pick() % 5) * 3;  // 0, 3, 6, 9 and 12, so that they repeat
            const int player = int(pick() % kPlayers) + 1;
            a.settings.StageCount = b.settings.StageCount = 7;
            const bool got =
                PlaceNear(*a.run, centre[0], centre[1], radius, player, type, size, &resume);
            ASSERT_EQ(got,
                      ReferencePlaceNear(*b.run, centre[0], centre[1], radius, player, type, size))
                << "map " << map << " unit " << unit;
            ASSERT_EQ(a.settings.StageCount, b.settings.StageCount)
                << "map " << map << " unit " << unit;
            placed += got;
            ++calls;
        }
        ExpectAlike(a, b);
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GT(placed, calls / 5);
    EXPECT_LT(placed, calls * 4 / 5);
}

TEST(PlacementDifference, GoldMinesTakeTheStraightforwardBlocks) {
    std::mt19937 pick(1207u);
    TTwin a, b;
    for (int map = 0; map < 300; ++map) {
        RandomMap(pick, a, b);
        // On a map under 4 wide the draws' range wraps and the scans run for billions of rows.
        if (a.settings.MapSize < 4) continue;
        a.settings.ResGoldMine = b.settings.ResGoldMine = int8_t(pick() % 40 - 4);
        PlaceGoldMines(*a.run);
        ReferencePlaceGoldMines(*b.run);
        ExpectAlike(a, b);
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "map " << map << " W " << a.settings.MapSize;
            return;
        }
    }
}

TEST(PlacementDifference, StartsAtMinesClaimTheStraightforwardMine) {
    std::mt19937 pick(3313u);
    TTwin a, b;
    for (int map = 0; map < 200; ++map) {
        RandomMap(pick, a, b);
        if (a.settings.MapSize < 32) continue;  // the mines' draws want room
        a.settings.ResGoldMine = b.settings.ResGoldMine = int8_t(pick() % 12);
        PlaceGoldMines(*a.run);
        PlaceGoldMines(*b.run);
        const int players = int(pick() % kPlayers) + 1;
        for (int k = 1; k <= kPlayers; ++k) {
            a.run->Players.GenController[k] = k <= players ? ControllerComputer : ControllerNone;
            a.run->Players.GenRace[k] = uint8_t(pick() % 2);
        }
        if (pick() % 3 == 0) a.run->MineClaim(int(pick() % 32) + 1, int(pick() % 32) + 1) = 3;
        b.run->Players = a.run->Players;
        b.run->MineClaimMap = a.run->MineClaimMap;
        a.settings.AllPlayersPlaced = b.settings.AllPlayersPlaced = 1;
        EXPECT_EQ(PlaceStartsAtMines(*a.run), ReferencePlaceStartsAtMines(*b.run)) << map;
        ExpectAlike(a, b);
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "map " << map << " W " << a.settings.MapSize;
            return;
        }
    }
}

}  // namespace
}  // namespace terrivox
