// Rivers and mountain ranges: strips that wander across the whole map, edge to edge.
#pragma once

#include <cstdint>

#include "generation/GenerationRun.h"

namespace terrivox {

// Carves the rivers of the record's Rivers and MultipleRivers into the raw land and water.
// Returns 1.
int32_t CarveRivers(TGenerationRun& run);

// Raises one mountain range on coast (0x30), with secret passes when they are enabled.
// Returns the full-map count of mountain cells (0x80).
int32_t RaiseRange(TGenerationRun& run);

}  // namespace terrivox
