// The first-run settings and the game's unit and upgrade tables.
#pragma once

#include "settings/MapSettings.h"

namespace terrivox {

void ApplyFirstRunDefaults(TMapSettings& settings);
void ResetUnitDefaults(TMapSettings& settings);
void ResetUpgradeDefaults(TMapSettings& settings);
void ResetStartResourceDefaults(TMapSettings& settings);

}  // namespace terrivox
