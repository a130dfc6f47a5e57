// The region map against the fill it stands for: seeds in row order, each flooded cell by cell
// before the next is looked for. On many random grids of every kind of tile, shore tiles among
// them, and of several sizes in turn on one run (so the run's buffers are reused at other sizes),
// both must give every cell the same number and leave the cells off the map alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "TileGrid.h"
#include "generation/RegionMap.h"
#include "mapfile/TileKind.h"

namespace terrivox {
namespace {

using tilegrid::TTileGrid;

// The straightforward fill: a list of cells to expand, a cell numbered as it is listed.
std::vector<uint16_t> ReferenceRegions(const TGenerationRun& run) {
    std::vector<uint16_t> regions(run.RegionMap.begin(), run.RegionMap.end());
    const int w = run.W();
    enum TState { kFree, kTaken };
    std::vector<TState> state(size_t(kGridCells), kFree);
    auto kindAt = [&](int r, int q) { return TileKind(run.Tile(r, q)); };
    uint32_t land = 0, water = 0;
    std::vector<std::pair<int, int>> list;
    for (int r = 1; r <= w; ++r) {
        for (int q = 1; q <= w; ++q) {
            const int i = TGenerationRun::Index(r, q);
            if (state[size_t(i)] == kTaken) continue;
            const TTileKind seed = kindAt(r, q);
            if (seed.kind == TKind::Mountain || seed.kind == TKind::Forest) {
                regions[size_t(i)] = seed.kind == TKind::Mountain ? 253 : 254;
                continue;
            }
            uint32_t& counter = seed.kind == TKind::Water ? water : land;
            const uint16_t number = uint16_t(counter & 0xFF);
            state[size_t(i)] = kTaken;
            regions[size_t(i)] = number;
            list.assign(1, {r, q});  // the seed is expanded even when it is a shore tile
            while (!list.empty()) {
                const auto [ar, aq] = list.back();
                list.pop_back();
                for (int dr = -1; dr <= 1; ++dr) {
                    for (int dq = -1; dq <= 1; ++dq) {
                        const int nr = ar + dr, nq = aq + dq;
                        if ((dr == 0 && dq == 0) || !run.OnMap(nr, nq)) continue;
                        const int n = TGenerationRun::Index(nr, nq);
                        const TTileKind k = kindAt(nr, nq);
                        if (state[size_t(n)] == kTaken || k.kind != seed.kind) continue;
                        state[size_t(n)] = kTaken;
                        regions[size_t(n)] = number;
                        if (!k.shore) list.push_back({nr, nq});
                    }
                }
            }
            ++counter;
        }
    }
    return regions;
}

// Tiles of every kind, the shore's two families among them, with variations and numbers the
// generator never makes.
constexpr uint16_t kWaterTiles[] = {0x00, 0x10, 0x1F, 0x25, 0x120};
constexpr uint16_t kLandTiles[] = {0x30, 0x47, 0x50, 0x520, 0x612};
constexpr uint16_t kShoreTiles[] = {0x221, 0x2E0, 0x340};
constexpr uint16_t kForestTiles[] = {0x70, 0x7A0};
constexpr uint16_t kMountainTiles[] = {0x80, 0x4D0, 0x905, 0xFFFF};

enum class TPattern {
    Noise,    // every cell on its own: many small regions, past 256 of them
    Blobs,    // kinds laid in blocks, with shore where land meets water
    Coastal,  // land and water blocks, shore sprinkled over the land
};

void FillRandom(TTileGrid& g, TPattern pattern, std::mt19937& pick) {
    const int w = g.W();
    auto any = [&](const auto& tiles) { return tiles[pick() % (sizeof tiles / sizeof tiles[0])]; };
    auto ofKind = [&](int kind) -> uint16_t {
        switch (kind) {
            case 0: return any(kWaterTiles);
            case 1: return any(kLandTiles);
            case 2: return any(kShoreTiles);
            case 3: return any(kForestTiles);
            default: return any(kMountainTiles);
        }
    };
    // Chances of water, land, shore, forest and mountains, drawn per grid.
    std::vector<uint32_t> weight(5);
    for (uint32_t& x : weight) x = pick() % 8;
    weight[0] += 1;
    weight[1] += 1;
    std::discrete_distribution<int> kinds(weight.begin(), weight.end());
    const int block = 1 + int(pick() % 6);
    std::vector<int> coarse(size_t((w / block + 2) * (w / block + 2)));
    for (int& k : coarse) k = pattern == TPattern::Noise ? 0 : int(pick() % 2);
    auto coarseAt = [&](int r, int q) {
        return coarse[size_t(((r - 1) / block) * (w / block + 2) + (q - 1) / block)];
    };
    for (int r = 1; r <= w; ++r) {
        for (int q = 1; q <= w; ++q) {
            int kind = kinds(pick);
            if (pattern == TPattern::Blobs) {
                kind = pick() % 6 == 0 ? kind : coarseAt(r, q);
                bool border = false;
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dq = -1; dq <= 1; ++dq)
                        if (g.run->OnMap(r + dr, q + dq) && coarseAt(r + dr, q + dq) == 0)
                            border = true;
                if (kind == 1 && border) kind = 2;
            } else if (pattern == TPattern::Coastal) {
                kind = coarseAt(r, q) == 0 ? 0 : (kind == 0 ? 1 : kind);
            }
            g.run->Tile(r, q) = ofKind(kind);
        }
    }
}

TEST(RegionMapDifference, MatchesTheCellByCellFillOnRandomGrids) {
    std::mt19937 pick(20261218);
    TTileGrid g(kGridStride);
    static constexpr int kSizes[] = {1, 2, 3, 5, 8, 13, 32, 47, 64, 96, 127, 128};
    int grids = 0;
    for (int round = 0; round < 12; ++round) {
        for (const int w : kSizes) {
            for (const TPattern pattern : {TPattern::Noise, TPattern::Blobs, TPattern::Coastal}) {
                g.settings.MapSize = w;
                // Cells off the map keep what they hold, whatever an earlier size left there.
                g.run->RegionMap.fill(uint16_t(0xBEEF + round));
                FillRandom(g, pattern, pick);
                const std::vector<uint16_t> expected = ReferenceRegions(*g.run);
                BuildRegionMap(*g.run);
                const std::vector<uint16_t> got(g.run->RegionMap.begin(), g.run->RegionMap.end());
                ASSERT_EQ(got, expected)
                    << "size " << w << ", pattern " << int(pattern) << ", round " << round;
                ++grids;
            }
        }
    }
    EXPECT_EQ(grids, 12 * 12 * 3);
}

}  // namespace
}  // namespace terrivox
