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

// Whether a unit of this type stands still and blocks walking over its whole footprint: every
// building with hit points (farms up to fortresses, gold mines, towers, the Dark Portal, the
// Runestone, wall pieces). Not oil patches (only ships reach them), start locations (markers,
// not units), the Circle of Power (walked onto), corpses and ruins, nor anything that moves.
inline bool IsBuilding(uint8_t type) {
    return (type >= 58 && type <= kGoldMine) || (type >= 96 && type <= 104 && type != 100);
}

// Side of the square footprint in cells, 1..4; types beyond the table take 1.
int UnitFootprint(uint8_t type);

// "Gold Mine", "Town Hall", ...; "Unit 123" for a type the game does not have.
std::string GameUnitName(uint8_t type);

}  // namespace terrivox
