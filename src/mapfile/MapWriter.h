// Writes a finished run as a WarCraft II map file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "generation/GenerationRun.h"
#include "mapfile/MapOutput.h"

namespace terrivox {

// Writes to a temporary file beside `path` and renames it over `path` once complete.
// Throws FileError with the cause's text; an existing file of that name is left intact.
// `path` is used whole, however long. Throws std::invalid_argument, before touching the disk,
// for a MapSize outside 1..128 (the grids hold no more).
void WriteMapFile(TGenerationRun& run, const std::string& path);

// The same bytes, in memory.
std::vector<uint8_t> MapFileBytes(TGenerationRun& run);

// Every section in file order through `out`, ending with FlushBuffer. Sets the run's
// UnitSectionLength and UnitLumberCost[34] as writing a file does.
void WriteMapSections(TMapOutput& out, TGenerationRun& run);

}  // namespace terrivox
