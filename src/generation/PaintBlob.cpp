// The blob brush lays down almost all terrain: island mass, lakes, mountains, buildable land and
// forest are each a stage loop that drops random blobs of one class over another until the map
// holds enough of the new class. That is why the brush returns the count of the new class over the
// whole map rather than what it painted: the loops compare that count with their target. Inside a
// loop the count is a running one (see RunningCount.h), not a count over the map per blob.
//
// Coast (0x30) and buildable land (0x50) are painted only where every neighbour on the map
// already holds the old or the new class. That keeps mountains, buildable land and forest one cell
// away from water, boundary tiles and any third class, so the boundary passes that follow always
// have a free cell to draw their edge tiles in. Neighbours off the map do not block: land may run
// right up to the edge. The raw classes 0 and 1 are painted without that rule. Inside a stage loop
// the rule's answers stay fixed (see StageLoop.h), so the brush reads them from the loop's
// allowed cells; outside one it looks at the neighbours.
//
// CountSurrounded measures how much room a class offers, for the stage targets.
#include "generation/PaintBlob.h"

#include <algorithm>

#include "generation/BlobShape.h"
#include "generation/StageLoop.h"
#include "mapfile/TileKind.h"

namespace terrivox {

namespace {

// Whether the cells of column q in rows r - 1 .. r + 1 that lie on the map all hold a or b.
bool ColumnAllows(const TGenerationRun& run, int r, int q, uint16_t a, uint16_t b) {
    const int w = run.W();
    if (q < 1 || q > w) return true;
    auto ok = [a, b](uint16_t v) { return v == a || v == b; };
    return (r == 1 || ok(run.Tile(r - 1, q))) && ok(run.Tile(r, q)) &&
           (r == w || ok(run.Tile(r + 1, q)));
}

// Paints the cells of row r, columns first..last (all on the map), that hold `from` and whose
// neighbours all hold `from` or `to`. Painting turns `from` into `to`, both of which the rule
// accepts, so a cell painted a moment ago never changes the answer for the next one: a column of
// three cells looked at for one cell is remembered for the next two.
void PaintSurroundedSpan(TGenerationRun& run, uint16_t from, uint16_t to, int r, int first,
                         int last) {
    // The answers for columns seen - 2 .. seen (bit 0 for seen), none seen yet.
    int seen = first - 3;
    unsigned known = 0;
    for (int q = first; q <= last; ++q) {
        if (run.Tile(r, q) != from) continue;
        if (seen < q - 2) seen = q - 2;  // columns left of q - 1 are not needed
        while (seen < q + 1) {
            ++seen;
            known = (known << 1) | unsigned(ColumnAllows(run, r, seen, from, to));
        }
        if ((known & 7u) == 7u) run.SetTile(r, q, to);
    }
}

// Paints the cells of one row slice that hold `from`, and those only where `allowed` is 1 when
// it is given; returns how many it painted. A tight pass over contiguous cells, no branch per cell.
int32_t PaintSlice(uint16_t* cells, const uint8_t* allowed, int n, uint16_t from, uint16_t to) {
    int32_t painted = 0;
    if (allowed == nullptr) {
        for (int i = 0; i < n; ++i) {
            const int32_t hit = cells[i] == from;
            cells[i] = hit ? to : cells[i];
            painted += hit;
        }
        return painted;
    }
    for (int i = 0; i < n; ++i) {
        const int32_t hit = int32_t(cells[i] == from) & int32_t(allowed[i]);
        cells[i] = hit ? to : cells[i];
        painted += hit;
    }
    return painted;
}

}  // namespace

uint16_t PaintBlob(TGenerationRun& run, uint16_t from, uint16_t to, int32_t row0, int32_t col0,
                   uint16_t size) {
    const int32_t w = run.W();
    const bool surrounded = from == kTileCoast || from == kTileBuildable;
    // Inside a stage loop painting this pair the rule's answers are known for the whole loop.
    const TAllowedCells* loopAllowed =
        surrounded && run.LoopAllowed != nullptr && run.LoopAllowed->Answers(from, to)
            ? run.LoopAllowed
            : nullptr;
    int32_t painted = 0;
    WalkBlob(run.Random, row0, col0, size, [&](int32_t row, int32_t first, int32_t last) {
        if (row < 1 || row > w) return;
        first = std::max(first, 1);
        last = std::min(last, w);
        if (first > last) return;
        if (surrounded && loopAllowed == nullptr) {
            PaintSurroundedSpan(run, from, to, row, first, last);
            return;
        }
        const uint8_t* allowed = surrounded ? loopAllowed->Row(row) + (first - 1) : nullptr;
        painted += PaintSlice(&run.TileMap[size_t(TGenerationRun::Index(row, first))], allowed,
                              last - first + 1, from, to);
    });
    // The slices wrote their cells directly; the running count hears of them all at once.
    run.Painting.Changed(from, to, painted);
    return uint16_t(CountTiles(run, to));
}

int32_t CountSurrounded(const TGenerationRun& run, uint16_t cls) {
    // Off-map neighbours count as matching, as they do for the brush.
    return TAllowedCells(run, cls, cls).Count();
}

}  // namespace terrivox
