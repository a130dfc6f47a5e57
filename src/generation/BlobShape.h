// The shape of one random blob, shared by the terrain brush and the movement patches.
//
// A blob is walked row by row from the top, n + 1 rows for a size n. It keeps a left column and a
// span width; both wander by a random step in every row (two RandInt(8) draws, the column first),
// and the width is also pushed outward in the upper part of the blob and inward in the lower part,
// which rounds the outline. Small blobs (sizes 0, 1 and 2) shrink to nothing in every row and paint
// no cell, yet they still make their two draws per row: the draws are part of every map.
//
// The walker knows nothing of grids. It hands each row's span (first and last column, both
// inclusive, possibly off the map) to the caller, which decides what a cell of the span becomes.
#pragma once

#include <cstdint>

#include "settings/Random.h"

namespace terrivox {

// How a RandInt(8) draw moves the left column or the width: odd draws move, even ones stay.
inline int32_t BlobWander(int32_t draw) {
    static constexpr int8_t kWander[8] = {0, 1, 0, 2, 0, -1, 0, -2};
    return kWander[draw & 7];
}

// Calls paintSpan(row, firstCol, lastCol) for every row whose span is not empty, top to bottom.
// paintSpan must not draw: the walk draws from its own copy of the generator, which the painter's
// writes to the map cannot touch, so it stays in registers, and hands it back at the end.
template <class SpanFn>
void WalkBlob(TRandom& generator, int32_t row0, int32_t col0, uint16_t size, SpanFn&& paintSpan) {
    TRandom random = generator;
    const int32_t n = size == 0 ? 1 : size;
    const int32_t rowEnd = row0 + n;
    int32_t rowsLeft = n;
    int32_t half = n / 2;
    if (half < 1) half = 1;
    int32_t width = n > 2 ? 2 : n;
    int32_t col = col0;
    const int32_t step = 3 / half + 1;

    for (int32_t row = row0; row <= rowEnd; ++row) {
        col += BlobWander(random.RandInt(8));
        width += BlobWander(random.RandInt(8));
        --rowsLeft;
        if (rowsLeft > half) {
            // Upper part: grow towards the blob's size, and wobble once there.
            width += width < n ? step : -step;
        } else if (width > 3 || rowEnd < row + 3) {
            // Lower part: narrow a wide span, and close whatever is left in the last three rows.
            width -= step;
        }
        if (width > 0) paintSpan(row, col, col + width);
    }
    generator = random;
}

}  // namespace terrivox
