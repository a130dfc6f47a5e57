#pragma once

#include <cstdint>

#include "generation/GenerationRun.h"

namespace terrivox {

// The movement codes of the finished terrain, with shallow-water and swamp patches.
void BuildMoveMap(TGenerationRun& run);
uint16_t PaintMovePatch(TGenerationRun& run, uint8_t from, uint8_t to, int32_t row0, int32_t col0,
                        uint16_t size);

}  // namespace terrivox
