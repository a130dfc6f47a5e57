#pragma once

#include <cstdint>

#include "generation/GenerationRun.h"

namespace terrivox {

// Gives every tile its random variation digit.
void Decorate(TGenerationRun& run);

}  // namespace terrivox
