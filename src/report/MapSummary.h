// The summary `terrivox info` prints of a map: its sections, dimensions, era, description, the
// sixteen player slots, start locations and units by type, then the balance report.
#pragma once

#include <string>

#include "mapfile/MapModel.h"

namespace terrivox {

// "Human", "Computer", "Rescue (Passive)", ... for an "OWNR" byte.
std::string OwnerName(uint8_t owner);
// "Human", "Orc", "Neutral" for a "SIDE" byte.
std::string RaceName(uint8_t race);
// "Land Attack", "Passive", "Sea Attack", "Air Attack" for an "AIPL" byte.
std::string StrategyName(uint8_t strategy);

std::string MapSummaryText(const TMapModel& map);
std::string MapSummaryJson(const TMapModel& map);

}  // namespace terrivox
