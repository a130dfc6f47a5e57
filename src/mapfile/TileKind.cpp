// Sorts a tile number into the four kinds the searches and the map file care about. The tests
// run in a fixed order and the order matters: solid tiles are recognised by their exact ranges
// first, then boundary tiles by family, and whatever is left below 0x100 (raw classes and solid
// tiles with variation digits beyond 9) falls to water. Water-coast boundaries are land you can
// stand on, but they are flagged as shore so the region map can stop a land region at them.
#include "mapfile/TileKind.h"

namespace terrivox {

TTileKind TileKind(uint16_t v) {
    if (v >= 0x10 && v <= 0x19) return {TKind::Water, false};
    if (v >= 0x30 && v <= 0x39) return {TKind::Land, false};
    if (v >= 0x50 && v <= 0x59) return {TKind::Land, false};
    if (v >= 0x70 && v <= 0x79) return {TKind::Forest, false};
    if (v >= 0x80 && v <= 0x89) return {TKind::Mountain, false};
    if (v >= 0x700) return {TKind::Forest, false};
    if (v >= 0x500) return {TKind::Land, false};      // 0x500..0x6FF
    if (v >= 0x400) return {TKind::Mountain, false};  // 0x400..0x4FF
    if (v >= 0x200) return {TKind::Land, true};       // 0x200..0x3FF
    if (v >= 0x100) return {TKind::Land, false};      // 0x100..0x1FF
    return {TKind::Water, false};
}

}  // namespace terrivox
