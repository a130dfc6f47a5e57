// Rivers, lakes, mountain ranges and the end rule of the stage loops.
#include <gtest/gtest.h>

#include "common/PipelineFixture.h"
#include "generation/PaintBlob.h"
#include "generation/Rivers.h"
#include "generation/StageLoop.h"
#include "generation/TerrainStages.h"

namespace terrivox {
namespace {

using pipelinetest::PlainRecord;
using pipelinetest::TStageRun;

// Hands a stage a map of raw land, class 1, so any water, class 0, found afterwards was cut by
// that stage.
TStageRun LandRun(int w, uint32_t seed) {
    TStageRun t(PlainRecord(w, 100), seed);
    t.Fill(1);
    return t;
}

struct TRiverCase {
    int rivers;
    int multiple;
    int expectedRivers;
};

// Each river makes two draws to start and four per step.
TEST(CarveRivers, MakesRiversDiv5RiversWhenMultipleAndOneOtherwise) {
    // With multiple set the count is Rivers / 5 in whole numbers: 4 gives none, 5 gives one, 100
    // gives twenty. Without it, 1 and 100 both give a single river.
    const TRiverCase cases[] = {{4, 1, 0},    {0, 1, 0}, {5, 1, 1},
                                {100, 1, 20}, {1, 0, 1}, {100, 0, 1}};
    for (const TRiverCase& c : cases) {
        TStageRun t = LandRun(32, 77);
        t.settings.Rivers = int8_t(c.rivers);
        t.settings.MultipleRivers = uint8_t(c.multiple);
        EXPECT_EQ(CarveRivers(*t.run), 1);
        // The draw count tells how many rivers were made, which the finished map cannot show where
        // rivers cross. Twenty rivers on this map make 20 * (2 + 64) = 1320 draws.
        EXPECT_EQ(t.random.Draws(), uint64_t(c.expectedRivers) * (2 + 2 * 32))
            << "Rivers " << c.rivers << " multiple " << c.multiple;
        if (c.expectedRivers == 0)
            EXPECT_EQ(t.Count(1), 32 * 32);
        else
            EXPECT_GT(t.Count(0), 0);
    }
}

// A second generator with the same seed replays the draws that CarveRivers is about to make, so
// the place and width of the first band can be worked out independently. The twin must draw in the
// same order and with the same limits, or all values after the first difference are wrong.
TEST(CarveRivers, SingleRiverOfTwentyOn128StartsTwelveCellsWide) {
    for (uint32_t seed : {1u, 2u, 3u, 99u}) {
        TStageRun t = LandRun(128, seed);
        t.settings.Rivers = 20;
        TRandom twin(seed);
        int pos = twin.RandInt(118) + 5;
        bool westToEast = twin.RandInt(100) > 50;
        int d = twin.RandInt(4);
        // A draw of 1 shifts the start up by one and 2 shifts it down; other values leave it.
        pos += d == 1 ? 1 : d == 2 ? -1 : 0;
        int e = twin.RandInt(8);
        // The base width of 12 becomes 13 when e is 1 and 11 when e is 5.
        int width = 12 + (e == 1) - (e == 5);
        CarveRivers(*t.run);
        // The first step is row 1 (north to south) or column 1 (west to east).
        int water = 0;
        for (int j = 1; j <= 128; ++j) {
            uint16_t v = westToEast ? t.run->Tile(j, 1) : t.run->Tile(1, j);
            // Both ends belong to the band, so pos 40 with width 12 covers 40 to 52, which is 13
            // cells.
            bool inBand = j >= pos && j <= pos + width;
            EXPECT_EQ(v == 0, inBand) << "seed " << seed << " index " << j;
            water += v == 0;
        }
        // Fewer cells than this would mean that part of the band lay beyond the map edge.
        EXPECT_EQ(water, width + 1);
    }
}

TEST(CarveRivers, CutsWaterIntoAnyTerrainAndStaysOnTheMap) {
    TStageRun t(PlainRecord(64, 50), 5);
    t.Fill(0);
    // These settings make 100 / 5 = 20 rivers. The map is already all water, so the full count at
    // the end shows that they wrote no other class into it.
    t.settings.Rivers = 100;
    t.settings.MultipleRivers = 1;
    EXPECT_EQ(CarveRivers(*t.run), 1);
    EXPECT_EQ(t.Count(0), 64 * 64);
}

TStageRun CoastRun(int w, uint32_t seed) {
    TStageRun t(PlainRecord(w, 60), seed);
    t.Fill(0x30);
    return t;
}

// The return value is the total of mountain cells on the map, not the number newly raised. The
// draws depend on the width alone: 4 + 2 * 64 = 132.
TEST(RaiseRange, ReturnsTheFullCountOfMountains) {
    TStageRun t = CoastRun(64, 8);
    t.run->Tile(3, 3) = 0x80;  // an old mountain cell counts as well
    int32_t n = RaiseRange(*t.run);
    EXPECT_EQ(n, t.Count(0x80));
    EXPECT_EQ(t.random.Draws(), uint64_t(4 + 2 * 64));
}

TEST(RaiseRange, NeverRaisesMountainsBesideAnotherClass) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        TStageRun t = CoastRun(32, seed);
        for (int r = 1; r <= 32; ++r) t.run->Tile(r, 16) = 0x10;
        // The boundary row goes in after the water column, so it owns the crossing cell, and the
        // coast is left in four separate quarters. Twenty seeds give the ranges many chances to
        // meet these lines.
        for (int q = 1; q <= 32; ++q) t.run->Tile(16, q) = 0x230;
        RaiseRange(*t.run);
        for (int r = 1; r <= 32; ++r)
            for (int q = 1; q <= 32; ++q) {
                if (t.run->Tile(r, q) != 0x80) continue;
                EXPECT_TRUE(NeighboursAllow(*t.run, r, q, 0x30, 0x80)) << r << "," << q;
            }
    }
}

TEST(RaiseRange, LeavesSecretPassesOnlyWhenEnabled) {
    int marked = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        for (int enabled : {0, 1}) {
            TStageRun t = CoastRun(64, seed);
            t.settings.EnableSecretMountainPasses = uint8_t(enabled);
            TRandom twin(seed);
            // The pass row is the first draw of RaiseRange, so the twin needs just this one. A
            // draw of 10 puts it at row 11, and marks may then lie in rows 11 to 13.
            int passRow = twin.RandInt(64 - 5) + 1;
            RaiseRange(*t.run);
            for (int r = 1; r <= 64; ++r)
                for (int q = 1; q <= 64; ++q) {
                    if (t.run->Mark(r, q) == 0) continue;
                    ++marked;
                    ASSERT_TRUE(enabled) << "a mark without secret passes, seed " << seed;
                    EXPECT_GE(r, passRow);
                    EXPECT_LE(r, passRow + 2);
                    // A mark may sit on a mountain or directly left or right of one. The tests on
                    // q keep the lookup inside the map at its first and last columns.
                    bool besideMountain = t.run->Tile(r, q) == 0x80 ||
                                          (q > 1 && t.run->Tile(r, q - 1) == 0x80) ||
                                          (q < 64 && t.run->Tile(r, q + 1) == 0x80);
                    EXPECT_TRUE(besideMountain) << r << "," << q;
                }
        }
    }
    // Without this check the test would also pass if no seed ever left a mark.
    EXPECT_GT(marked, 0) << "no range crossed its pass band in 30 seeds";
}

// The share is 10 * 40 = 400 cells, while 63 rows of water already hold 4032. One lake is still
// dug, so the lake loop checks its end after a lake and not before the first.
TEST(LakeLoop, TriesExactlyOneLakeOnAMapAlreadyWetterThanTheShare) {
    TStageRun t(PlainRecord(64, 50), 21);
    t.Fill(0);
    for (int q = 1; q <= 64; ++q) t.run->Tile(10, q) = 1;
    t.settings.Lakes = 10;
    t.settings.OnePercent = 64 * 64 / 100;
    t.settings.StageCount = 0;
    TRandom twin(21);
    // These two draws matter here just for their place in the sequence; the third is the size,
    // with a floor of 5. Size 5 gives six blob rows and 3 + 12 = 15 draws.
    twin.RandInt(65);
    twin.RandInt(65);
    int size = twin.RandInt(10);
    if (size < 5) size = 5;
    DigLakes(*t.run);
    // Three draws of the loop, then two per blob row.
    EXPECT_EQ(t.random.Draws(), uint64_t(3 + 2 * (size + 1)));
}

TEST(LakeLoop, DigsUpToTheShareWhateverTheCountHeldBefore) {
    TStageRun t = LandRun(64, 4);
    t.settings.Lakes = 30;
    t.settings.OnePercent = 64 * 64 / 100;
    t.settings.StageCount = 5000;  // what an island mass without rivers would leave
    DigLakes(*t.run);
    // The target is 30 * 40 = 1200 cells, which the old count of 5000 would already pass. The last
    // lake may overshoot, hence no exact number.
    EXPECT_GE(t.Count(0), 30 * 40);
}

TEST(MountainLoop, ATargetOfZeroPaintsNothing) {
    // The target is zero in two ways: no mountains asked for, or buildable land claiming all the
    // room. No draw may be made, so this loop has to check its target before the first range.
    for (auto [mountains, buildable] : {std::pair{0, 0}, std::pair{50, 100}}) {
        TStageRun t = CoastRun(32, 3);
        t.settings.Mountains = int8_t(mountains);
        t.settings.BuildableLand = int8_t(buildable);
        RaiseMountains(*t.run);
        EXPECT_EQ(t.Count(0x80), 0);
        EXPECT_EQ(t.random.Draws(), 0u);
    }
}

TEST(MountainLoop, ReachesItsShareOfTheFreeRoom) {
    TStageRun t = CoastRun(64, 9);
    t.settings.Mountains = 30;
    t.settings.BuildableLand = 50;
    RaiseMountains(*t.run);
    const int room = 64 * 64;
    // Half of the 4096 cells go to buildable land, and 30 percent of the other 2048 is 614 after
    // rounding down. The last range may go beyond that.
    EXPECT_GE(t.Count(0x80), (room - room * 50 / 100) * 30 / 100);
    EXPECT_EQ(t.settings.StageCount, t.Count(0x80));
}

TEST(BuildableLandLoop, ATargetOfZeroOrOnePaintsNothing) {
    for (int share : {0, 1}) {
        // A 12 by 12 coast block in water: its inner 10 by 10 cells are the room.
        TStageRun t(PlainRecord(32, 60), 6);
        t.Fill(0x10);
        for (int r = 5; r <= 16; ++r)
            for (int q = 5; q <= 16; ++q) t.run->Tile(r, q) = 0x30;
        // With exactly 100 cells of room, a share of 1 is a target of one cell, which the starting
        // count of 1 already meets.
        ASSERT_EQ(CountSurrounded(*t.run, 0x30), 100);
        t.settings.BuildableLand = int8_t(share);
        t.settings.StageCount = 1;  // left by the coastline pass
        PaintBuildableLand(*t.run);
        EXPECT_EQ(t.Count(0x50), 0);
        EXPECT_EQ(t.random.Draws(), 0u);
    }
}

// A coast map with one boundary tile: the room measure counts the tile itself, which no painter
// can take, and its eight neighbours are blocked too, so a full share cannot be reached.
TStageRun BlockedRun(uint16_t ground, uint16_t boundary, uint32_t seed) {
    TStageRun t(PlainRecord(32, 60), seed);
    t.Fill(ground);
    t.run->Tile(1, 1) = boundary;
    return t;
}

// Each stage is asked for the full room but can fill just 1024 - 4 = 1020 cells. A loop that ended
// at its target alone would never return here.
TEST(StageLoopEnd, EveryLoopAtOneHundredPercentEndsWhenNoCellCanTakeTheClass) {
    const int free = 32 * 32 - 1 - 3;  // the corner tile and its three neighbours
    {
        TStageRun t = BlockedRun(0x30, 0x230, 1);
        t.settings.Mountains = 100;
        RaiseMountains(*t.run);
        EXPECT_EQ(t.Count(0x80), free);
    }
    {
        TStageRun t = BlockedRun(0x30, 0x230, 2);
        t.settings.BuildableLand = 100;
        t.settings.StageCount = 1;
        PaintBuildableLand(*t.run);
        EXPECT_EQ(t.Count(0x50), free);
    }
    {
        TStageRun t = BlockedRun(0x50, 0x500, 3);
        t.settings.Forest = 100;
        PaintForest(*t.run);
        EXPECT_EQ(t.Count(0x70), free);
    }
}

TEST(StageLoopEnd, MakesNoPainterCallOnceNothingCanChange) {
    // Every coast cell touches the water row: nothing can take mountains.
    TStageRun t(PlainRecord(32, 60), 4);
    t.Fill(0x30);
    for (int q = 1; q <= 32; ++q) t.run->Tile(2, q) = 0x10;
    // Coast remains in rows 1 and 3, both next to the water of row 2.
    for (int r = 4; r <= 32; ++r)
        for (int q = 1; q <= 32; ++q) t.run->Tile(r, q) = 0x10;
    t.settings.StageCount = 0;
    bool called = false;
    // The callback reports 0 each time, so a loop waiting for its target of 10 would run forever.
    // It has to look for open cells before its first call.
    RunStageLoop(*t.run, 10, 0x30, 0x80, [&] {
        called = true;
        return 0;
    });
    EXPECT_FALSE(called);
}

TEST(StageLoopEnd, CountsOpenCellsByTheNeighbourRuleForCoastAndBuildableOnly) {
    TStageRun t(PlainRecord(32, 60), 4);
    t.Fill(0x30);
    t.run->Tile(10, 10) = 0x10;
    // Going from coast to mountains, the water cell and its eight neighbours are closed: 1024 - 9
    // = 1015. From raw land to water the neighbours do not matter, so just the one cell drops out.
    EXPECT_EQ(TStageLoop(*t.run, 0x30, 0x80).OpenCells(), 32 * 32 - 9);
    t.Fill(1);
    t.run->Tile(10, 10) = 0;
    EXPECT_EQ(TStageLoop(*t.run, 1, 0).OpenCells(), 32 * 32 - 1);
}

// This is the other side of the blocked maps: the loop must not give up while a cell can still
// take the class, even when only a few scattered ones are left.
TEST(StageLoopEnd, AReachableTargetIsAlwaysReached) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        TStageRun t(PlainRecord(32, 60), seed);
        t.Fill(0x30);
        t.settings.BuildableLand = 100;
        t.settings.StageCount = 1;
        PaintBuildableLand(*t.run);
        EXPECT_EQ(t.Count(0x50), 32 * 32);
    }
}

}  // namespace
}  // namespace terrivox
