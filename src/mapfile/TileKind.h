// Classifies a tile number as water, land, forest or mountain; shore cells are land that the
// region map treats apart.
#pragma once

#include <cstdint>

namespace terrivox {

enum class TKind : uint8_t { Water, Land, Forest, Mountain };

struct TTileKind {
    TKind kind;
    bool shore;
};

TTileKind TileKind(uint16_t v);

}  // namespace terrivox
