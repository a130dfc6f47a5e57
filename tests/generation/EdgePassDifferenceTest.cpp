// The boundary passes against the straightforward way: every cell in row order reads its eight
// neighbours from the grid as it stands and is rewritten in place. On random grids of every size
// up to the full map, from thinly scattered spreaders to crowded ones, both must leave every cell
// of the tile grid the same, off-map cells included.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "EdgePassTables.h"
#include "TileGrid.h"
#include "generation/Coastline.h"

namespace terrivox {
namespace {

using edgepasses::kPasses;
using edgepasses::TReferencePass;
using tilegrid::TTileGrid;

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
