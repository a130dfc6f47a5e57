// Writes a finished run as a WarCraft II map file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "generation/GenerationRun.h"

namespace terrivox {

// Writes to a temporary file beside `path` and renames it over `path` once complete.
// Throws FileError with the cause's text; an existing file of that name is left intact.
void WriteMapFile(TGenerationRun& run, const std::string& path);

// The same bytes, in memory.
std::vector<uint8_t> MapFileBytes(TGenerationRun& run);

}  // namespace terrivox
