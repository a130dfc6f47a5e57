// Placeholder until this stage is built.
#include "generation/PaintBlob.h"

namespace terrivox {

uint16_t PaintBlob(TGenerationRun&, uint16_t, uint16_t, int32_t, int32_t, uint16_t) { return 0xFFFF; }
int32_t CountSurrounded(const TGenerationRun&, uint16_t) { return 0; }

}  // namespace terrivox
