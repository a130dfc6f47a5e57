// The kinds follow the movement words the game's own maps carry: every tile of every map in the
// shared collection has the ships' bit exactly when it is water here (see the tile kind tests).
#include "mapfile/TileKind.h"

namespace terrivox {

TTileKind TileKind(uint16_t v) {
    switch (v >> 8) {
        case 0x0:
            switch (v >> 4) {
                case 0x0:
                case 0x1:
                case 0x2: return {TKind::Water, false};
                case 0x3:
                case 0x4:
                case 0x5:
                case 0x6: return {TKind::Land, false};
                case 0x7: return {TKind::Forest, false};
                default: return {TKind::Mountain, false};  // 0x8x mountains, then walls
            }
        case 0x1: return {TKind::Water, false};
        case 0x2:
        case 0x3: return {TKind::Land, true};
        case 0x4: return {TKind::Mountain, false};
        case 0x5:
        case 0x6: return {TKind::Land, false};
        case 0x7: return {TKind::Forest, false};
        default: return {TKind::Mountain, false};
    }
}

}  // namespace terrivox
