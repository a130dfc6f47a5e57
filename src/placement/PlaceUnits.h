#pragma once

#include <cstdint>

#include "generation/GenerationRun.h"

namespace terrivox {

// Places gold mines, oil patches, start locations and startup units. Returns true.
bool PlaceUnits(TGenerationRun& run);

}  // namespace terrivox
