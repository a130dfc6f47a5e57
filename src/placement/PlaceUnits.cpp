// Placeholder until this stage is built.
#include "placement/PlaceUnits.h"

namespace terrivox {

bool PlaceUnits(TGenerationRun&) { return true; }

}  // namespace terrivox
