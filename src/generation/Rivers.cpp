// Placeholder until this stage is built.
#include "generation/Rivers.h"

namespace terrivox {

int32_t CarveRivers(TGenerationRun&) { return 1; }
int32_t RaiseRange(TGenerationRun&) { return 0; }

}  // namespace terrivox
