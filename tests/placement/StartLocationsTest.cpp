/*
 * Checks how players receive their start locations, from the rewriting of their controllers to the
 * choice between the random and the mine method. Tests of one method call it directly and count or
 * replay its random draws. The others go through PlaceUnits, which handles gold and oil first,
 * then the starts, and hands out startup units only when every player has a place. Players count
 * from 1 here, while owners in unit records count from 0.
 */
#include <gtest/gtest.h>

#include "PlacementFixture.h"
#include "common/RowName.h"
#include "placement/PlaceUnits.h"
#include "placement/StartLocations.h"

namespace terrivox::testkit {
namespace {

using StartLocations = PlacementTest;

TEST_F(StartLocations, GenControllerIsRewrittenFromThePlayerCounts) {
    // The expected array holds players 1 to 8 in order: humans first, then computers up to the
    // player count, then absent ones.
    struct Case {
        int humans, players;
        std::array<int, 8> expected;
    };
    // One human among four players gives one 5, three 4s and four 3s. A human count of -2 behaves
    // like zero, so both players become computers.
    const Case cases[] = {
        {1, 4, {5, 4, 4, 4, 3, 3, 3, 3}}, {0, 2, {4, 4, 3, 3, 3, 3, 3, 3}},
        {3, 3, {5, 5, 5, 3, 3, 3, 3, 3}}, {8, 8, {5, 5, 5, 5, 5, 5, 5, 5}},
        {0, 0, {3, 3, 3, 3, 3, 3, 3, 3}}, {-2, 2, {4, 4, 3, 3, 3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        settings.HumanControlled = static_cast<int8_t>(c.humans);
        settings.NumberOfPlayers = static_cast<int8_t>(c.players);
        // Whatever the controllers were, only the counts decide who is present.
        for (int k = 1; k <= 8; ++k)
            run->Players.GenController[k] = k % 2 ? ControllerNone : ControllerHuman;
        OverwriteGenController(*run);
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(run->Players.GenController[k], c.expected[k - 1])
                << c.humans << "/" << c.players << " player " << k;
    }
}

TEST_F(StartLocations, AMapWithoutBuildableLandLeavesEveryPlayerUnplaced) {
    Fill(0x30);  // coast everywhere: land, but nothing to build on
    FillRect(1, 1, 32, 2, 0x500);
    // Level 10 would bring many startup units, so the empty unit list below shows that they are
    // withheld when nobody has a start.
    SetPlayers(4, 10);
    settings.ResGoldMine = 0;
    PlaceUnits(*run);
    EXPECT_EQ(settings.AllPlayersPlaced, 0);
    EXPECT_EQ(settings.UnitListLength, 0);
    // The gold and oil steps report themselves even though no mine was asked for, and nothing
    // follows the failed search for starts.
    EXPECT_EQ(driver.Captions, (std::vector<std::string>{"Gold", "Oil", "Start Locations"}));
}

TEST_F(StartLocations, TheRandomMethodStartsUpLeftOfARandomBuildableCellAndPaysTheGoldBonus) {
    Fill(kBuildableLand);
    SetPlayers(1);
    settings.StartGold[1] = 2000;
    // The replay must keep the order of row, column and bonus. The cell lies in 2 to 30, so
    // stepping one up and one left still gives a start on the map, from 1 to 29.
    TRandom expect = random;
    const int r = expect.RandInt(32 - 3) + 2;
    const int q = expect.RandInt(32 - 3) + 2;
    const int bonus = 1000 + expect.RandInt(5000);
    ASSERT_TRUE(PlaceStartsAtRandom(*run));
    EXPECT_EQ(run->StartLocations[1].row, r - 1);
    EXPECT_EQ(run->StartLocations[1].col, q - 1);
    EXPECT_EQ(settings.StartGold[1], 2000 + bonus);  // no gold mine anywhere
    // A match shows that one try found the cell and that the bonus was the last number drawn.
    EXPECT_EQ(random.Seed(), expect.Seed());
}

// Both bounds are inclusive and describe the gold after the bonus and the cap. The flag tells
// whether the bonus takes a number from the generator, which the final amount alone cannot show
// once it is capped.
struct TGoldCase {
    const char* name;
    int32_t gold, lowest, highest;
    bool bonusDrawn;
};

class GoldBonus : public PlacementTest, public testing::WithParamInterface<TGoldCase> {};

TEST_P(GoldBonus, IsCappedAt65000AndSkippedFromSixHundredThousand) {
    const TGoldCase& c = GetParam();
    Fill(kBuildableLand);
    SetPlayers(1);
    settings.StartGold[1] = c.gold;
    const uint64_t before = random.Draws();
    ASSERT_TRUE(PlaceStartsAtRandom(*run));
    EXPECT_GE(settings.StartGold[1], c.lowest);
    EXPECT_LE(settings.StartGold[1], c.highest);
    // The spot on all-land terrain takes one try (two draws); the bonus draws one more.
    EXPECT_EQ(random.Draws() - before, c.bonusDrawn ? 3u : 2u);
}

// The bonus runs from 1000 to 5999. From 62000 that gives 63000 up to 67999, cut to 65000; from
// -10000 it gives -9000 up to -4001. At 600000 no bonus is drawn, yet the cap still applies.
INSTANTIATE_TEST_SUITE_P(
    StartGold, GoldBonus,
    testing::Values(TGoldCase{"None", 0, 1000, 5999, true},
                    TGoldCase{"BelowTheCap", 62000, 63000, 65000, true},
                    TGoldCase{"JustBelowTheCap", 64500, 65000, 65000, true},
                    TGoldCase{"JustBelowSixHundredThousand", 599999, 65000, 65000, true},
                    TGoldCase{"SixHundredThousand", 600000, 65000, 65000, false},
                    TGoldCase{"AboveSixHundredThousand", 700000, 65000, 65000, false},
                    TGoldCase{"Negative", -10000, -9000, -4001, true}),
    RowName);

class WalkToAMine : public PlacementTest, public testing::WithParamInterface<int32_t> {};

TEST_P(WalkToAMine, GivesNoBonusButTheGoldIsStillCapped) {
    const int32_t gold = GetParam();
    Fill(kBuildableLand);
    // With land all over the map, the mine can be reached on foot from wherever the start falls,
    // so no bonus is due.
    ASSERT_TRUE(AddUnit(*run, 14, 14, kOwnerNeutral, kTypeGoldMine, 3));
    SetPlayers(1);
    settings.StartGold[1] = gold;
    ASSERT_TRUE(PlaceStartsAtRandom(*run));
    // 3000 stays as it is, and 70000 comes down to 65000 although nothing was added.
    EXPECT_EQ(settings.StartGold[1], std::min(gold, 65000));
}

INSTANTIATE_TEST_SUITE_P(StartGold, WalkToAMine, testing::Values(3000, 70000),
                         [](const testing::TestParamInfo<int32_t>& info) {
                             return "Gold" + std::to_string(info.param);
                         });

TEST_F(StartLocations, AStartCutOffFromTheMinesByWaterGetsTheBonus) {
    FillRect(1, 1, 32, 12, 0x80);  // mountains with a mine in them, open water, then land
    ASSERT_TRUE(AddUnit(*run, 5, 3, kOwnerNeutral, kTypeGoldMine, 3));
    // Columns 13 to 19 stay water, so there is no way on foot from this land to the mine in the
    // west.
    FillRect(1, 20, 32, 32, kBuildableLand);
    SetPlayers(1);
    settings.StartGold[1] = 100;
    ASSERT_TRUE(PlaceStartsAtRandom(*run));
    // A start goes one column left of the chosen buildable cell, so the first land column, 20,
    // allows 19.
    EXPECT_GE(run->StartLocations[1].col, 19);
    // The 100 in hand plus a bonus of 1000 to 5999 gives 1100 to 6099.
    EXPECT_GE(settings.StartGold[1], 1100);
    EXPECT_LE(settings.StartGold[1], 6099);
}

TEST_F(StartLocations, RandomTriesSkipTheEdgeRowsAndColumnsThenTheScanRunsColumnByColumn) {
    // Buildable land only on row 1 and column 1, where no random try can land: every try
    // misses, and the column-first scan reaches (20, 1) before (1, 20).
    FillRect(18, 1, 23, 3, 0x500);
    FillRect(1, 18, 3, 23, 0x500);
    run->Tile(20, 1) = kBuildableLand;
    run->Tile(1, 20) = kBuildableLand;
    SetPlayers(1);
    ASSERT_TRUE(PlaceStartsAtRandom(*run));
    // The start can be neither up nor left of (20, 1) without leaving the map's first column, so
    // the test asks only that it lies by the western strip and not the northern one.
    EXPECT_LE(run->StartLocations[1].col, 3);
    EXPECT_GE(run->StartLocations[1].row, 18);
    EXPECT_EQ(random.Draws(), 2u * 32 * 32 + 1);  // W × W tries, then the bonus (no mine at all)
}

class RandomSpot : public PlacementTest, public testing::WithParamInterface<bool> {};

TEST_P(RandomSpot, IsBuildableLandAndUnderReversePhysicsTheStartGoesOnWater) {
    const bool reverse = GetParam();
    FillRect(9, 9, 11, 11, 0x500);
    // A single buildable cell fixes the outcome of the random choice, whichever try hits it, so
    // the two cases differ only in the ground the start itself needs.
    run->Tile(10, 10) = kBuildableLand;  // the only buildable cell, amid open water
    settings.ReverseLandAndWaterProperties = reverse;
    SetPlayers(1);
    ASSERT_TRUE(PlaceStartsAtRandom(*run));
    const TStartLocation at = run->StartLocations[1];
    // The island ends at row 11, so row 12 is the first water below it. Under normal physics the
    // start is simply one up and one left of (10, 10).
    if (reverse) {
        // Searched from (10, 10) with the water test: the first candidate off the island.
        EXPECT_EQ(at.row, 12);
        EXPECT_EQ(at.col, 9);
    } else {
        EXPECT_EQ(at.row, 9);
        EXPECT_EQ(at.col, 9);
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, RandomSpot, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Reversed" : "Normal");
                         });

TEST_F(StartLocations, TheMineMethodScansFromARandomRowWrapsAroundAndSkipsClaimedMines) {
    // Mine A covers rows 5..7, mine B rows 20..22. Player 1 takes the first mine cell at or
    // after its random row, wrapping to the top; player 2 is left the other mine.
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        // SetUp renews the settings and the run but leaves the generator alone, so each pass also
        // needs its own seed.
        SetUp();
        random.SetSeed(seed);
        Fill(kBuildableLand);
        ASSERT_TRUE(AddUnit(*run, 5, 5, kOwnerNeutral, kTypeGoldMine, 3));
        ASSERT_TRUE(AddUnit(*run, 20, 20, kOwnerNeutral, kTypeGoldMine, 3));
        SetPlayers(2);
        TRandom expect = random;
        const int r0 = expect.RandInt(32 - 1) + 1;
        // From row 8 on, mine A lies behind the scan and B comes first, up to B's last row, 22.
        // Rows 1 to 7 meet A directly, and rows 23 to 31 reach it by wrapping around.
        const bool firstTakesB = r0 >= 8 && r0 <= 22;
        const uint64_t before = random.Draws();
        ASSERT_TRUE(PlaceStartsAtMines(*run));
        EXPECT_EQ(run->MineClaim(6, 6), firstTakesB ? 2 : 1);
        EXPECT_EQ(run->MineClaim(21, 21), firstTakesB ? 1 : 2);
        EXPECT_EQ(run->MineClaim(8, 6), 0);  // only mine cells are claimed
        const TStartLocation p1 = run->StartLocations[1];
        // Rows 21 and 6 are the middle rows of the two mines, so the start must lie close to the
        // one its player claimed.
        EXPECT_LE(std::abs(p1.row - (firstTakesB ? 21 : 6)), 8);
        // One random row for each player accounts for both draws, which leaves none for a gold
        // bonus.
        EXPECT_EQ(random.Draws() - before, 2u);
    }
}

TEST_F(StartLocations, FewerMinesRequestedThanPlayersTakesTheRandomMethod) {
    settings.MapSize = 64;
    Fill(kBuildableLand);
    SetPlayers(4, 1);
    settings.ResGoldMine = 3;
    PlaceUnits(*run);
    EXPECT_EQ(settings.AllPlayersPlaced, 1);
    EXPECT_EQ(RecordsOfType(kTypeGoldMine).size(), 3u);
    // Claims are written by the mine method, so a claim map of zeros over the whole grid shows
    // that it did not run.
    EXPECT_EQ(std::count(run->MineClaimMap.begin(), run->MineClaimMap.end(), 0), kGridCells);
}

TEST_F(StartLocations, AsManyMinesAsPlayersTakesTheMineMethodAndEachPlayerClaimsOne) {
    settings.MapSize = 64;
    Fill(kBuildableLand);
    SetPlayers(4, 1);
    settings.ResGoldMine = 4;
    PlaceUnits(*run);
    EXPECT_EQ(settings.AllPlayersPlaced, 1);
    for (int k = 1; k <= 4; ++k) {
        int claimed = 0, mr = 0, mc = 0;
        for (int r = 1; r <= 64; ++r)
            for (int q = 1; q <= 64; ++q)
                if (run->MineClaim(r, q) == k) {
                    // Rows are scanned first, so this keeps the leftmost claimed cell of the
                    // topmost claimed row as the reference point for the distance checks.
                    if (!claimed) mr = r, mc = q;
                    ++claimed;
                }
        EXPECT_GE(claimed, 3) << "player " << k;
        const TStartLocation at = run->StartLocations[k];
        EXPECT_LE(std::abs(at.row - mr), 7) << "player " << k;
        EXPECT_LE(std::abs(at.col - mc), 7) << "player " << k;
    }
}

TEST_F(StartLocations, APlayerLeftWithoutAnUnclaimedMineIsUnplaced) {
    FillRect(3, 3, 9, 12, 0x500);           // buildable for a start, never for a mine
    FillRect(5, 5, 7, 10, kBuildableLand);  // room for two mines at most
    SetPlayers(3, 10);
    // The request, not the number of mines that fit, is compared with the player count. Three for
    // three selects the mine method, although the land of 3 by 6 cells holds at most two.
    settings.ResGoldMine = 3;
    PlaceUnits(*run);
    EXPECT_LE(RecordsOfType(kTypeGoldMine).size(), 2u);
    EXPECT_EQ(settings.AllPlayersPlaced, 0);
    // Without every player placed nobody receives startup units.
    EXPECT_TRUE(RecordsOfType(74).empty());
    EXPECT_EQ(driver.Captions.back(), "Start Locations");
}

TEST_F(StartLocations, PlayerIslandsPutEveryStartOnItsIslandCentre) {
    settings.MapSize = 64;
    Fill(kOpenWater);
    run->PlayerIslands = 1;
    // Level 10 makes the whole island table due, so there are ships to check as well as the start
    // and the worker.
    SetPlayers(3, 10);
    run->Players.GenRace[2] = 1;
    const TStartLocation centres[] = {{10, 10}, {30, 50}, {55, 20}};
    for (int k = 1; k <= 3; ++k) {
        const auto [r, q] = centres[k - 1];
        // With player islands the starts are given beforehand, and placement has to keep them
        // instead of searching.
        run->StartLocations[k] = centres[k - 1];
        FillRect(r - 1, q - 1, r + 1, q + 1, 0x500);
        run->Tile(r, q) = kBuildableLand;
    }
    // Two mines for three players would otherwise mean the random method, but the captions below
    // show no search for starts at all.
    settings.ResGoldMine = 2;
    PlaceUnits(*run);
    EXPECT_EQ(settings.AllPlayersPlaced, 1);
    EXPECT_EQ(driver.Captions, (std::vector<std::string>{"Gold", "Oil"}));
    for (int k = 1; k <= 3; ++k) {
        const auto units = RecordsOfOwner(k - 1);
        ASSERT_GE(units.size(), 2u);
        const int start = k == 2 ? kTypeOrcStart : kTypeHumanStart;
        const int worker = k == 2 ? kTypePeon : kTypePeasant;
        EXPECT_EQ(units[0].type, start);
        EXPECT_EQ(units[1].type, worker);
        // The start location and the first worker share the island's centre. This works because
        // the start leaves its cell free, so it has to be placed before the worker.
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(units[i].row, centres[k - 1].row);
            EXPECT_EQ(units[i].col, centres[k - 1].col);
        }
        EXPECT_EQ(run->Players.GenAI[k], AISeaAttack);
        // The naval set: every ship on open water, on odd rows and columns.
        for (size_t i = 2; i < units.size(); ++i) {
            EXPECT_EQ(units[i].row % 2, 1);
            EXPECT_EQ(units[i].col % 2, 1);
            if (IsShip(units[i].type)) {
                EXPECT_EQ(run->Tile(units[i].row, units[i].col), kOpenWater);
            }
        }
    }
}

}  // namespace
}  // namespace terrivox::testkit
