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
//
// Only which cells a flood reaches decides the numbers, never the order it reaches them in (each
// flood ends before the next seed is looked for), so the fill below keeps a plain list of cells
// to expand and a bordered grid of kinds in which a numbered cell is cleared to "nothing".
#include "generation/RegionMap.h"

#include <algorithm>

#include "generation/FillQueue.h"
#include "mapfile/TileKind.h"

namespace terrivox {

namespace {
constexpr uint16_t kMountainRegion = 253;
constexpr uint16_t kForestRegion = 254;

// A cell of the bordered kind grid: 0 off the map or already numbered, else the kind plus one,
// with kShoreBit for shore tiles.
constexpr uint8_t kDone = 0;
constexpr uint8_t kKindBits = 0x07;
constexpr uint8_t kShoreBit = 0x10;

uint8_t KindCode(uint16_t tile) {
    const TTileKind t = TileKind(tile);
    return uint8_t((uint8_t(t.kind) + 1) | (t.shore ? kShoreBit : 0));
}

constexpr uint8_t kMountainCode = uint8_t(TKind::Mountain) + 1;
constexpr uint8_t kForestCode = uint8_t(TKind::Forest) + 1;
constexpr uint8_t kWaterCode = uint8_t(TKind::Water) + 1;
}  // namespace

void BuildRegionMap(TGenerationRun& run) {
    const int w = std::min(run.W(), kGridStride);
    const int stride = w + 2;
    std::vector<uint8_t>& kinds = run.Search.RegionKinds;
    kinds.assign(size_t(stride) * size_t(stride), kDone);
    for (int r = 1; r <= w; ++r)
        for (int q = 1; q <= w; ++q) kinds[size_t(r * stride + q)] = KindCode(run.Tile(r, q));

    // Neighbour offsets in the bordered grid and in the 128-stride grids.
    const int32_t paddedStep[8] = {-stride - 1, -stride,    -stride + 1, -1,
                                   1,           stride - 1, stride,      stride + 1};
    const int32_t gridStep[8] = {-kGridStride - 1, -kGridStride, -kGridStride + 1, -1, 1,
                                 kGridStride - 1,  kGridStride,  kGridStride + 1};

    // Every cell is listed at most once (it is numbered as it is listed), so the list never
    // needs more room than the map has cells.
    std::vector<TRegionCell>& list = run.Search.RegionCells;
    list.resize(size_t(w) * size_t(w));
    TRegionCell* const cells = list.data();
    uint32_t nextLand = 0, nextWater = 0;
    for (int r = 1; r <= w; ++r) {
        for (int q = 1; q <= w; ++q) {
            const int32_t seed = r * stride + q;
            const uint8_t code = kinds[size_t(seed)];
            if (code == kDone) continue;  // numbered by an earlier flood
            const uint8_t kind = code & kKindBits;
            if (kind == kMountainCode) {
                run.Region(r, q) = kMountainRegion;
                continue;
            }
            if (kind == kForestCode) {
                run.Region(r, q) = kForestRegion;
                continue;
            }
            uint32_t& counter = kind == kWaterCode ? nextWater : nextLand;
            const uint16_t number = uint16_t(counter & 0xFF);
            // The seed is expanded even when it is a shore tile; other shore tiles are not.
            size_t top = 0;
            cells[top++] = {seed, TGenerationRun::Index(r, q)};
            kinds[size_t(seed)] = kDone;
            run.RegionMap[size_t(TGenerationRun::Index(r, q))] = number;
            while (top > 0) {
                const TRegionCell at = cells[--top];
                for (int d = 0; d < 8; ++d) {
                    const int32_t p = at.padded + paddedStep[d];
                    const uint8_t c = kinds[size_t(p)];
                    if (c == kDone || (c & kKindBits) != kind) continue;
                    kinds[size_t(p)] = kDone;
                    const int32_t g = at.grid + gridStep[d];
                    run.RegionMap[size_t(g)] = number;
                    if (!(c & kShoreBit)) cells[top++] = {p, g};
                }
            }
            ++counter;
        }
    }
}

}  // namespace terrivox
