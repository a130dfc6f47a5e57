#pragma once

#include <cstdint>
#include <string_view>

#include "generation/GenerationRun.h"

namespace terrivox {

// The land search: can a unit on (row, column) walk to a cell whose MarkMap code is target?
bool IsReachable(TGenerationRun& run, std::string_view mode, int32_t row, int32_t column,
                 uint8_t target);

}  // namespace terrivox
