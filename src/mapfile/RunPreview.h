// What `terrivox generate --preview` (and the desktop application) show of a finished run:
// its preview image and its balance report, taken from the map the run's file holds.
#pragma once

#include <string>

#include "generation/GenerationRun.h"
#include "mapfile/Minimap.h"

namespace terrivox {

// Renders the run and writes the PNG to `pngPath` (temporary file, then rename).
// Throws FileError with the cause's text; std::invalid_argument for a scale outside 1..32.
void WriteRunPreview(const TGenerationRun& run, const std::string& pngPath,
                     int scale = kDefaultMinimapScale);

// The balance report of the run, as `terrivox info` prints it.
std::string RunBalanceText(const TGenerationRun& run);
std::string RunBalanceJson(const TGenerationRun& run);

}  // namespace terrivox
