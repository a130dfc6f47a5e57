#pragma once

#include <cstdint>

#include "generation/GenerationRun.h"

namespace terrivox {

// The blob brush and the room measure shared by the terrain stages.
uint16_t PaintBlob(TGenerationRun& run, uint16_t from, uint16_t to, int32_t row0, int32_t col0, uint16_t size);
int32_t CountSurrounded(const TGenerationRun& run, uint16_t cls);

}  // namespace terrivox
