// Placeholder until the defaults are built.
#include "settings/Defaults.h"

namespace terrivox {

void ApplyFirstRunDefaults(TMapSettings& s) { s.MapSize = 128; }
void ResetUnitDefaults(TMapSettings&) {}
void ResetUpgradeDefaults(TMapSettings&) {}
void ResetStartResourceDefaults(TMapSettings&) {}

}  // namespace terrivox
