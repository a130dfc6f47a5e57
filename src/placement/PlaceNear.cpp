// PlaceNear is how every player unit finds room: a fixed spiral around a cell, the first
// candidate that suits the unit wins. The walk overshoots each leg by one cell, so it reaches
// radius + 1 away and tries some cells twice; that shape decides where units end up and is
// kept. Ships and aircraft are moved to odd rows and columns (even x and y in the map file),
// the grid the game lays its sea and air units on. The single-cell land test is a deny list of
// tile ranges, the larger footprints an allow range; both accept buildable land and its coast
// boundary in practice.
#include "placement/PlaceNear.h"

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

bool PlaceNear(TGenerationRun& run, int32_t row, int32_t column, int32_t radius, int player,
               int type, int size) {
    const bool aligned = IsShip(type) || IsAircraft(type);
    return WalkSpiral(row, column, radius, [&](int32_t r, int32_t q) {
        if (aligned) {
            if (r % 2 == 0) ++r;
            if (q % 2 == 0) ++q;
        }
        if (!TerrainSuits(run, r, q, type, size)) return false;
        bool placed = AddUnit(run, r, q, player - 1, type, size);
        if (type == kTypeHumanStart) placed = AddUnit(run, r, q, player - 1, kTypePeasant, 1);
        if (type == kTypeOrcStart) placed = AddUnit(run, r, q, player - 1, kTypePeon, 1);
        run.Settings.StageCount = placed ? 1 : 0;
        return placed;
    });
}

}  // namespace terrivox
