/*
 * Pins down how a unit finds its cell: WalkSpiral offers candidates round a centre in a fixed
 * order, TerrainSuits judges the ground, and PlaceNear puts the unit on the first candidate that
 * works. The spiral is tested alone through callbacks, then PlaceNear through the unit records,
 * marks and start locations it leaves in the run. The order matters as much as the set of cells,
 * since it decides where a unit ends up.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "PlacementFixture.h"

namespace terrivox::testkit {
namespace {

// Collects candidates as offsets from the centre. The callback returns false, which refuses each
// cell and so makes the walk run to its end.
std::vector<std::pair<int, int>> Spiral(int row, int col, int radius) {
    std::vector<std::pair<int, int>> cells;
    WalkSpiral(row, col, radius, [&](int r, int q) {
        cells.emplace_back(r - row, q - col);
        return false;
    });
    return cells;
}

TEST(Spiral, RadiusOneVisitsTheTwentySixCandidatesInOrder) {
    // Three cells come up twice, (-1, -1), (0, -1) and (1, -1), and the corner (2, -2) does not
    // come up, so 23 different cells make 26 candidates.
    const std::vector<std::pair<int, int>> expected = {
        {-1, -1}, {0, -1}, {1, -1}, {2, -1}, {2, 0},   {2, 1},   {2, 2},   {1, 2},  {0, 2},
        {-1, 2},  {-2, 2}, {-2, 1}, {-2, 0}, {-2, -1}, {-2, -2}, {-1, -2}, {0, -2}, {1, -2},
        {1, -1},  {1, 0},  {1, 1},  {0, 1},  {-1, 1},  {-1, 0},  {-1, -1}, {0, -1}};
    EXPECT_EQ(Spiral(40, 40, 1), expected);
}

TEST(Spiral, TriesFourRSquaredPlusFourteenRPlusEightCandidatesAndNeverTheCentre) {
    for (int radius = 1; radius <= 12; ++radius) {
        const auto cells = Spiral(0, 0, radius);
        EXPECT_EQ(int(cells.size()), SpiralLength(radius)) << "radius " << radius;
        for (const auto& [dr, dq] : cells) {
            EXPECT_FALSE(dr == 0 && dq == 0);
            // The walk reaches one cell beyond the radius: radius 1 already tries offsets of 2.
            EXPECT_LE(std::max(std::abs(dr), std::abs(dq)), radius + 1);
        }
    }
    EXPECT_EQ(SpiralLength(12), 752);
    // The formula holds from radius 1 on; at radius 0 it would give 8, but the walk offers
    // nothing.
    EXPECT_TRUE(Spiral(5, 5, 0).empty());
}

TEST(Spiral, StopsAtTheFirstCandidateThatIsTaken) {
    int seen = 0;
    EXPECT_TRUE(WalkSpiral(10, 10, 3, [&](int, int) { return ++seen == 5; }));
    EXPECT_EQ(seen, 5);
}

using PlaceNearTest = PlacementTest;

TEST_F(PlaceNearTest, StartLocationTakesTheUpLeftCellAndItsWorkerStandsOnIt) {
    Fill(kBuildableLand);
    // The first candidate is (-1, -1) from the centre, hence cell (9, 9). Owners count from 0 and
    // players from 1, so player 3 owns as 2 but keeps index 3 in StartLocations.
    ASSERT_TRUE(PlaceNear(*run, 10, 10, 1, 3, kTypeHumanStart, 1));
    const auto units = Records();
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0].type, kTypeHumanStart);
    EXPECT_EQ(units[1].type, kTypePeasant);
    for (const auto& u : units) {
        EXPECT_EQ(u.row, 9);
        EXPECT_EQ(u.col, 9);
        EXPECT_EQ(u.owner, 2);
    }
    EXPECT_EQ(run->StartLocations[3].row, 9);
    EXPECT_EQ(run->StartLocations[3].col, 9);
}

TEST_F(PlaceNearTest, ShipsAndAircraftStandOnOddRowsAndColumns) {
    struct Case {
        int type;
        uint16_t terrain;
        int size;
    };
    const Case cases[] = {{30, kOpenWater, 1}, {26, kOpenWater, 1},     {32, kOpenWater, 3},
                          {38, kOpenWater, 1}, {40, kBuildableLand, 1}, {43, kBuildableLand, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Fill(c.terrain);
        // Marks and list are both cleared, or units of the previous case would block cells and be
        // counted again.
        std::fill(run->MarkMap.begin(), run->MarkMap.end(), uint8_t{0});
        settings.UnitListLength = 0;
        // Row and column centres differ by one, so their parities differ, and the four centres
        // cover both ways round.
        for (int centre = 6; centre <= 9; ++centre)
            for (int n = 0; n < 3; ++n) PlaceNear(*run, centre, centre + 1, 2, 1, c.type, c.size);
        // At least 4 of the 12 calls must succeed, or the parity checks below could pass on an
        // empty list.
        EXPECT_GE(Records().size(), 4u);
        for (const auto& u : Records()) {
            EXPECT_EQ(u.row % 2, 1) << u.row;
            EXPECT_EQ(u.col % 2, 1) << u.col;
        }
    }
}

TEST_F(PlaceNearTest, ShipsNeedWaterAndLandUnitsLandUnlessPhysicsIsReversed) {
    FillRect(1, 1, 32, 16, kBuildableLand);  // land west, water east
    struct Case {
        bool reverse;
        int type;
        bool onLand;
    };
    // Aircraft take the land units' test, swapped with it.
    const Case cases[] = {{false, 0, true}, {false, 30, false}, {false, 40, true},
                          {true, 0, false}, {true, 30, true},   {true, 40, false}};
    for (const Case& c : cases) {
        settings.ReverseLandAndWaterProperties = c.reverse;
        std::fill(run->MarkMap.begin(), run->MarkMap.end(), uint8_t{0});
        settings.UnitListLength = 0;
        // The centre lies on the last land column, so the spiral offers both terrains: its first
        // candidate (15, 15) is land, and a ship has to pass it over for a column from 17 on.
        ASSERT_TRUE(PlaceNear(*run, 16, 16, 3, 1, c.type, 1));
        EXPECT_EQ(run->Tile(Records()[0].row, Records()[0].col) == kBuildableLand, c.onLand)
            << "reverse " << c.reverse << " type " << c.type;
    }
}

TEST_F(PlaceNearTest, SingleCellLandTestAcceptsBuildableLandAndItsCoastBoundaryOnly) {
    struct Case {
        uint16_t tile;
        bool accepted;
    };
    const Case cases[] = {{0x10, false},  {0x30, false}, {0x49, false},  {0x50, true},
                          {0x70, false},  {0x80, false}, {0x100, false}, {0x221, false},
                          {0x4D0, false}, {0x500, true}, {0x5D0, true},  {0x700, false}};
    for (const Case& c : cases) {
        run->Tile(5, 5) = c.tile;
        EXPECT_EQ(TerrainSuits(*run, 5, 5, 0, 1), c.accepted) << std::hex << c.tile;
    }
    // The same 0x500 that suits a single cell above is refused under a 2 by 2 footprint.
    FillRect(5, 5, 6, 6, 0x500);
    EXPECT_FALSE(TerrainSuits(*run, 5, 5, 58, 2));  // larger footprints want solid buildable land
    FillRect(5, 5, 6, 6, kBuildableLand);
    EXPECT_TRUE(TerrainSuits(*run, 5, 5, 58, 2));
    EXPECT_FALSE(TerrainSuits(*run, 32, 32, 58, 2));  // footprint leaves the map
}

TEST_F(PlaceNearTest, GivesUpWhenNoCandidateSuits) {
    EXPECT_FALSE(PlaceNear(*run, 10, 10, 4, 1, 74, 4));
    // A failed search must leave the list as it was, with no partial record.
    EXPECT_EQ(settings.UnitListLength, 0);
}

}  // namespace
}  // namespace terrivox::testkit
