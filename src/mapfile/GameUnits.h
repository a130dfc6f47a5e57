// The game's unit types 0..109 as a map file numbers them: names for reports, and the footprint
// each takes on the map (the game's unit size table; a gold mine and an oil patch are 3 by 3).
#pragma once

#include <cstdint>
#include <string>

namespace terrivox {

constexpr uint8_t kGoldMine = 92;
constexpr uint8_t kOilPatch = 93;
constexpr uint8_t kHumanStart = 94;
constexpr uint8_t kOrcStart = 95;

inline bool IsStartLocation(uint8_t type) { return type == kHumanStart || type == kOrcStart; }

// Side of the square footprint in cells, 1..4; types beyond the table take 1.
int UnitFootprint(uint8_t type);

// "Gold Mine", "Town Hall", ...; "Unit 123" for a type the game does not have.
std::string GameUnitName(uint8_t type);

}  // namespace terrivox
