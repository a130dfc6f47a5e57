// Turns every setting marked Random into a concrete value, in place, and prepares the
// generation player table and the derived feature switches.
#pragma once

#include "settings/GenPlayerTable.h"
#include "settings/MapSettings.h"
#include "settings/Random.h"

namespace terrivox {

void ResolveRandomSettings(TMapSettings& settings, TRandom& random, TGenPlayerTable& players);
void PrepareGeneration(TMapSettings& settings, TGenPlayerTable& players);

}  // namespace terrivox
