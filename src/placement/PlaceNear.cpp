// PlaceNear is how every player unit finds room: a fixed spiral around a cell, the first
// candidate that suits the unit wins. The walk overshoots each leg by one cell, so it reaches
// radius + 1 away and tries some cells twice; that shape decides where units end up and is
// kept. Ships and aircraft are moved to odd rows and columns (even x and y in the map file),
// the grid the game lays its sea and air units on. The single-cell land test is a deny list of
// tile ranges, the larger footprints an allow range; both accept buildable land and its coast
// boundary in practice.
#include "placement/PlaceNear.h"

#include <array>

#include "placement/UnitList.h"

namespace terrivox {

bool IsShip(int type) { return (type >= 26 && type <= 33) || type == 38 || type == 39; }
bool IsAircraft(int type) { return type >= 40 && type <= 43; }

namespace {

bool SingleCellLand(uint16_t t) {
    if (t <= 0x49) return false;
    if (t >= 0x70 && t <= 0x100) return false;
    if (t >= 0x200 && t <= 0x2FF) return false;
    if (t >= 0x400 && t <= 0x4FF) return false;
    if (t >= 0x700 && t <= 0x7FF) return false;
    return true;
}

template <typename Accept>
bool FootprintHolds(const TGenerationRun& run, int32_t r, int32_t q, int size, Accept&& accept) {
    for (int32_t dr = 0; dr < size; ++dr)
        for (int32_t dq = 0; dq < size; ++dq) {
            if (!run.OnMap(r + dr, q + dq)) return false;
            if (!accept(run.Tile(r + dr, q + dq))) return false;
        }
    return true;
}

}  // namespace

bool TerrainSuits(const TGenerationRun& run, int32_t r, int32_t q, int type, int size) {
    if (!run.OnMap(r, q)) return false;
    const bool waterTest = IsShip(type) != (run.Settings.ReverseLandAndWaterProperties != 0);
    if (waterTest) return FootprintHolds(run, r, q, size, [](uint16_t t) { return t <= 0x29; });
    if (size <= 1) return SingleCellLand(run.Tile(r, q));
    return FootprintHolds(run, r, q, size, [](uint16_t t) { return t >= 0x49 && t <= 0x69; });
}

namespace {

// The spiral's candidates as offsets from its centre, for every radius up to the largest the
// startup tables use, one radius after another; wider spirals are walked.
constexpr int kTabledRadius = 12;

struct TOffset {
    int8_t dr;
    int8_t dq;
};

constexpr int TableStart(int radius) {
    int start = 0;
    for (int r = 1; r < radius; ++r) start += SpiralLength(r);
    return start;
}

constexpr auto kSpiralOffsets = [] {
    std::array<TOffset, size_t(TableStart(kTabledRadius + 1))> offsets{};
    size_t n = 0;
    for (int radius = 1; radius <= kTabledRadius; ++radius)
        WalkSpiral(0, 0, radius, [&](int32_t r, int32_t q) {
            offsets[n++] = {int8_t(r), int8_t(q)};
            return false;
        });
    return offsets;
}();

// The terrain test a footprint's every tile must pass; see TerrainSuits.
enum class TTileTest { Water, SingleLand, BlockLand };

template <TTileTest kTest, int kSize>
bool TilesSuit(const uint16_t* tiles) {
    if constexpr (kTest == TTileTest::SingleLand) {
        return SingleCellLand(tiles[0]);
    } else {
        for (int dr = 0; dr < kSize; ++dr, tiles += kGridStride)
            for (int dq = 0; dq < kSize; ++dq) {
                const uint16_t t = tiles[dq];
                if (kTest == TTileTest::Water ? t > 0x29 : t < 0x49 || t > 0x69) return false;
            }
        return true;
    }
}

template <int kSize>
bool MarksFree(const uint8_t* marks) {
    for (int dr = 0; dr < kSize; ++dr, marks += kGridStride)
        for (int dq = 0; dq < kSize; ++dq)
            if (!FreeForUnit(marks[dq])) return false;
    return true;
}

// Records the unit (and a start location's worker) at a candidate that suits it.
bool AddAt(TGenerationRun& run, int32_t r, int32_t q, int player, int type, int size) {
    bool placed = AddUnit(run, r, q, player - 1, type, size);
    if (type == kTypeHumanStart) placed = AddUnit(run, r, q, player - 1, kTypePeasant, 1);
    if (type == kTypeOrcStart) placed = AddUnit(run, r, q, player - 1, kTypePeon, 1);
    run.Settings.StageCount = placed ? 1 : 0;
    return placed;
}

// PlaceNear for one tile test and footprint size on a map of at most 128 by 128: TerrainSuits
// and AddUnit's own tests, with the tiles and marks read by rows of memory. A footprint with a
// taken cell is refused here as AddUnit would refuse it, except a start location's, whose
// worker may still stand on its cell.
template <TTileTest kTest, int kSize>
bool PlaceAround(TGenerationRun& run, int32_t row, int32_t column, int32_t radius, int player,
                 int type, TNearResume::TState* state) {
    if (state && state->exhausted) {
        if (state->refused) run.Settings.StageCount = 0;
        return false;
    }
    const bool aligned = IsShip(type) || IsAircraft(type);
    const bool start = type == kTypeHumanStart || type == kTypeOrcStart;
    // The last row and column a footprint starts at; cells from 1 up to it, tested unsigned.
    // A footprint wider than the map fits nowhere, and no candidate does anything.
    if (run.W() < kSize) return false;
    const uint32_t limit = uint32_t(run.W() - (kSize - 1));
    const uint16_t* tiles = run.TileMap.data();
    const uint8_t* marks = run.MarkMap.data();
    bool refused = false;  // whether a candidate suited the terrain but was not recorded
    auto visit = [&](int32_t r, int32_t q) {
        if (aligned) {  // an even number goes up by one, an odd one stays
            r |= 1;
            q |= 1;
        }
        if (uint32_t(r) - 1 >= limit || uint32_t(q) - 1 >= limit) return false;
        const size_t at = size_t(TGenerationRun::Index(r, q));
        if (!TilesSuit<kTest, kSize>(tiles + at)) return false;
        refused = true;  // unless it is recorded below
        if (!start && !MarksFree<kSize>(marks + at)) {
            run.Settings.StageCount = 0;
            return false;
        }
        return AddAt(run, r, q, player, type, kSize);
    };
    if (radius < 1 || radius > kTabledRadius) return WalkSpiral(row, column, radius, visit);
    const TOffset* first = kSpiralOffsets.data() + TableStart(radius);
    const TOffset* end = first + SpiralLength(radius);
    for (const TOffset* offset = first + (state ? state->next : 0); offset != end; ++offset)
        if (visit(row + offset->dr, column + offset->dq)) {
            if (state) state->next = int(offset - first);
            return true;
        }
    if (state) {
        state->exhausted = true;
        state->refused = refused;
    }
    return false;
}

template <TTileTest kTest>
bool PlaceAroundOfSize(TGenerationRun& run, int32_t row, int32_t column, int32_t radius, int player,
                       int type, int size, TNearResume::TState* state) {
    switch (size) {
        case 1: return PlaceAround<kTest, 1>(run, row, column, radius, player, type, state);
        case 2: return PlaceAround<kTest, 2>(run, row, column, radius, player, type, state);
        case 3: return PlaceAround<kTest, 3>(run, row, column, radius, player, type, state);
        default: return PlaceAround<kTest, 4>(run, row, column, radius, player, type, state);
    }
}

}  // namespace

TNearResume::TState& TNearResume::Of(int32_t row, int32_t column, int32_t radius, int kind) {
    for (TEntry& entry : entries_)
        if (entry.row == row && entry.column == column && entry.radius == radius &&
            entry.kind == kind)
            return entry.state;
    entries_.push_back({row, column, radius, kind, {}});
    return entries_.back().state;
}

// Usual sizes on usual maps go to PlaceAround, with the tile test chosen once per call; the
// rest take the straightforward way. Only tabled spirals resume, and never a start location's,
// whose worker may take a candidate the start location could not.
bool PlaceNear(TGenerationRun& run, int32_t row, int32_t column, int32_t radius, int player,
               int type, int size, TNearResume* resume) {
    const int w = run.W();
    const bool aligned = IsShip(type) || IsAircraft(type);
    if (size < 1 || size > 4 || w < 1 || w > kGridStride) {
        return WalkSpiral(row, column, radius, [&](int32_t r, int32_t q) {
            if (aligned) {
                if (r % 2 == 0) ++r;
                if (q % 2 == 0) ++q;
            }
            if (!TerrainSuits(run, r, q, type, size)) return false;
            return AddAt(run, r, q, player, type, size);
        });
    }
    const bool waterTest = IsShip(type) != (run.Settings.ReverseLandAndWaterProperties != 0);
    const bool start = type == kTypeHumanStart || type == kTypeOrcStart;
    TNearResume::TState* state = nullptr;
    if (resume && !start && radius >= 1 && radius <= kTabledRadius) {
        const int kind = size * 4 + (waterTest ? 2 : 0) + (aligned ? 1 : 0);
        state = &resume->Of(row, column, radius, kind);
    }
    if (waterTest)
        return PlaceAroundOfSize<TTileTest::Water>(run, row, column, radius, player, type, size,
                                                   state);
    if (size == 1)
        return PlaceAround<TTileTest::SingleLand, 1>(run, row, column, radius, player, type, state);
    return PlaceAroundOfSize<TTileTest::BlockLand>(run, row, column, radius, player, type, size,
                                                   state);
}

}  // namespace terrivox
