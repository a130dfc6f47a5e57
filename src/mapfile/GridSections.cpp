// The sections that scale with the map: tiles, movement codes, oil concentration, regions and
// the unit records. Cells go out in row order, rows 1..W and within a row columns 1..W.
//
// The tile section keeps only high bytes 0 and 2..7: the game has no tiles numbered
// 0x100..0x1FF or from 0x800 up, and generation never makes any, so the clamp never changes a
// real map. "Black Map" writes one tile everywhere but leaves every other section as generated.
#include "generation/TileKind.h"
#include "mapfile/MapSections.h"

namespace terrivox {
namespace {

// How the game's region map marks a cell: open to ships, to land units, or to neither.
uint8_t RegionKindByte(uint16_t t) {
    switch (TileKind(t).kind) {
        case TKind::Water: return 0x00;
        case TKind::Land: return 0x40;
        case TKind::Forest:
        case TKind::Mountain: return 0xFF;
    }
    return 0x00;
}

uint32_t Cells(const TGenerationRun& run) { return static_cast<uint32_t>(run.W() * run.W()); }

}  // namespace

uint16_t FileTileWord(uint16_t t, bool blankMap) {
    if (blankMap) return 0x0001;
    uint16_t high = 0;
    if (t > 0x6FF) high = 7;
    else if (t > 0x5FF) high = 6;
    else if (t > 0x4FF) high = 5;
    else if (t > 0x3FF) high = 4;
    else if (t > 0x2FF) high = 3;
    else if (t > 0x1FF) high = 2;
    return static_cast<uint16_t>((high << 8) | (t & 0xFF));
}

void WriteTileSection(TMapOutput& out, const TGenerationRun& run) {
    out.PutSectionHeader("MTXM", 2 * Cells(run));
    const int W = run.W();
    for (int r = 1; r <= W; ++r) {
        for (int q = 1; q <= W; ++q) out.PutWord(FileTileWord(run.Tile(r, q), run.Settings.BlankMap != 0));
    }
}

void WriteMoveSection(TMapOutput& out, const TGenerationRun& run) {
    const uint32_t cells = Cells(run);
    out.PutSectionHeader("SQM ", 2 * cells);
    for (uint32_t i = 0; i < cells; ++i) {
        out.PutBytes(run.MoveMap[i]);
        out.PutBytes(0);
    }
}

void WriteOilSection(TMapOutput& out, const TGenerationRun& run) {
    const uint32_t cells = Cells(run);
    out.PutSectionHeader("OILM", cells);
    out.PutBytes(0, static_cast<int32_t>(cells));
}

void WriteRegionSection(TMapOutput& out, const TGenerationRun& run) {
    out.PutSectionHeader("REGM", 2 * Cells(run));
    const int W = run.W();
    for (int r = 1; r <= W; ++r) {
        for (int q = 1; q <= W; ++q) {
            out.PutBytes(static_cast<uint8_t>(run.Region(r, q) & 0xFF));
            out.PutBytes(RegionKindByte(run.Tile(r, q)));
        }
    }
}

int32_t UnitSectionBytes(const TGenerationRun& run) {
    // Placement keeps the count within the list; a count from anywhere else must not make the
    // section read past it or announce more bytes than follow.
    const int32_t n = run.Settings.UnitListLength;
    if (n < 0) return 0;
    return n > kUnitListBytes ? kUnitListBytes : n;
}

void WriteUnitSection(TMapOutput& out, TGenerationRun& run) {
    const int32_t n = UnitSectionBytes(run);
    const uint16_t length = static_cast<uint16_t>(n & 0xFFFF);
    run.Settings.UnitSectionLength = length;
    out.PutSectionHeader("UNIT", length);
    for (int32_t i = 0; i < n; ++i) out.PutBytes(run.UnitList[static_cast<std::size_t>(i)]);
}

}  // namespace terrivox
