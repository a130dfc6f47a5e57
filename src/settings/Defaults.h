// The first-run settings and the three table resets that the Units, Upgrade Costs and Startup
// Resources pages reuse for their "Reset Defaults".
#pragma once

#include "settings/MapSettings.h"

namespace terrivox {

// Fills a zero record with the first-run values. Writes only the fields that differ from zero,
// so it expects the record to be all zero beforehand (as it is at start-up).
void ApplyFirstRunDefaults(TMapSettings& settings);
// All 79 unit types' statistics back to the table values, none of them marked Random.
// Leaves UnitRace alone.
void ResetUnitDefaults(TMapSettings& settings);
// All 52 upgrades' costs back to the table values, none of them marked Random.
void ResetUpgradeDefaults(TMapSettings& settings);
// 1000 of each start resource for every player, none of them marked Random.
void ResetStartResourceDefaults(TMapSettings& settings);

}  // namespace terrivox
