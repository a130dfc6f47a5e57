// The boundary passes. Painting leaves hard borders between terrain classes; the game draws
// those borders with boundary tiles whose pattern says which quarters of the tile show which
// terrain. Each pass walks the map once in row order and rewrites, in place, every cell of one
// class that touches a neighbour of a spreading class: each such neighbour claims the quarters of
// the cell on its side, and the set of claimed quarters picks the tile.
//
// Working in place is deliberate. A cell already visited shows its new value to the cells after
// it, so a water cell squeezed between land on two sides becomes coast and itself counts as land
// further on (narrow water closes up), and a cell turned into a boundary tile counts for nothing.
// The coastline pass is the odd one: it also turns every cell that is not raw water into coast,
// and raw land and coast both spread. Its lower-half entry carries variation 1 (0x221), which is
// how the game's tile set has always been drawn here.
#include "generation/Coastline.h"

#include <algorithm>
#include <array>

#include "mapfile/TileKind.h"

namespace terrivox {
namespace {

// Quarters of a tile: upper-left 1, upper-right 2, lower-left 4, lower-right 8.
// Neighbours in mask order: north-west, north, north-east, west, east, south-west, south,
// south-east, with the quarters each one claims.
struct TNeighbour {
    int dr, dq;
    unsigned quarters;
};
constexpr std::array<TNeighbour, 8> kNeighbours = {{
    {-1, -1, 1},
    {-1, 0, 1 | 2},
    {-1, 1, 2},
    {0, -1, 1 | 4},
    {0, 1, 2 | 8},
    {1, -1, 4},
    {1, 0, 4 | 8},
    {1, 1, 8},
}};

struct TEdgePass {
    uint16_t examined;              // the class whose cells are rewritten
    uint16_t spread1, spread2;      // a neighbour holding either claims its quarters
    bool othersBecomeCoast;         // cells not of the examined class turn into coast
    std::array<uint16_t, 16> tile;  // indexed by the claimed quarters
};

constexpr TEdgePass kCoastline = {kRawWater,
                                  kRawLand,
                                  kTileCoast,
                                  true,
                                  {kTileWater, 0x2D0, 0x2C0, 0x2B0, 0x2A0, 0x290, 0x280, 0x270,
                                   0x260, 0x250, 0x240, 0x230, 0x221, 0x210, 0x200, kTileCoast}};
constexpr TEdgePass kMountainEdge = {
    kTileCoast,
    kTileMountains,
    kTileMountains,
    false,
    {kTileCoast, 0x400, 0x410, 0x420, 0x430, 0x440, 0x450, 0x460, 0x470, 0x480, 0x490, 0x4A0, 0x4B0,
     0x4C0, 0x4D0, kTileMountains}};
constexpr TEdgePass kBuildableEdge = {
    kTileCoast,
    kTileBuildable,
    kTileBuildable,
    false,
    {kTileCoast, 0x5D0, 0x5C0, 0x5B0, 0x5A0, 0x590, 0x580, 0x570, 0x560, 0x550, 0x540, 0x530, 0x520,
     0x510, 0x500, kTileBuildable}};
constexpr TEdgePass kForestEdge = {kTileBuildable,
                                   kTileForest,
                                   kTileForest,
                                   false,
                                   {kTileBuildable, 0x700, 0x710, 0x720, 0x730, 0x740, 0x750, 0x760,
                                    0x770, 0x780, 0x790, 0x7A0, 0x7B0, 0x7C0, 0x7D0, kTileForest}};

// The quarters of (r, q) that its spreading neighbours claim, read from the grid as it stands.
unsigned ClaimedQuarters(const TGenerationRun& run, const TEdgePass& pass, int r, int q, int w) {
    auto spreads = [&pass](uint16_t v) { return v == pass.spread1 || v == pass.spread2; };
    unsigned claimed = 0;
    if (r > 1 && r < w && q > 1 && q < w) {
        // All eight neighbours lie on the map: read them straight from the three rows.
        const uint16_t* up = &run.TileMap[size_t(TGenerationRun::Index(r - 1, q - 1))];
        const uint16_t* mid = up + kGridStride;
        const uint16_t* down = mid + kGridStride;
        const uint16_t around[8] = {up[0], up[1], up[2], mid[0], mid[2], down[0], down[1], down[2]};
        for (int k = 0; k < 8; ++k)
            if (spreads(around[k])) claimed |= kNeighbours[size_t(k)].quarters;
        return claimed;
    }
    for (const TNeighbour& n : kNeighbours) {
        const int nr = r + n.dr, nq = q + n.dq;
        if (nr < 1 || nr > w || nq < 1 || nq > w) continue;
        if (spreads(run.Tile(nr, nq))) claimed |= n.quarters;
    }
    return claimed;
}

int32_t RunEdgePass(TGenerationRun& run, const TEdgePass& pass) {
    const int w = std::min(run.W(), kGridStride);
    for (int r = 1; r <= w; ++r) {
        for (int q = 1; q <= w; ++q) {
            uint16_t& cell = run.Tile(r, q);
            if (cell != pass.examined) {
                if (pass.othersBecomeCoast) cell = kTileCoast;
                continue;
            }
            cell = pass.tile[ClaimedQuarters(run, pass, r, q, w)];
        }
    }
    return 1;
}

}  // namespace

int32_t DrawCoastline(TGenerationRun& run) { return RunEdgePass(run, kCoastline); }
int32_t EdgeMountains(TGenerationRun& run) { return RunEdgePass(run, kMountainEdge); }
int32_t EdgeBuildable(TGenerationRun& run) { return RunEdgePass(run, kBuildableEdge); }
int32_t EdgeForest(TGenerationRun& run) { return RunEdgePass(run, kForestEdge); }

}  // namespace terrivox
