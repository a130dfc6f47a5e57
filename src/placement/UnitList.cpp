// The unit list collects the placed units in the exact form of the map file's unit section, so
// the writer copies it as it stands. MarkMap remembers which unit covers each cell; a start
// location's cell stays free for the units after it, because its first worker must stand on it.
// A footman (type 0) is marked 255, since 0 means a free cell.
// AddUnit trusts its callers for the terrain, but it never lets a footprint leave the map or
// the list outgrow its buffer, whatever record the run was started from.
#include "placement/UnitList.h"

#include <algorithm>
#include <cstring>

#include "mapfile/Symmetry.h"

namespace terrivox {

namespace {

void PutWord(uint8_t* p, int value) {
    p[0] = static_cast<uint8_t>(value & 0xFF);
    p[1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

}  // namespace

bool AddUnit(TGenerationRun& run, int row, int column, int owner, int type, int size) {
    return AddUnitMarking(run, row, column, owner, type, {row, column, size});
}

bool AddUnitMarking(TGenerationRun& run, int row, int column, int owner, int type,
                    const TMarkedSquare& marked) {
    const int size = marked.size;
    int32_t& length = run.Settings.UnitListLength;
    const int capacity = static_cast<int>(run.UnitList.size());
    if (type == kTypeEndMarker) {
        if (length < 0 || length > capacity - kEndMarkerBytes) return false;
        std::memset(run.UnitList.data() + length, 0, kEndMarkerBytes);
        return true;
    }
    if (size < 1 || size > 4) return false;
    if (length < 0 || length > kUnitListBytes - kUnitRecordBytes) return false;
    const int last = size - 1;
    if (!run.OnMap(row, column)) return false;
    const int top = marked.row, left = marked.column;
    if (top < 1 || left < 1 || top + last > kGridStride || left + last > kGridStride) return false;
    if (!run.OnMap(top, left) || !run.OnMap(top + last, left + last)) return false;
    for (int r = top; r <= top + last; ++r)
        for (int q = left; q <= left + last; ++q)
            if (!FreeForUnit(run.Mark(r, q))) return false;
    if (run.PlaceWithin != nullptr && !WithinPlacement(run, row, column, type, size)) return false;

    int data = 0;
    if (type == kTypeGoldMine) data = run.Settings.ResGoldAmt & 0xFF;
    if (type == kTypeOilPatch) data = run.Settings.ResOilAmt & 0xFF;
    uint8_t* record = run.UnitList.data() + length;
    PutWord(record, column - 1);
    PutWord(record + 2, row - 1);
    record[4] = static_cast<uint8_t>(type);
    record[5] = static_cast<uint8_t>(owner);
    PutWord(record + 6, data);
    length += kUnitRecordBytes;

    const uint8_t mark = type == kTypeFootman ? kMarkFootman : static_cast<uint8_t>(type);
    for (int r = top; r <= top + last; ++r)
        for (int q = left; q <= left + last; ++q) run.Mark(r, q) = mark;

    if ((type == kTypeHumanStart || type == kTypeOrcStart) && owner >= 0 && owner < kPlayers) {
        run.StartLocations[owner + 1] = {static_cast<uint8_t>(row), static_cast<uint8_t>(column)};
    }
    return true;
}

bool WithinPlacement(const TGenerationRun& run, int row, int column, int type, int size) {
    if (run.PlaceWithin == nullptr) return true;
    // The square the unit is moved as counts too: a ship placed as one cell moves as two by two.
    const int side = std::max(size, MovedFootprint(static_cast<uint8_t>(type)));
    for (int r = row; r < row + side; ++r)
        for (int q = column; q < column + side; ++q)
            if (!run.OnMap(r, q) || run.PlaceWithin[TGenerationRun::Index(r, q)] == 0)
                return false;
    return true;
}

int UnitCount(const TGenerationRun& run) {
    const int32_t length = run.Settings.UnitListLength;
    return length > 0 ? length / kUnitRecordBytes : 0;
}

}  // namespace terrivox
