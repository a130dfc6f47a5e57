// Placeholder until this stage is built.
#include "generation/Decorate.h"

namespace terrivox {

void Decorate(TGenerationRun&) {}

}  // namespace terrivox
