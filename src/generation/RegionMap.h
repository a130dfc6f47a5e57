#pragma once

#include <cstdint>

#include "generation/GenerationRun.h"

namespace terrivox {

// Numbers the land and water regions of the finished terrain into RegionMap.
void BuildRegionMap(TGenerationRun& run);

}  // namespace terrivox
