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
#include <bit>
#include <cstring>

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

constexpr bool Spreads(const TEdgePass& pass, uint16_t v) {
    return v == pass.spread1 || v == pass.spread2;
}

// The row flags below rely on these: an examined cell does not spread, nor does one rewritten
// with fewer than all four quarters claimed, and in the coastline pass the coast that every
// other cell becomes spreads.
constexpr bool FlagsHold(const TEdgePass& pass) {
    for (size_t quarters = 0; quarters < 15; ++quarters)
        if (Spreads(pass, pass.tile[quarters])) return false;
    return !Spreads(pass, pass.examined) && (!pass.othersBecomeCoast || Spreads(pass, kTileCoast));
}
static_assert(FlagsHold(kCoastline) && FlagsHold(kMountainEdge) && FlagsHold(kBuildableEdge) &&
              FlagsHold(kForestEdge));

// A cell's spreading neighbours as a mask: bits 0-2 north-west, north, north-east; bits 3-5
// south-west, south, south-east; bit 6 west; bit 7 east. These are the kNeighbours entries each
// bit stands for, and the quarters every mask claims.
constexpr std::array<size_t, 8> kMaskNeighbour = {0, 1, 2, 5, 6, 7, 3, 4};
constexpr unsigned kWestBit = 6;
constexpr std::array<uint8_t, 256> kQuartersOf = [] {
    std::array<uint8_t, 256> quarters{};
    for (unsigned mask = 0; mask < 256; ++mask)
        for (unsigned b = 0; b < 8; ++b)
            if (mask & (1u << b))
                quarters[mask] = uint8_t(quarters[mask] | kNeighbours[kMaskNeighbour[b]].quarters);
    return quarters;
}();

// One byte per column, columns 0 and w + 1 lying off the map and staying 0, so that every cell's
// neighbours can be read; the slack lets the loops below go eight columns at a time.
using TRowFlags = std::array<uint8_t, kGridStride + 16>;

uint64_t Load8(const uint8_t* p) {
    uint64_t x;
    std::memcpy(&x, p, sizeof x);
    return x;
}

// 1 where the cell spreads.
void SpreadFlags(uint16_t spread1, uint16_t spread2, const uint16_t* row, int w, uint8_t* flags) {
    for (int q = 0; q < w; ++q) flags[q + 1] = uint8_t((row[q] == spread1) | (row[q] == spread2));
}

// The pass keeps, for the row being rewritten, which cells spread in the row above as it now
// stands (already visited), in this row as it was (for east neighbours, not yet visited) and as
// it stands once visited (for west neighbours), and in the row below (not yet visited). Only the
// cells of the examined class with a spreading neighbour are looked at one by one; every other
// examined cell takes the no-quarter tile.
//
// The flags leave out the examined cells that the pass turns into the spreading class (all four
// quarters claimed), yet give what the in-place pass gives: such a cell claims nothing new for a
// later cell. Each corner it shares with a later examined cell was claimed for it by one of the
// two other cells at that corner, which touches the later cell as well; following such claims
// back, each time to a cell visited earlier, ends at a cell of another class.
int32_t RunEdgePass(TGenerationRun& run, const TEdgePass& pass) {
    const int w = std::min(run.W(), kGridStride);
    if (w < 1) return 1;
    const uint16_t examinedClass = pass.examined, spread1 = pass.spread1, spread2 = pass.spread2;
    const uint16_t noQuarters = pass.tile[0];
    // The tile each mask picks.
    std::array<uint16_t, 256> tileOf{};
    for (size_t mask = 0; mask < tileOf.size(); ++mask) tileOf[mask] = pass.tile[kQuartersOf[mask]];

    // The row above as visited, this one as it was and as it stands once visited, and below.
    TRowFlags rows[4] = {};
    uint8_t *up = rows[0].data(), *mid = rows[1].data(), *after = rows[2].data(),
            *down = rows[3].data();
    // Per column of this row: the neighbour mask, and 1 where the cell is examined and the mask
    // is not empty.
    TRowFlags column{}, window{}, candidate{};
    SpreadFlags(spread1, spread2, &run.TileMap[size_t(TGenerationRun::Index(1, 1))], w, down);
    for (int r = 1; r <= w; ++r) {
        uint16_t* row = &run.TileMap[size_t(TGenerationRun::Index(r, 1))];
        std::swap(mid, down);
        if (r < w) {
            SpreadFlags(spread1, spread2, row + kGridStride, w, down);
        } else {
            std::fill_n(down + 1, w, uint8_t(0));
        }
        // The row as it stands once visited, for the row below and for west neighbours: cells
        // of other classes unchanged, or coast in the coastline pass.
        if (pass.othersBecomeCoast) {
            for (int q = 1; q <= w; ++q) after[q] = uint8_t(row[q - 1] != examinedClass);
        } else {
            std::copy_n(mid + 1, w, after + 1);
        }
        // Bits 0-2 and 3-5 are the rows above and below over the same three columns. Eight
        // columns at a time: flags are 0 or 1 and column bytes below 64, so no shift carries a
        // bit into the next column's byte. Masks past the last column are never used.
        for (int q = 1; q <= w; q += 8) {
            const uint64_t c = Load8(up + q) | Load8(down + q) << 3;
            std::memcpy(&column[size_t(q)], &c, sizeof c);
        }
        for (int q = 1; q <= w; q += 8) {
            const uint64_t mask = Load8(&column[size_t(q) - 1]) | Load8(&column[size_t(q)]) << 1 |
                                  Load8(&column[size_t(q) + 1]) << 2 |
                                  Load8(after + q - 1) << kWestBit | Load8(mid + q + 1) << 7;
            std::memcpy(&window[size_t(q)], &mask, sizeof mask);
        }
        for (int q = 1; q <= w; ++q)
            candidate[size_t(q)] =
                uint8_t((row[q - 1] == examinedClass) & (window[size_t(q)] != 0));
        if (pass.othersBecomeCoast) {
            for (int q = 0; q < w; ++q) row[q] = row[q] == examinedClass ? noQuarters : kTileCoast;
        } else if (noQuarters != examinedClass) {
            for (int q = 0; q < w; ++q)
                if (row[q] == examinedClass) row[q] = noQuarters;
        }
        for (int q0 = 1; q0 <= w; q0 += 8) {
            uint64_t word;
            std::memcpy(&word, &candidate[size_t(q0)], sizeof word);
            while (word != 0) {
                int q;
                if constexpr (std::endian::native == std::endian::little) {
                    const int bit = std::countr_zero(word);
                    q = q0 + bit / 8;
                    word &= word - 1;
                } else {
                    const int bit = std::countl_zero(word);
                    q = q0 + bit / 8;
                    word &= ~(uint64_t(1) << (63 - bit));
                }
                row[q - 1] = tileOf[window[size_t(q)]];
            }
        }
        std::swap(up, after);
    }
    return 1;
}

}  // namespace

int32_t DrawCoastline(TGenerationRun& run) { return RunEdgePass(run, kCoastline); }
int32_t EdgeMountains(TGenerationRun& run) { return RunEdgePass(run, kMountainEdge); }
int32_t EdgeBuildable(TGenerationRun& run) { return RunEdgePass(run, kBuildableEdge); }
int32_t EdgeForest(TGenerationRun& run) { return RunEdgePass(run, kForestEdge); }

}  // namespace terrivox
