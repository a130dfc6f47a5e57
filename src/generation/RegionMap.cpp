// Placeholder until this stage is built.
#include "generation/RegionMap.h"

namespace terrivox {

void BuildRegionMap(TGenerationRun&) {}

}  // namespace terrivox
