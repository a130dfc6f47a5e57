#pragma once

#include "generation/GenerationRun.h"

namespace terrivox {

// Scatters ResGoldMine neutral gold mines (3 by 3) over solid land-class blocks.
void PlaceGoldMines(TGenerationRun& run);

}  // namespace terrivox
