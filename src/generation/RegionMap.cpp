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
// The numbers are those of that fill, found without flooding cell by cell. A flood that takes a
// water cell or a land cell that is no shore takes the whole eight-connected area of such cells
// around it (every cell of the area it takes is expanded), so the areas are labelled first, in
// one pass with a union-find over provisional labels. A second pass in row order then meets each
// area first exactly where its flood would be seeded, unless a shore seed took it earlier, and
// numbers it there. A shore cell goes to the earliest flood that reaches it: the floods seeded
// before it are those numbered so far, and of them the ones that reach it are those of its
// neighbouring areas and of its neighbouring shore cells that were seeds. Numbers grow with the
// seeds, so the earliest is the smallest; with none, the shore cell is a seed itself and its flood
// takes every neighbouring area not yet numbered. Numbers are compared whole, before the low
// eight bits are kept.
#include "generation/RegionMap.h"

#include <algorithm>
#include <memory>

#include "generation/FillQueue.h"
#include "mapfile/TileKind.h"

namespace terrivox {

namespace {
constexpr uint16_t kMountainRegion = 253;
constexpr uint16_t kForestRegion = 254;

// A cell's class in the bordered grid; kOff for the border round the map.
enum : uint8_t { kOff, kWater, kLand, kShore, kForest, kMountain };

constexpr uint8_t ClassOf(TTileKind t) {
    switch (t.kind) {
        case TKind::Water: return kWater;
        case TKind::Land: return t.shore ? kShore : kLand;
        case TKind::Forest: return kForest;
        case TKind::Mountain: return kMountain;
    }
    return kMountain;
}
constexpr auto kClassOfTile = TileKindTable(ClassOf);

// Labels of the bordered grid: one each for mountains (and the border) and for forest, with fixed
// numbers; then those of the areas, and one of its own for every shore cell.
constexpr uint32_t kMountainLabel = 0;
constexpr uint32_t kForestLabel = 1;
constexpr uint32_t kFirstFree = 2;

// A label's number is its root's region number plus one, 0 while it has none. Water and the fixed
// numbers carry kNotLand, so that the smallest land number around a shore cell is the smallest of
// all its neighbours' numbers less one.
constexpr uint32_t kNotLand = 0x80000000u;
constexpr uint32_t kNoLand = kNotLand - 1;

// Only land has shore tiles, so a flood never meets a shore cell of another kind.
static_assert([] {
    for (int i = 0; i < kTileKindSteps; ++i) {
        const TTileKind t = TileKind(uint16_t(i << 4));
        if (t.shore && t.kind != TKind::Land) return false;
    }
    return true;
}());

// Roots are the smallest label of their set, so every label's parent is at most the label.
uint32_t Root(uint32_t* parent, uint32_t x) {
    while (parent[x] != x) {
        parent[x] = parent[parent[x]];
        x = parent[x];
    }
    return x;
}

uint32_t Join(uint32_t* parent, uint32_t a, uint32_t b) {
    a = Root(parent, a);
    b = Root(parent, b);
    if (a < b) std::swap(a, b);
    parent[a] = b;
    return b;
}
}  // namespace

void BuildRegionMap(TGenerationRun& run) {
    const int w = std::clamp(run.W(), 0, kGridStride);
    const int stride = w + 2;
    TRegionBuffers& b = run.Search.Regions;
    if (b.Stride != stride) {
        const size_t padded = size_t(stride) * size_t(stride);
        const size_t labels = size_t(kFirstFree) + size_t(w) * size_t(w);  // one a cell at most
        // Left uninitialised, as every cell is written before it is read (new T[n], not
        // make_unique_for_overwrite, which the web build's C++ library lacks).
        b.Classes = std::unique_ptr<uint8_t[]>(new uint8_t[padded]);
        b.Labels = std::unique_ptr<uint32_t[]>(new uint32_t[padded]);
        b.Parents = std::unique_ptr<uint32_t[]>(new uint32_t[labels]);
        b.Numbers = std::unique_ptr<uint32_t[]>(new uint32_t[labels]);
        b.RunStarts = std::unique_ptr<uint16_t[]>(new uint16_t[size_t(w) * size_t(w) + 1]);
        b.RowRunsEnd = std::unique_ptr<uint32_t[]>(new uint32_t[size_t(w) + 1]);
        for (int i = 0; i < stride; ++i) {
            for (const size_t at : {size_t(i), padded - 1 - size_t(i), size_t(i * stride),
                                    size_t(i * stride + stride - 1)}) {
                b.Classes[at] = kOff;
                b.Labels[at] = kMountainLabel;  // a neighbour that gives no land number
            }
        }
        b.Stride = stride;
    }
    uint8_t* const cls = b.Classes.get();
    uint32_t* const label = b.Labels.get();
    uint32_t* const parent = b.Parents.get();
    uint32_t* const number = b.Numbers.get();
    uint16_t* const runStart = b.RunStarts.get();
    uint32_t* const rowRunsEnd = b.RowRunsEnd.get();

    // Pass one: classes, and a provisional label for every water and non-shore land cell, joined
    // with those of its neighbours above and to the left. Within a run of one class only the
    // neighbour above and to the right is new to the run. The runs are listed for pass two: all
    // the cells of one are in one area, or all mountains, or all forest, or all shore.
    uint32_t labels = kFirstFree;  // the next label to give
    uint32_t runs = 0;
    for (int r = 1; r <= w; ++r) {
        const uint16_t* const tiles = &run.TileMap[size_t(TGenerationRun::Index(r, 1))];
        uint8_t* const c = cls + r * stride;
        const uint8_t* const up = c - stride;
        uint32_t* const l = label + r * stride;
        const uint32_t* const lup = l - stride;
        for (int q = 1; q <= w; ++q) {
            const uint8_t k = kClassOfTile[tiles[q - 1] >> 4];
            c[q] = k;
            if (k != kWater && k != kLand) {
                if (k == kShore) {
                    parent[labels] = labels;
                    l[q] = labels++;
                } else {
                    l[q] = k == kMountain ? kMountainLabel : kForestLabel;
                }
                if (c[q - 1] != k) runStart[runs++] = uint16_t(q);
                continue;
            }
            if (c[q - 1] == k) {
                l[q] = up[q + 1] == k && up[q] != k ? Join(parent, l[q - 1], lup[q + 1]) : l[q - 1];
                continue;
            }
            runStart[runs++] = uint16_t(q);  // the border before column 1 is of no class
            if (up[q] == k) {
                l[q] = lup[q];
            } else if (up[q - 1] == k) {
                l[q] = up[q + 1] == k ? Join(parent, lup[q - 1], lup[q + 1]) : lup[q - 1];
            } else if (up[q + 1] == k) {
                l[q] = lup[q + 1];
            } else {
                parent[labels] = labels;
                l[q] = labels++;
            }
        }
        rowRunsEnd[r] = runs;
    }
    rowRunsEnd[0] = 0;
    // Every parent is a smaller label, so in rising order each label finds its root in one step.
    for (uint32_t i = 0; i < kFirstFree; ++i) parent[i] = i;
    for (uint32_t i = kFirstFree; i < labels; ++i) parent[i] = parent[parent[i]];
    std::fill_n(number, labels, 0u);
    number[kMountainLabel] = (kMountainRegion + 1) | kNotLand;
    number[kForestLabel] = (kForestRegion + 1) | kNotLand;
    auto numberAt = [&](int p) -> uint32_t& { return number[parent[label[p]]]; };

    const int step[8] = {-stride - 1, -stride, -stride + 1, -1, 1, stride - 1, stride, stride + 1};
    uint32_t land = 0, water = 0;  // numbers given so far
    // The number of a cell whose label has none yet: the first cell of an area, or a shore cell.
    // Out of line, so that the loop over every cell below keeps its registers.
    auto settle = [&](int p) __attribute__((noinline))->uint32_t {
        uint32_t& own = numberAt(p);
        if (cls[p] == kWater) return own = ++water | kNotLand;
        if (cls[p] == kLand) return own = ++land;
        // A shore cell: the smallest land number among its neighbours, those of numbered areas and
        // of shore seeds (a shore cell that is no seed keeps no number of its own).
        uint32_t got = kNoLand;
        for (const int d : step) got = std::min(got, numberAt(p + d) - 1);
        if (got != kNoLand) return got + 1;
        own = ++land;
        for (const int d : step) {
            if (cls[p + d] != kLand) continue;
            uint32_t& n = numberAt(p + d);
            if (n == 0) n = own;
        }
        return own;
    };
    // Pass two, in row order: the seeds, as the fill takes them. A run of an area, of mountains
    // or of forest has one number, settled at its first cell; shore cells are settled one by one.
    for (int r = 1; r <= w; ++r) {
        uint16_t* const region = &run.RegionMap[size_t(TGenerationRun::Index(r, 1))];
        const int row = r * stride;
        for (uint32_t i = rowRunsEnd[r - 1]; i < rowRunsEnd[r]; ++i) {
            const int first = runStart[i];
            const int end = i + 1 < rowRunsEnd[r] ? runStart[i + 1] : w + 1;
            if (cls[row + first] == kShore) {
                for (int q = first; q < end; ++q)
                    region[q - 1] = uint16_t((settle(row + q) - 1) & 0xFF);
                continue;
            }
            uint32_t n = numberAt(row + first);
            if (n == 0) n = settle(row + first);
            std::fill(region + first - 1, region + end - 1, uint16_t((n - 1) & 0xFF));
        }
    }
}

}  // namespace terrivox
