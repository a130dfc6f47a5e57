#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TileGrid.h"
#include "generation/Coastline.h"
#include "generation/RegionMap.h"

namespace terrivox {
namespace {

using tilegrid::RawLegend;
using tilegrid::TTileGrid;

// The region numbers as rows of text, each number in three columns.
std::vector<std::string> Regions(const TTileGrid& g) {
    std::vector<std::string> out;
    for (int r = 1; r <= g.W(); ++r) {
        std::string line;
        for (int q = 1; q <= g.W(); ++q) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "%3d", int(g.run->Region(r, q)));
            line += buf;
        }
        out.push_back(line);
    }
    return out;
}

TEST(BuildRegionMap, NumbersLandAndWaterApartInRowOrder) {
    // Two islands; the first holds a lake that touches the sea nowhere, not even at a corner.
    TTileGrid g({"~~~~~~~~", "~...~~~~", "~.~.~~..", "~...~~..", "~~~~~~~~", "~~~~~~~~", "~~~~~~~~",
                 "~~~~~~~~"});
    BuildRegionMap(*g.run);
    const std::vector<std::string> expected = {
        "  0  0  0  0  0  0  0  0", "  0  0  0  0  0  0  0  0", "  0  0  1  0  0  0  1  1",
        "  0  0  0  0  0  0  1  1", "  0  0  0  0  0  0  0  0", "  0  0  0  0  0  0  0  0",
        "  0  0  0  0  0  0  0  0", "  0  0  0  0  0  0  0  0",
    };
    EXPECT_EQ(Regions(g), expected);
}

TEST(BuildRegionMap, AllWaterMapIsOneWaterRegion) {
    TTileGrid g(32);
    g.Fill(0);
    DrawCoastline(*g.run);
    BuildRegionMap(*g.run);
    for (int r = 1; r <= 32; ++r)
        for (int q = 1; q <= 32; ++q) ASSERT_EQ(g.run->Region(r, q), 0) << r << "," << q;
}

TEST(BuildRegionMap, ForestAndMountainsIncludingTheirBoundariesAreMarkedAndNumberNothing) {
    TTileGrid g({"T^f.", "m.~~", "..~~", "~~~~"});
    BuildRegionMap(*g.run);
    EXPECT_EQ(g.run->Region(1, 1), 254);
    EXPECT_EQ(g.run->Region(1, 2), 253);
    EXPECT_EQ(g.run->Region(1, 3), 254);  // 0x7A0
    EXPECT_EQ(g.run->Region(2, 1), 253);  // 0x4D0
    EXPECT_EQ(g.run->Region(1, 4), 0);    // the first land region, whatever came before it
    EXPECT_EQ(g.run->Region(2, 2), 1);    // touches (1, 4) only through mountains and forest
    EXPECT_EQ(g.run->Region(3, 1), 1);
    EXPECT_EQ(g.run->Region(2, 3), 0);  // the first water region
}

TEST(BuildRegionMap, ShoreCellsJoinALandRegionWithoutPassingItOn) {
    TTileGrid g({"..s..", "..s..", "..s..", "..s..", "..s.."});
    BuildRegionMap(*g.run);
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(g.run->Region(r, 1), 0) << r;
        EXPECT_EQ(g.run->Region(r, 3), 0) << r << ": the shore goes to the region seeded first";
        EXPECT_EQ(g.run->Region(r, 5), 1) << r;
    }
}

TEST(BuildRegionMap, ShoreSeedFloodsTheLandBehindIt) {
    // The coastline of a single land cell: the shore cell to its north-west is the first land
    // cell in row order, and the land cell and the rest of the ring join its region.
    TTileGrid g(7);
    g.Fill(0);
    g.run->Tile(4, 4) = 1;
    g.run->Tile(1, 7) = 1;
    DrawCoastline(*g.run);
    BuildRegionMap(*g.run);
    for (int r = 3; r <= 5; ++r)
        for (int q = 3; q <= 5; ++q) EXPECT_EQ(g.run->Region(r, q), 1) << r << "," << q;
    EXPECT_EQ(g.run->Region(1, 7), 0);  // the corner island comes first in row order
    EXPECT_EQ(g.run->Region(1, 1), 0);
    EXPECT_EQ(g.run->Region(7, 7), 0);
}

TEST(BuildRegionMap, RiverKeepsItsBanksApartAndJoinsTheSea) {
    // Land on both sides of a river three cells wide that runs into the sea along the bottom.
    std::vector<std::string> rows(11, "####~~~####");
    rows[9] = rows[10] = "~~~~~~~~~~~";
    TTileGrid g(rows, RawLegend());
    DrawCoastline(*g.run);
    BuildRegionMap(*g.run);
    EXPECT_EQ(g.run->Tile(5, 6), 0x10);
    for (int r = 1; r <= 8; ++r) {
        EXPECT_EQ(g.run->Region(r, 2), 0) << r;
        EXPECT_EQ(g.run->Region(r, 10), 1) << r;
        EXPECT_EQ(g.run->Region(r, 6), 0) << r << ": the river is the sea's region";
    }
    EXPECT_EQ(g.run->Region(11, 1), 0);
}

TEST(BuildRegionMap, NumbersPast256WrapToTheirLowByte) {
    // One cell of a kind in every other row and column of a 64 by 64 map: 1024 regions of it.
    struct Case {
        uint16_t single, around;
    };
    for (const Case c : {Case{0x30, 0x10}, Case{0x10, 0x30}}) {
        TTileGrid g(64);
        g.Fill(c.around);
        for (int r = 2; r <= 64; r += 2)
            for (int q = 2; q <= 64; q += 2) g.run->Tile(r, q) = c.single;
        BuildRegionMap(*g.run);
        int k = 0;
        for (int r = 2; r <= 64; r += 2) {
            for (int q = 2; q <= 64; q += 2, ++k) {
                ASSERT_EQ(g.run->Region(r, q), k % 256) << std::hex << c.single << " region " << k;
            }
        }
        EXPECT_EQ(g.run->Region(1, 1), 0);  // the surrounding kind is one region
        EXPECT_EQ(g.run->Region(64, 63), 0);
    }
}

}  // namespace
}  // namespace terrivox
