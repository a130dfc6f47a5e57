// The summary `terrivox info` prints of a map: its sections, dimensions, era, description, the
// symmetry it follows (SymmetryCheck.h), the sixteen player slots, start locations and units by
// type, then the balance report.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "mapfile/MapModel.h"

namespace terrivox {

// "Human", "Computer", "Rescue (Passive)", ... for an "OWNR" byte.
std::string OwnerName(uint8_t owner);
// "Human", "Orc", "Neutral" for a "SIDE" byte.
std::string RaceName(uint8_t race);
// "Land Attack", "Passive", "Sea Attack", "Air Attack" for an "AIPL" byte.
std::string StrategyName(uint8_t strategy);

// `seed` is the seed that makes the map, when the caller knows it (a map file does not hold it):
// the JSON's "seed" is null without one.
std::string MapSummaryText(const TMapModel& map, std::optional<uint32_t> seed = std::nullopt);
std::string MapSummaryJson(const TMapModel& map, std::optional<uint32_t> seed = std::nullopt);

}  // namespace terrivox
