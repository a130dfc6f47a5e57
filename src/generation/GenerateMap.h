// The generation pipeline: one call turns a resolved, checked record into a map file.
#pragma once

#include "generation/GenerationRun.h"

namespace terrivox {

struct TMapOutcome {
    // The map file was written (every player placed, or the driver answered Ignore).
    bool Written = false;
    // Attempts made; more than one only when the driver answered Retry.
    int Attempts = 0;
};

// Runs attempts until one ends without Retry. Throws what the map writer throws (FileError).
TMapOutcome GenerateMap(TGenerationRun& run);

}  // namespace terrivox
