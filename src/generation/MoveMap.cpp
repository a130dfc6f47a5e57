// Placeholder until this stage is built.
#include "generation/MoveMap.h"

namespace terrivox {

void BuildMoveMap(TGenerationRun&) {}
uint16_t PaintMovePatch(TGenerationRun&, uint8_t, uint8_t, int32_t, int32_t, uint16_t) { return 0; }

}  // namespace terrivox
