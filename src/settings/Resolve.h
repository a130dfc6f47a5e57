// Turns every setting marked Random into a concrete value, in place, and prepares the
// generation player table and the derived feature switches. Neither function throws: any record
// resolves (CheckGeneratable decides afterwards whether generation can work with it).
#pragma once

#include "settings/GenPlayerTable.h"
#include "settings/MapSettings.h"
#include "settings/Random.h"

namespace terrivox {

void ResolveRandomSettings(TMapSettings& settings, TRandom& random, TGenPlayerTable& players);
void PrepareGeneration(TMapSettings& settings, TGenPlayerTable& players);

}  // namespace terrivox
