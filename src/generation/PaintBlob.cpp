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

// Paints the cells first..last of one row (row[k] for k = 0 .. W - 1) that hold `from`; returns
// how many it painted. Plain loops: blob rows are a few cells wide, too few for vector loops.
int32_t PaintSlice(uint16_t* row, int first, int last, uint16_t from, uint16_t to) {
    int32_t painted = 0;
    for (int k = first; k <= last; ++k) {
        if (row[k] != from) continue;
        row[k] = to;
        ++painted;
    }
    return painted;
}

// The same, painting only where `allowed` (one byte a cell, 1 or 0, in the same layout) lets it.
int32_t PaintAllowedSlice(uint16_t* row, const uint8_t* allowed, int first, int last, uint16_t from,
                          uint16_t to) {
    int32_t painted = 0;
    for (int k = first; k <= last; ++k) {
        if (row[k] != from || allowed[k] == 0) continue;
        row[k] = to;
        ++painted;
    }
    return painted;
}

// Walks the blob and hands paint(row, first, last) the part of each row's span on the map.
template <class PaintFn>
void WalkOnMap(TGenerationRun& run, int32_t row0, int32_t col0, uint16_t size, PaintFn&& paint) {
    const int32_t w = run.W();
    WalkBlob(run.Random, row0, col0, size, [w, &paint](int32_t row, int32_t first, int32_t last) {
        if (row < 1 || row > w) return;
        first = std::max(first, 1);
        last = std::min(last, w);
        if (first <= last) paint(row, first, last);
    });
}

}  // namespace

uint16_t PaintBlob(TGenerationRun& run, uint16_t from, uint16_t to, int32_t row0, int32_t col0,
                   uint16_t size) {
    const bool surrounded = from == kTileCoast || from == kTileBuildable;
    // Inside a stage loop painting this pair the rule's answers are known for the whole loop.
    const uint8_t* allowed =
        surrounded && run.Loop != nullptr ? run.Loop->AllowedCells(from, to) : nullptr;
    if (surrounded && allowed == nullptr) {
        WalkOnMap(run, row0, col0, size,
                  [&run, from, to](int32_t row, int32_t first, int32_t last) {
                      PaintSurroundedSpan(run, from, to, row, first, last);
                  });
        return uint16_t(CountTiles(run, to));
    }
    // The slices write their cells directly; the running count hears of them all at once.
    uint16_t* tiles = run.TileMap.data();
    int32_t painted = 0;
    if (allowed != nullptr) {
        WalkOnMap(run, row0, col0, size, [&](int32_t row, int32_t first, int32_t last) {
            const int at = TGenerationRun::Index(row, 1);
            painted += PaintAllowedSlice(&tiles[at], &allowed[at], first - 1, last - 1, from, to);
        });
    } else {
        WalkOnMap(run, row0, col0, size, [&](int32_t row, int32_t first, int32_t last) {
            painted +=
                PaintSlice(&tiles[TGenerationRun::Index(row, 1)], first - 1, last - 1, from, to);
        });
    }
    run.Painting.Changed(from, to, painted);
    return uint16_t(CountTiles(run, to));
}

int32_t CountSurrounded(const TGenerationRun& run, uint16_t cls) {
    // Off-map neighbours count as matching, as they do for the brush.
    return TAllowedCells(run, cls, cls).Count();
}

}  // namespace terrivox
