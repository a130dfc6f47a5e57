// The region map the game keeps beside the tiles: every cell gets the number of the connected
// land or water area it belongs to, or 253 for mountains and 254 for forest. Seeds are taken in
// row order; each land or water seed is flooded completely (eight-connected, over cells of its
// own kind) before the next seed is looked for, and numbers count land and water apart.
//
// Shore tiles (the water-coast boundaries) join a land region but do not carry it further, so
// land on the two banks of a river stays two regions unless it meets elsewhere; a shore cell
// touching two regions goes to the one seeded first. Only the low eight bits of a number are
// kept, as the map file stores them: a 257th region is 0 again, and regions 253 and 254 look like
// mountains and forest until the kind byte written beside them tells them apart.
#include "generation/RegionMap.h"

#include <algorithm>

#include "generation/FillQueue.h"
#include "mapfile/TileKind.h"

namespace terrivox {

namespace {
constexpr uint16_t kUnassigned = 999;
constexpr uint16_t kMountainRegion = 253;
constexpr uint16_t kForestRegion = 254;
}  // namespace

void BuildRegionMap(TGenerationRun& run) {
    const int w = std::min(run.W(), kGridStride);
    for (int r = 1; r <= w; ++r)
        for (int q = 1; q <= w; ++q) run.Region(r, q) = kUnassigned;

    TFillQueue& queue = run.Search.Queue;
    uint32_t nextLand = 0, nextWater = 0;
    for (int r = 1; r <= w; ++r) {
        for (int q = 1; q <= w; ++q) {
            if (run.Region(r, q) != kUnassigned) continue;
            const TKind kind = TileKind(run.Tile(r, q)).kind;
            if (kind == TKind::Mountain) {
                run.Region(r, q) = kMountainRegion;
                continue;
            }
            if (kind == TKind::Forest) {
                run.Region(r, q) = kForestRegion;
                continue;
            }
            uint32_t& counter = kind == TKind::Water ? nextWater : nextLand;
            const uint16_t number = uint16_t(counter & 0xFF);
            run.Region(r, q) = number;
            queue.clear();
            queue.push_back({r, q, 1});
            RunFill(queue, w, [&](int nr, int nq) {
                if (run.Region(nr, nq) != kUnassigned) return TFillStep::Skip;
                const TTileKind t = TileKind(run.Tile(nr, nq));
                if (t.kind != kind) return TFillStep::Skip;
                run.Region(nr, nq) = number;
                return t.shore ? TFillStep::Skip : TFillStep::Push;
            });
            ++counter;
        }
    }
}

}  // namespace terrivox
