// Placeholder until this stage is built.
#include "generation/TileKind.h"

namespace terrivox {

TTileKind TileKind(uint16_t) { return {TKind::Water, false}; }

}  // namespace terrivox
