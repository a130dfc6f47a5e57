#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EdgePassTables.h"
#include "TileGrid.h"
#include "generation/Coastline.h"

namespace terrivox {
namespace {

using tilegrid::RawLegend;
using tilegrid::TTileGrid;

// The eight neighbours of (r, q) from north-west to south-east, in mask order.
struct TOffset {
    int dr, dq;
    const char* name;
};
constexpr TOffset kAround[8] = {{-1, -1, "north-west"}, {-1, 0, "north"},    {-1, 1, "north-east"},
                                {0, -1, "west"},        {0, 1, "east"},      {1, -1, "south-west"},
                                {1, 0, "south"},        {1, 1, "south-east"}};

TEST(DrawCoastline, SingleLandCellBecomesCoastRingedByBoundaryTiles) {
    TTileGrid g(7);
    g.Fill(0);
    g.run->Tile(4, 4) = 1;
    EXPECT_EQ(DrawCoastline(*g.run), 1);

    const uint16_t ring[8] = {0x260, 0x221, 0x2A0, 0x240, 0x290, 0x2C0, 0x2B0, 0x2D0};
    EXPECT_EQ(g.run->Tile(4, 4), 0x30);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(g.run->Tile(4 + kAround[k].dr, 4 + kAround[k].dq), ring[k]) << kAround[k].name;
    int openWater = 0;
    for (int r = 1; r <= 7; ++r)
        for (int q = 1; q <= 7; ++q) openWater += g.run->Tile(r, q) == 0x10;
    EXPECT_EQ(openWater, 49 - 9);
}

TEST(DrawCoastline, RawWaterTakesTheTileOfTheQuartersItsLandNeighboursClaim) {
    struct Case {
        std::vector<std::string> rows;
        uint16_t centre;
    };
    const Case cases[] = {
        {{"~~~", "~~~", "~~~"}, 0x10},   // no land around
        {{"#~~", "~~~", "~~~"}, 0x2D0},  // touched at the north-west corner only
        {{"~~~", "~~~", "~#~"}, 0x221},  // land only to the south: the one variation-1 entry
        {{"~~~", "~~~", "#~#"}, 0x221},  // both southern corners claim the same lower half
        {{"~~#", "~~~", "#~~"}, 0x280},  // upper-right and lower-left
        {{"~~~", "~~~", "#~~"}, 0x2A0}, {{"~~~", "~~#", "~~~"}, 0x240},
        {{"#~~", "~~~", "~~#"}, 0x250}, {{"###", "~~~", "~~~"}, 0x2B0},
        {{"~#~", "~~~", "~~#"}, 0x230}, {{"#~~", "#~~", "#~#"}, 0x210},
        {{"~~~", "#~#", "~~~"}, 0x30},  // land west and east: the water closes up
        {{"~#~", "~~~", "~#~"}, 0x30},  // land north and south
    };
    for (const Case& c : cases) {
        TTileGrid g(c.rows, RawLegend());
        DrawCoastline(*g.run);
        EXPECT_EQ(g.run->Tile(2, 2), c.centre) << c.rows[0] << "/" << c.rows[1] << "/" << c.rows[2];
    }
}

TEST(DrawCoastline, WaterOneCellWideClosesUpWhileTwoCellsWideStays) {
    TTileGrid narrow({"##~##", "##~##", "##~##", "##~##", "##~##"}, RawLegend());
    DrawCoastline(*narrow.run);
    for (int r = 1; r <= 5; ++r)
        for (int q = 1; q <= 5; ++q) EXPECT_EQ(narrow.run->Tile(r, q), 0x30) << r << "," << q;

    TTileGrid wide({"##~~##", "##~~##", "##~~##", "##~~##", "##~~##", "##~~##"}, RawLegend());
    DrawCoastline(*wide.run);
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(wide.run->Tile(r, 3), 0x290) << r;  // land to the west
        EXPECT_EQ(wide.run->Tile(r, 4), 0x240) << r;  // land to the east
    }
}

TEST(DrawCoastline, OffMapNeighboursNeverCount) {
    // Land in the top-left corner; the water around it sees only its on-map neighbours.
    TTileGrid g({"#~~~", "~~~~", "~~~~", "~~~~"}, RawLegend());
    DrawCoastline(*g.run);
    EXPECT_EQ(g.run->Tile(1, 1), 0x30);
    EXPECT_EQ(g.run->Tile(1, 2), 0x290);
    EXPECT_EQ(g.run->Tile(2, 1), 0x2B0);
    EXPECT_EQ(g.run->Tile(2, 2), 0x2D0);
    EXPECT_EQ(g.run->Tile(1, 3), 0x10);
    EXPECT_EQ(g.run->Tile(4, 4), 0x10);

    // Water all along the bottom edge, land above it: the lower quarters are never claimed.
    TTileGrid edge({"###", "###", "~~~"}, RawLegend());
    DrawCoastline(*edge.run);
    for (int q = 1; q <= 3; ++q) EXPECT_EQ(edge.run->Tile(3, q), 0x2B0) << q;
}

// Every row of the four boundary tables. The claimed quarters come from the corner neighbours
// alone (north-west upper-left, north-east upper-right, south-west lower-left, south-east
// lower-right); a side cell that two corners close up claims only what those corners claim.
TEST(EdgePasses, EachSetOfClaimedQuartersPicksItsTile) {
    for (const edgepasses::TReferencePass& p : edgepasses::kPasses) {
        for (unsigned quarters = 0; quarters < 16; ++quarters) {
            TTileGrid g(3);
            g.Fill(p.examined);
            if (quarters & 1) g.run->Tile(1, 1) = p.spread1;
            if (quarters & 2) g.run->Tile(1, 3) = p.spread1;
            if (quarters & 4) g.run->Tile(3, 1) = p.spread1;
            if (quarters & 8) g.run->Tile(3, 3) = p.spread1;
            p.pass(*g.run);
            EXPECT_EQ(g.run->Tile(2, 2), p.tile[quarters]) << p.name << " quarters " << quarters;
        }
    }
}

// One spreading cell in the middle of the examined class: the eight boundary tiles around it.
TEST(EdgePasses, SingleSpreadingCellIsRingedByItsFamily) {
    struct Case {
        const char* name;
        int32_t (*pass)(TGenerationRun&);
        uint16_t background, spreading;
        uint16_t ring[8];  // north-west .. south-east
    };
    const Case cases[] = {
        {"EdgeMountains",
         EdgeMountains,
         0x30,
         0x80,
         {0x470, 0x4B0, 0x430, 0x490, 0x440, 0x410, 0x420, 0x400}},
        {"EdgeBuildable",
         EdgeBuildable,
         0x30,
         0x50,
         {0x560, 0x520, 0x5A0, 0x540, 0x590, 0x5C0, 0x5B0, 0x5D0}},
        {"EdgeForest",
         EdgeForest,
         0x50,
         0x70,
         {0x770, 0x7B0, 0x730, 0x790, 0x740, 0x710, 0x720, 0x700}},
    };
    for (const Case& c : cases) {
        TTileGrid g(7);
        g.Fill(c.background);
        g.run->Tile(4, 4) = c.spreading;
        EXPECT_EQ(c.pass(*g.run), 1) << c.name;
        EXPECT_EQ(g.run->Tile(4, 4), c.spreading) << c.name;
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(g.run->Tile(4 + kAround[k].dr, 4 + kAround[k].dq), c.ring[k])
                << c.name << " " << kAround[k].name;
        EXPECT_EQ(g.run->Tile(1, 1), c.background)
            << c.name << ": untouched cells keep their class";
    }
}

TEST(EdgePasses, OnlyTheExaminedClassIsRewritten) {
    // Water and shore beside mountains, and coast beside forest, are left as they are.
    TTileGrid m({"~^.", "s^.", "~~~"});
    EdgeMountains(*m.run);
    EXPECT_EQ(m.run->Tile(1, 1), 0x10);
    EXPECT_EQ(m.run->Tile(2, 1), 0x221);
    EXPECT_EQ(m.run->Tile(1, 3), 0x440);

    TTileGrid f({".T.", "bbb", "..."});
    EdgeForest(*f.run);
    EXPECT_EQ(f.run->Tile(1, 1), 0x30);
    EXPECT_EQ(f.run->Tile(2, 2), 0x720);
    EXPECT_EQ(f.run->Tile(3, 2), 0x30);
}

TEST(EdgePasses, CellBetweenOppositeSpreadersTakesTheirClass) {
    TTileGrid g({"^.^", "...", "..."});
    EdgeMountains(*g.run);
    EXPECT_EQ(g.run->Tile(1, 2), 0x80);
    EXPECT_EQ(g.run->Tile(2, 2), 0x420);  // all three mountains above claim the upper half
}

TEST(EdgeBuildable, PlayerIslandRingsItsBuildableCentre) {
    // A 3 by 3 island in open water, its centre made buildable as the player-islands layout does.
    TTileGrid g({"~~~~~~~", "~~~~~~~", "~~###~~", "~~###~~", "~~###~~", "~~~~~~~", "~~~~~~~"},
                RawLegend());
    DrawCoastline(*g.run);
    const uint16_t shoreBefore = g.run->Tile(2, 2);
    g.run->Tile(4, 4) = 0x50;
    EdgeBuildable(*g.run);

    const uint16_t ring[8] = {0x560, 0x520, 0x5A0, 0x540, 0x590, 0x5C0, 0x5B0, 0x5D0};
    EXPECT_EQ(g.run->Tile(4, 4), 0x50);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(g.run->Tile(4 + kAround[k].dr, 4 + kAround[k].dq), ring[k]) << kAround[k].name;
    EXPECT_EQ(shoreBefore, 0x260);
    EXPECT_EQ(g.run->Tile(2, 2), 0x260);  // the shore around the island is not touched
    EXPECT_EQ(g.run->Tile(1, 1), 0x10);
}

}  // namespace
}  // namespace terrivox
