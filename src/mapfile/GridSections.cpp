// The sections that scale with the map: tiles, movement codes, oil concentration, regions and
// the unit records. Cells go out in row order, rows 1..W and within a row columns 1..W, a row
// at a time.
//
// The tile section keeps only high bytes 0 and 2..7. The game does have tiles 0x100..0x1FF (dark
// against light water) and walls from 0x800 up, but generation never makes any, so the clamp
// never changes a generated map. "Black Map" writes one tile everywhere but leaves every other
// section as generated.
#include <algorithm>
#include <array>

#include "mapfile/MapSections.h"

namespace terrivox {
namespace {

// How the game's region map marks a cell: open to ships, to land units, or to neither. These are
// TileKind's classes by ranges of tile numbers (the writer tests compare every number), so that
// the section's loop runs on whole vectors.
constexpr uint8_t RegionKindByte(uint16_t t) {
    const bool water = t < 0x30 || (t >= 0x100 && t < 0x200);
    const bool land =
        (t >= 0x30 && t < 0x70) || (t >= 0x200 && t < 0x400) || (t >= 0x500 && t < 0x700);
    return water ? 0x00 : land ? 0x40 : 0xFF;
}

uint32_t Cells(const TMapSettings& s) { return static_cast<uint32_t>(s.MapSize * s.MapSize); }

// One row of a two-byte-a-cell section.
using TRowBytes = std::array<uint8_t, 2 * kGridStride>;

}  // namespace

uint16_t FileTileWord(uint16_t t, bool blankMap) {
    if (blankMap) return 0x0001;
    uint16_t high = 0;
    if (t > 0x6FF)
        high = 7;
    else if (t > 0x5FF)
        high = 6;
    else if (t > 0x4FF)
        high = 5;
    else if (t > 0x3FF)
        high = 4;
    else if (t > 0x2FF)
        high = 3;
    else if (t > 0x1FF)
        high = 2;
    return static_cast<uint16_t>((high << 8) | (t & 0xFF));
}

void WriteTileSection(TMapOutput& out, const TMapSettings& s, const TMapGrids& grids) {
    out.PutSectionHeader("MTXM", 2 * Cells(s));
    const int W = s.MapSize;
    TRowBytes row;
    if (s.BlankMap != 0) {
        for (int q = 0; q < W; ++q) {
            row[size_t(2 * q)] = 0x01;
            row[size_t(2 * q + 1)] = 0x00;
        }
        for (int r = 1; r <= W; ++r) out.PutSpan(row.data(), 2 * W);
        return;
    }
    for (int r = 1; r <= W; ++r) {
        const uint16_t* const tiles = &grids.TileMap[size_t(TMapGrids::Index(r, 1))];
        // FileTileWord's clamp without branches, so that the loop runs on whole vectors.
        for (int q = 0; q < W; ++q) {
            const uint16_t t = tiles[q];
            const uint8_t high = uint8_t(std::min(t >> 8, 7));
            row[size_t(2 * q)] = uint8_t(t & 0xFF);
            row[size_t(2 * q + 1)] = high == 1 ? 0 : high;
        }
        out.PutSpan(row.data(), 2 * W);
    }
}

void WriteMoveSection(TMapOutput& out, const TMapSettings& s, const TMapGrids& grids) {
    out.PutSectionHeader("SQM ", 2 * Cells(s));
    const int W = s.MapSize;
    TRowBytes row{};  // the high bytes stay 0
    for (int r = 0; r < W; ++r) {
        for (int q = 0; q < W; ++q) row[size_t(2 * q)] = grids.MoveMap[size_t(r * W + q)];
        out.PutSpan(row.data(), 2 * W);
    }
}

void WriteOilSection(TMapOutput& out, const TMapSettings& s) {
    const uint32_t cells = Cells(s);
    out.PutSectionHeader("OILM", cells);
    out.PutBytes(0, static_cast<int32_t>(cells));
}

void WriteRegionSection(TMapOutput& out, const TMapSettings& s, const TMapGrids& grids) {
    out.PutSectionHeader("REGM", 2 * Cells(s));
    const int W = s.MapSize;
    TRowBytes row;
    for (int r = 1; r <= W; ++r) {
        const int i = TMapGrids::Index(r, 1);
        const uint16_t* const regions = &grids.RegionMap[size_t(i)];
        const uint16_t* const tiles = &grids.TileMap[size_t(i)];
        for (int q = 0; q < W; ++q) {
            row[size_t(2 * q)] = static_cast<uint8_t>(regions[q] & 0xFF);
            row[size_t(2 * q + 1)] = RegionKindByte(tiles[q]);
        }
        out.PutSpan(row.data(), 2 * W);
    }
}

void WriteUnitSection(TMapOutput& out, std::span<const uint8_t> units) {
    const uint16_t length = static_cast<uint16_t>(units.size() & 0xFFFF);
    out.PutSectionHeader("UNIT", length);
    out.PutSpan(units.data(), static_cast<int32_t>(units.size()));
}

}  // namespace terrivox
