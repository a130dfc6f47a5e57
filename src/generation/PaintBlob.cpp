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
// right up to the edge. The raw classes 0 and 1 are painted without that rule.
//
// CountSurrounded measures how much room a class offers, for the stage targets.
#include "generation/PaintBlob.h"

#include <algorithm>

#include "generation/BlobShape.h"
#include "generation/StageLoop.h"
#include "mapfile/TileKind.h"

namespace terrivox {

namespace {

bool CanPaint(const TGenerationRun& run, uint16_t from, uint16_t to, int r, int q) {
    if (run.Tile(r, q) != from) return false;
    return !(from == kTileCoast || from == kTileBuildable) || NeighboursAllow(run, r, q, from, to);
}

}  // namespace

uint16_t PaintBlob(TGenerationRun& run, uint16_t from, uint16_t to, int32_t row0, int32_t col0, uint16_t size) {
    const int32_t w = run.W();
    WalkBlob(run.Random, row0, col0, size, [&](int32_t row, int32_t first, int32_t last) {
        if (row < 1 || row > w) return;
        // Cells are painted in place, left to right, so a cell painted a moment ago already
        // counts as `to` for the neighbour test of the next one.
        for (int32_t q = std::max(first, 1); q <= std::min(last, w); ++q) {
            if (CanPaint(run, from, to, row, q)) run.SetTile(row, q, to);
        }
    });
    return uint16_t(CountTiles(run, to));
}

int32_t CountSurrounded(const TGenerationRun& run, uint16_t cls) {
    // Off-map neighbours count as matching, as they do for the brush.
    return TAllowedCells(run, cls, cls).Count();
}

}  // namespace terrivox
