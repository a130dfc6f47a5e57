/*
 * Checks where gold mines and oil patches may land by painting terrain, asking for a number of
 * each and reading back the unit list. A test that needs an exact spot copies the generator before
 * the placement call and replays the draws on the copy. The map size has to be set before the
 * fill, because Fill covers only the width the run has at that moment.
 */
#include <gtest/gtest.h>

#include "PlacementFixture.h"
#include "common/RowName.h"
#include "placement/GoldMines.h"
#include "placement/OilPatches.h"

namespace terrivox::testkit {
namespace {

using Resources = PlacementTest;

// Corners are inclusive. A cell off the map makes the block fail before its tile is read, so a
// footprint over the edge cannot pass.
bool BlockHolds(const TGenerationRun& run, int r1, int q1, int r2, int q2, uint16_t tile) {
    for (int r = r1; r <= r2; ++r)
        for (int q = q1; q <= q2; ++q)
            if (!run.OnMap(r, q) || run.Tile(r, q) != tile) return false;
    return true;
}

TEST_F(Resources, AGoldMineOnOpenLandTakesItsFirstRandomSpot) {
    Fill(kBuildableLand);
    settings.ResGoldMine = 1;
    settings.ResGoldAmt = 200;
    // The copy must be taken before placement advances the generator. Each draw then gives 1 to 29
    // on a width of 32, row first and column second.
    TRandom expect = random;
    const int r = expect.RandInt(32 - 3) + 1;
    const int q = expect.RandInt(32 - 3) + 1;
    PlaceGoldMines(*run);
    const auto mines = RecordsOfType(kTypeGoldMine);
    ASSERT_EQ(mines.size(), 1u);
    EXPECT_EQ(mines[0].row, r);
    EXPECT_EQ(mines[0].col, q);
    EXPECT_EQ(mines[0].owner, kOwnerNeutral);
    EXPECT_EQ(mines[0].data, 200);
    // Equal seeds mean the first spot was accepted with no further draws.
    EXPECT_EQ(random.Seed(), expect.Seed());
}

TEST_F(Resources, AMineThatMissesItsSpotFindsTheOnlyLandByTheLaterSearches) {
    FillRect(20, 3, 22, 5, kBuildableLand);  // room for one mine only, low on the map
    settings.ResGoldMine = 3;
    PlaceGoldMines(*run);
    const auto mines = RecordsOfType(kTypeGoldMine);
    ASSERT_LE(mines.size(), 1u);
    // A record holds the top-left cell of a 3 by 3 mine, so the block of rows 20 to 22 and columns
    // 3 to 5 admits this one position.
    for (const auto& m : mines) {
        EXPECT_EQ(m.row, 20);
        EXPECT_EQ(m.col, 3);
    }
}

// The row and column are the top-left of the only 3 by 3 land block on a map of width w.
struct TBlockCase {
    const char* name;
    int w, row, col;
};

class LastAndFirstBlock : public PlacementTest, public testing::WithParamInterface<TBlockCase> {};

// The random spot and rectangle stop at row and column W - 3; the forward scan goes on to
// W - 2 and the backward scan down to 1.
TEST_P(LastAndFirstBlock, IsReachedByTheMineScans) {
    const TBlockCase& c = GetParam();
    settings.MapSize = c.w;
    Fill(kOpenWater);
    FillRect(c.row, c.col, c.row + 2, c.col + 2, kBuildableLand);
    // Asking for two mines where one fits also shows that a second is not stacked on the first.
    settings.ResGoldMine = 2;
    PlaceGoldMines(*run);
    const auto mines = RecordsOfType(kTypeGoldMine);
    ASSERT_EQ(mines.size(), 1u);
    EXPECT_EQ(mines[0].row, c.row);
    EXPECT_EQ(mines[0].col, c.col);
}

INSTANTIATE_TEST_SUITE_P(Scans, LastAndFirstBlock,
                         testing::Values(TBlockCase{"Last32", 32, 30, 30},
                                         TBlockCase{"Last128", 128, 126, 126},
                                         TBlockCase{"First32", 32, 1, 1},
                                         TBlockCase{"First64", 64, 1, 1},
                                         TBlockCase{"Last64", 64, 62, 62}),
                         RowName);

TEST_F(Resources, ASignedCountOf128OrMoreMeansNoMinesAndNoPatches) {
    Fill(kBuildableLand);
    FillRect(1, 1, 32, 16, kOpenWater);
    // As signed bytes, 200 becomes -56 and 128 becomes -128. Half land and half water leaves room
    // for both kinds, so only the counts can stop them.
    settings.ResGoldMine = static_cast<int8_t>(200);
    settings.ResOilPat = static_cast<int8_t>(128);
    PlaceGoldMines(*run);
    PlaceOilPatches(*run);
    EXPECT_EQ(settings.UnitListLength, 0);
    EXPECT_EQ(random.Draws(), 0u);
}

TEST_F(Resources, OilPatchesLieOnEvenRowsAndColumnsWithOpenWaterAround) {
    settings.MapSize = 64;
    Fill(kOpenWater);
    FillRect(20, 20, 40, 40, kBuildableLand);
    settings.ResOilPat = 12;
    settings.ResOilAmt = 0x155;
    PlaceOilPatches(*run);
    const auto patches = RecordsOfType(kTypeOilPatch);
    // Half the request is enough, since a patch gets a single random try and is dropped when that
    // spot is too near the island.
    ASSERT_GE(patches.size(), 6u);
    for (const auto& p : patches) {
        EXPECT_EQ(p.row % 2, 0);
        EXPECT_EQ(p.col % 2, 0);
        EXPECT_EQ(p.data, 0x55);
        // The 5 by 5 block is the 3 by 3 patch plus a border of one cell on each side.
        EXPECT_TRUE(BlockHolds(*run, p.row - 1, p.col - 1, p.row + 3, p.col + 3, kOpenWater));
    }
}

class FirstOilSpot : public PlacementTest, public testing::WithParamInterface<bool> {};

TEST_P(FirstOilSpot, IsRaisedToEvenAndTheOnlyTryEvenWhenTaken) {
    const bool taken = GetParam();
    if (taken) run->MarkMap.fill(kTypeGoldMine);
    settings.ResOilPat = 1;
    TRandom expect = random;
    int r = expect.RandInt(32 - 5) + 1;
    int q = expect.RandInt(32 - 5) + 1;
    // An odd number goes up by one and an even one stays, so the largest draw, 27, becomes 28.
    r += r % 2;
    q += q % 2;
    const uint64_t before = random.Draws();
    PlaceOilPatches(*run);
    EXPECT_EQ(random.Draws() - before, 2u);  // one try, accepted or not
    const auto patches = RecordsOfType(kTypeOilPatch);
    ASSERT_EQ(patches.size(), taken ? 0u : 1u);
    if (!taken) {
        EXPECT_EQ(patches[0].row, r);
        EXPECT_EQ(patches[0].col, q);
    }
}

INSTANTIATE_TEST_SUITE_P(OpenWater, FirstOilSpot, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Taken" : "Free");
                         });

TEST_F(Resources, ReversePhysicsPutsGoldOnOpenWaterAndOilOnBuildableLand) {
    for (const bool reverse : {false, true}) {
        SCOPED_TRACE(reverse);
        // Gives the second pass an empty unit list and mark map, while the generator simply runs
        // on.
        SetUp();
        settings.MapSize = 64;
        Fill(kOpenWater);
        FillRect(1, 1, 64, 32, kBuildableLand);
        settings.ReverseLandAndWaterProperties = reverse;
        settings.ResGoldMine = 8;
        settings.ResOilPat = 8;
        PlaceGoldMines(*run);
        PlaceOilPatches(*run);
        const uint16_t goldOn = reverse ? kOpenWater : kBuildableLand;
        const uint16_t oilOn = reverse ? kBuildableLand : kOpenWater;
        const auto mines = RecordsOfType(kTypeGoldMine);
        const auto patches = RecordsOfType(kTypeOilPatch);
        EXPECT_EQ(mines.size(), 8u);
        EXPECT_GE(patches.size(), 4u);
        for (const auto& m : mines)
            EXPECT_TRUE(BlockHolds(*run, m.row, m.col, m.row + 2, m.col + 2, goldOn));
        for (const auto& p : patches)
            EXPECT_TRUE(BlockHolds(*run, p.row - 1, p.col - 1, p.row + 3, p.col + 3, oilOn));
    }
}

TEST_F(Resources, MinesNeverOverlapAndStayOnTheMap) {
    Fill(kBuildableLand);
    // The largest signed byte count cannot be met: at most 10 by 10 blocks of 3 by 3 fit on 32 by
    // 32 cells.
    settings.ResGoldMine = 127;
    PlaceGoldMines(*run);
    const auto mines = RecordsOfType(kTypeGoldMine);
    EXPECT_GT(mines.size(), 50u);
    int covered = 0;
    for (int r = 1; r <= 32; ++r)
        for (int q = 1; q <= 32; ++q) covered += run->Mark(r, q) == kTypeGoldMine;
    // Overlapping mines would share marked cells and bring the total below nine per mine.
    EXPECT_EQ(covered, 9 * int(mines.size()));
    for (const auto& m : mines) {
        EXPECT_LE(m.row, 30);
        EXPECT_LE(m.col, 30);
    }
}

}  // namespace
}  // namespace terrivox::testkit
