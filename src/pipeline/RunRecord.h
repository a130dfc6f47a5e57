// The run's own copy of the user's record, made ready for generation after resolution.
#pragma once

#include "settings/MapSettings.h"

namespace terrivox {

// Sets what a run holds besides the resolved values. Today that is one rule of the game's map
// files: Cho'Gall (settings unit 34) has a lumber cost set by map size, 5 (tens) at 32, 64 and
// 96 and 100 at 128, whatever the record says; any other width keeps the record's value.
void PrepareRunRecord(TMapSettings& work);

}  // namespace terrivox
