// The boundary passes against the straightforward way: every cell in row order reads its eight
// neighbours from the grid as it stands and is rewritten in place. On random grids of every size
// up to the full map, from thinly scattered spreaders to crowded ones, both must leave every cell
// of the tile grid the same, off-map cells included.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "TileGrid.h"
#include "generation/Coastline.h"

namespace terrivox {
namespace {

using tilegrid::TTileGrid;

struct TReferencePass {
    const char* name;
    int32_t (*pass)(TGenerationRun&);
    uint16_t examined, spread1, spread2;
    bool othersBecomeCoast;
    std::array<uint16_t, 16> tile;  // by claimed quarters: upper-left 1, upper-right 2,
                                    // lower-left 4, lower-right 8
    std::vector<uint16_t> others;   // further values the grid may hold at that stage
};

const TReferencePass kPasses[] = {
    {"DrawCoastline",
     DrawCoastline,
     0x00,
     0x01,
     0x30,
     true,
     {0x10, 0x2D0, 0x2C0, 0x2B0, 0x2A0, 0x290, 0x280, 0x270, 0x260, 0x250, 0x240, 0x230, 0x221,
      0x210, 0x200, 0x30},
     {0x10, 0x50, 0x2D0}},
    {"EdgeMountains",
     EdgeMountains,
     0x30,
     0x80,
     0x80,
     false,
     {0x30, 0x400, 0x410, 0x420, 0x430, 0x440, 0x450, 0x460, 0x470, 0x480, 0x490, 0x4A0, 0x4B0,
      0x4C0, 0x4D0, 0x80},
     {0x10, 0x221, 0x2D0, 0x4D0}},
    {"EdgeBuildable",
     EdgeBuildable,
     0x30,
     0x50,
     0x50,
     false,
     {0x30, 0x5D0, 0x5C0, 0x5B0, 0x5A0, 0x590, 0x580, 0x570, 0x560, 0x550, 0x540, 0x530, 0x520,
      0x510, 0x500, 0x50},
     {0x10, 0x80, 0x221, 0x4D0}},
    {"EdgeForest",
     EdgeForest,
     0x50,
     0x70,
     0x70,
     false,
     {0x50, 0x700, 0x710, 0x720, 0x730, 0x740, 0x750, 0x760, 0x770, 0x780, 0x790, 0x7A0, 0x7B0,
      0x7C0, 0x7D0, 0x70},
     {0x10, 0x30, 0x80, 0x5D0}},
};

void ReferencePass(TGenerationRun& run, const TReferencePass& pass) {
    struct TNeighbour {
        int dr, dq;
        unsigned quarters;
    };
    static constexpr TNeighbour kNeighbours[] = {{-1, -1, 1}, {-1, 0, 3}, {-1, 1, 2}, {0, -1, 5},
                                                 {0, 1, 10},  {1, -1, 4}, {1, 0, 12}, {1, 1, 8}};
    const int w = run.W();
    for (int r = 1; r <= w; ++r) {
        for (int q = 1; q <= w; ++q) {
            uint16_t& cell = run.Tile(r, q);
            if (cell != pass.examined) {
                if (pass.othersBecomeCoast) cell = 0x30;
                continue;
            }
            unsigned claimed = 0;
            for (const TNeighbour& n : kNeighbours) {
                if (!run.OnMap(r + n.dr, q + n.dq)) continue;
                const uint16_t v = run.Tile(r + n.dr, q + n.dq);
                if (v == pass.spread1 || v == pass.spread2) claimed |= n.quarters;
            }
            cell = pass.tile[claimed];
        }
    }
}

TEST(EdgePassDifference, RandomGridsMatchTheInPlaceReference) {
    static constexpr int kSizes[] = {1, 2, 3, 5, 8, 9, 17, 32, 63, 64, 96, 127, 128};
    std::mt19937 pick(20261218);
    for (const TReferencePass& pass : kPasses) {
        for (int size : kSizes) {
            for (int trial = 0; trial < 12; ++trial) {
                // Spreaders from a few per cent to most of the map; the rest mostly examined.
                const uint32_t spreadPercent = 2 + pick() % 70;
                const uint32_t otherPercent = pick() % 15;
                TTileGrid fast(size), slow(size);
                for (size_t i = 0; i < fast.run->TileMap.size(); ++i) {
                    const uint32_t roll = pick() % 100;
                    uint16_t v = pass.examined;
                    if (roll < spreadPercent) {
                        v = pick() % 2 ? pass.spread1 : pass.spread2;
                    } else if (roll < spreadPercent + otherPercent) {
                        v = pass.others[pick() % pass.others.size()];
                    }
                    fast.run->TileMap[i] = slow.run->TileMap[i] = v;
                }
                EXPECT_EQ(pass.pass(*fast.run), 1);
                ReferencePass(*slow.run, pass);
                if (fast.run->TileMap != slow.run->TileMap) {
                    ADD_FAILURE() << pass.name << " on a " << size << " map, trial " << trial;
                    for (int r = 1; r <= kGridStride; ++r)
                        for (int q = 1; q <= kGridStride; ++q)
                            if (fast.run->Tile(r, q) != slow.run->Tile(r, q)) {
                                ADD_FAILURE() << "first difference at " << r << "," << q << ": "
                                              << fast.run->Tile(r, q) << " instead of "
                                              << slow.run->Tile(r, q);
                                return;
                            }
                }
            }
        }
    }
}

}  // namespace
}  // namespace terrivox
