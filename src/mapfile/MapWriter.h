// Writes a map as a WarCraft II map file: the record's settings, the grids and the unit list.
// The writer only reads what it is given.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "mapfile/MapGrids.h"
#include "mapfile/MapOutput.h"
#include "settings/MapSettings.h"

namespace terrivox {

// The map file's bytes, W by W cells with W the record's MapSize; `units` are the unit records
// in use. Throws std::invalid_argument for a MapSize outside 1..128 (the grids hold no more).
std::vector<uint8_t> MapFileBytes(const TMapSettings& s, const TMapGrids& grids,
                                  std::span<const uint8_t> units);

// Every section in file order through `out`, ending with FlushBuffer. Throws what the sink throws.
void WriteMapSections(TMapOutput& out, const TMapSettings& s, const TMapGrids& grids,
                      std::span<const uint8_t> units);

// The name a map is saved under when none is given.
inline constexpr const char* kDefaultMapFileName = "terrivox.pud";
// The path a map is saved to: `chosen`, or kDefaultMapFileName when it is empty.
std::string MapSavePath(const std::string& chosen);

// Saves map bytes to `path` (used whole, however long) like every file of the program: a
// temporary file beside it, renamed over it once complete. Throws FileError with the cause's
// text; an existing file of that name is then left intact.
void SaveMapFile(std::span<const uint8_t> bytes, const std::string& path);

}  // namespace terrivox
