#pragma once

#include <cstdint>

#include "generation/GenerationRun.h"

namespace terrivox {

// Rivers and mountain ranges: strips that wander across the whole map.
int32_t CarveRivers(TGenerationRun& run);
int32_t RaiseRange(TGenerationRun& run);

}  // namespace terrivox
