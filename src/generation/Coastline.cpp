// Placeholder until this stage is built.
#include "generation/Coastline.h"

namespace terrivox {

int32_t DrawCoastline(TGenerationRun&) { return 1; }
int32_t EdgeMountains(TGenerationRun&) { return 1; }
int32_t EdgeBuildable(TGenerationRun&) { return 1; }
int32_t EdgeForest(TGenerationRun&) { return 1; }

}  // namespace terrivox
