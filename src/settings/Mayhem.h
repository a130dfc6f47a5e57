// The Mayhem preset: nearly every setting marked Random, drawn by the Raw method at full
// extremity. It only marks; the values behind the markers are left as they are.
#pragma once

#include "settings/MapSettings.h"

namespace terrivox {

// Writes the preset into the record. Applying it twice leaves the same record as once.
void ApplyMayhemPreset(TMapSettings& settings);

}  // namespace terrivox
