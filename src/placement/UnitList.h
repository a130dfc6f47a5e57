// The unit list: every unit placement puts down, as the map file's 8-byte unit records, in the
// order they were placed.
#pragma once

#include <cstdint>

#include "generation/GenerationRun.h"

namespace terrivox {

// Game unit types that placement itself names.
constexpr int kTypePeasant = 2;
constexpr int kTypePeon = 3;
constexpr int kTypeGoldMine = 92;
constexpr int kTypeOilPatch = 93;
constexpr int kTypeHumanStart = 94;
constexpr int kTypeOrcStart = 95;
constexpr int kTypeEndMarker = 255;
constexpr int kTypeFootman = 0;
// A footman's type is 0, which MarkMap also uses for a free cell: its footprint is marked with
// this value instead, which no unit in a map has, so later units cannot stand on it.
constexpr uint8_t kMarkFootman = 255;
constexpr int kOwnerNeutral = 15;
constexpr int kUnitRecordBytes = 8;
constexpr int kEndMarkerBytes = 9;

// Whether a cell with this MarkMap code may take another unit: a free cell, or a start
// location's, on which its worker stands.
constexpr bool FreeForUnit(uint8_t mark) {
    return mark == 0 || mark == kTypeHumanStart || mark == kTypeOrcStart;
}

// Records a unit of `type` for `owner` (player - 1, or 15 for neutral units) whose size by size
// footprint has its top-left cell at (row, column). Refuses (returns false) when a footprint
// cell is taken by anything but a start location, lies off the map, or the list is full.
// Type 255 writes the nine-byte end marker after the last record instead.
bool AddUnit(TGenerationRun& run, int row, int column, int owner, int type, int size);

// The cells a unit's record marks as taken: a size by size square at (row, column).
struct TMarkedSquare {
    int row, column, size;
};
// AddUnit with the record at (row, column) and the marks on `marked`, for a unit copied from
// another place whose footprint's image is not anchored at the record's cell.
bool AddUnitMarking(TGenerationRun& run, int row, int column, int owner, int type,
                    const TMarkedSquare& marked);

// Whether a unit of `type` placed with a size by size footprint at (row, column) stays where
// run.PlaceWithin lets placement go, the game's footprint of the type included (true without
// PlaceWithin). AddUnit refuses what this refuses.
bool WithinPlacement(const TGenerationRun& run, int row, int column, int type, int size);

// Number of records in the list.
int UnitCount(const TGenerationRun& run);

}  // namespace terrivox
