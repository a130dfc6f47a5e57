#pragma once

#include <cstdint>

#include "generation/GenerationRun.h"

namespace terrivox {

// The blob brush and the room measure shared by the terrain stages.

// Paints one random blob of `to` over `from` on TileMap; the blob may lie partly or wholly off
// the map. Returns the number of cells of the whole map holding `to` afterwards. Never fails.
uint16_t PaintBlob(TGenerationRun& run, uint16_t from, uint16_t to, int32_t row0, int32_t col0,
                   uint16_t size);
// Cells whose eight neighbours all hold `cls`, neighbours off the map counting as matching; the
// cell's own value is not looked at.
int32_t CountSurrounded(const TGenerationRun& run, uint16_t cls);

}  // namespace terrivox
