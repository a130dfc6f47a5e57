// The land search against the straightforward way: a depth-first walk whose entries remember the
// next of their eight directions, every neighbour bounds-tested, on a fresh list and a cleared
// grid. On random maps of every kind of tile, random marks and random starts on, at the edge of
// and off the map, both must give the same answer, for search after search on one run and for
// maps whose size changes between searches.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

#include "TileGrid.h"
#include "generation/Reachability.h"
#include "mapfile/TileKind.h"

namespace terrivox {
namespace {

bool ReferenceReachable(const TGenerationRun& run, int32_t row, int32_t column, uint8_t target) {
    struct TEntry {
        int64_t r, q;
        int direction;
    };
    static constexpr int kDr[9] = {0, -1, -1, -1, 0, 1, 1, 1, 0};
    static constexpr int kDq[9] = {0, -1, 0, 1, 1, 1, 0, -1, -1};
    const int w = std::min(run.W(), kGridStride);
    std::vector<bool> visited(size_t(kGridCells), false);
    auto onMap = [&](int64_t r, int64_t q) { return r >= 1 && r <= w && q >= 1 && q <= w; };
    if (onMap(row, column)) visited[size_t(TGenerationRun::Index(row, column))] = true;
    std::vector<TEntry> stack = {{row, column, 1}};
    while (!stack.empty()) {
        TEntry& top = stack.back();
        if (top.direction >= 9) {
            stack.pop_back();
            continue;
        }
        const int64_t r = top.r + kDr[top.direction];
        const int64_t q = top.q + kDq[top.direction];
        ++top.direction;
        if (!onMap(r, q)) continue;
        const size_t at = size_t(TGenerationRun::Index(int(r), int(q)));
        if (visited[at]) continue;
        visited[at] = true;
        const TKind kind = TileKind(run.TileMap[at]).kind;
        if (run.MarkMap[at] == target || (target == kTileForest && kind == TKind::Forest))
            return true;
        if (kind == TKind::Land) stack.push_back({r, q, 1});
    }
    return false;
}

// Land of several families, shore, water, forest and mountains; mostly land, so that the
// searches spread far.
uint16_t RandomTile(std::mt19937& pick) {
    static constexpr uint16_t kTiles[] = {0x50,  0x50,  0x50,  0x50,  0x30,  0x45,  0x221,
                                          0x310, 0x520, 0x650, 0x10,  0x25,  0x140, 0x00,
                                          0x70,  0x7A0, 0x80,  0x4D0, 0x9F0, 0xFFFF};
    return kTiles[pick() % std::size(kTiles)];
}

TEST(IsReachableDifference, RandomMapsAnswerAsTheStraightforwardSearch) {
    std::mt19937 pick(20261218u);
    static constexpr int kSizes[] = {1, 2, 3, 7, 32, 64, 96, 128};
    static constexpr uint8_t kTargets[] = {0x5C, 0x70, 0x00, 0x02, 0xFF};
    tilegrid::TTileGrid g(128);
    int found = 0, searches = 0;
    for (int map = 0; map < 120; ++map) {
        const int w = kSizes[pick() % std::size(kSizes)];
        g.settings.MapSize = w;
        g.run->TileMap.fill(0x10);
        g.run->MarkMap.fill(0);
        const int waterShare = int(pick() % 40);  // how much of the map is water
        for (int r = 1; r <= w; ++r)
            for (int q = 1; q <= w; ++q)
                g.run->Tile(r, q) = int(pick() % 100) < waterShare ? 0x10 : RandomTile(pick);
        const int marks = int(pick() % 6);
        for (int m = 0; m < marks; ++m)
            g.run->Mark(int(pick() % w) + 1, int(pick() % w) + 1) = kTargets[pick() % 2];
        for (int s = 0; s < 12; ++s) {
            int32_t r = int32_t(pick() % uint32_t(w + 4)) - 1;  // -1..w+2
            int32_t q = int32_t(pick() % uint32_t(w + 4)) - 1;
            if (s == 0) r = INT32_MIN;
            if (s == 1) q = INT32_MAX;
            const uint8_t target = kTargets[pick() % std::size(kTargets)];
            const bool expected = ReferenceReachable(*g.run, r, q, target);
            ASSERT_EQ(IsReachable(*g.run, "SIMPLE", r, q, target), expected)
                << "map " << map << " W " << w << " start " << r << "," << q << " target "
                << int(target);
            found += expected;
            ++searches;
        }
    }
    // Both answers must have come up often enough for the comparison to mean something.
    EXPECT_GT(found, searches / 5);
    EXPECT_LT(found, searches * 4 / 5);
}

}  // namespace
}  // namespace terrivox
