// Placeholder until this stage is built.
#include "generation/Reachability.h"

namespace terrivox {

bool IsReachable(TGenerationRun&, std::string_view, int32_t, int32_t, uint8_t) { return false; }

}  // namespace terrivox
