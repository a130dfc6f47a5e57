#pragma once

#include <cstdint>

#include "generation/GenerationRun.h"

namespace terrivox {

// The boundary passes that turn hard borders between terrain classes into boundary tiles.
// Each returns 1.
int32_t DrawCoastline(TGenerationRun& run);
int32_t EdgeMountains(TGenerationRun& run);
int32_t EdgeBuildable(TGenerationRun& run);
int32_t EdgeForest(TGenerationRun& run);

}  // namespace terrivox
