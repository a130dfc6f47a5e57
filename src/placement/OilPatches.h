#pragma once

#include "generation/GenerationRun.h"

namespace terrivox {

// Scatters ResOilPat neutral oil patches (3 by 3) on the water class, each with a margin of one
// cell of the water class around it.
void PlaceOilPatches(TGenerationRun& run);

}  // namespace terrivox
