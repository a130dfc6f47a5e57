// Classifies a tile number as water, land, forest or mountain, by the game's tile numbering;
// shore cells are land that the region map treats apart. The solid classes the terrain stages
// paint are named here too.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace terrivox {

// The island mass's working classes, gone once the coastline pass has run.
constexpr uint16_t kRawWater = 0x00;
constexpr uint16_t kRawLand = 0x01;
// The solid classes at variation 0.
constexpr uint16_t kTileWater = 0x10;
constexpr uint16_t kTileCoast = 0x30;
constexpr uint16_t kTileBuildable = 0x50;
constexpr uint16_t kTileForest = 0x70;
constexpr uint16_t kTileMountains = 0x80;

enum class TKind : uint8_t { Water, Land, Forest, Mountain };

struct TTileKind {
    TKind kind;
    bool shore;
};

// Solid tiles by their terrain digit (0x1x and 0x2x water, 0x3x..0x6x coast and ground, 0x7x
// forest, 0x8x mountains); boundary tiles by family (0x1xx dark against light water, 0x2xx water
// against coast, the shore; 0x3xx dark against light coast, also flagged shore; 0x4xx mountains;
// 0x5xx and 0x6xx coast and ground; 0x7xx forest). Walls and numbers that are no tile count as
// mountains: nothing walks or sails through them. The raw classes and the blank tile (below
// 0x10) count as water. The kinds follow the movement words the game's own maps carry: every
// tile of every map in the shared collection has the ships' bit exactly when it is water here
// (see the tile kind tests). Inline, as constexpr is: the land search asks for every cell.
constexpr TTileKind TileKind(uint16_t v) {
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

// TileKind looks at a tile number only above its low four bits (a solid tile's variation), so
// a table of 4096 entries indexed by `v >> 4` answers for every number: the region map, which
// asks for every cell, reads such a table of its own codes.
constexpr int kTileKindSteps = 0x10000 >> 4;

template <class Code>
constexpr auto TileKindTable(Code code) {
    std::array<decltype(code(TTileKind{})), kTileKindSteps> table{};
    for (int i = 0; i < kTileKindSteps; ++i)
        table[std::size_t(i)] = code(TileKind(uint16_t(i << 4)));
    return table;
}

}  // namespace terrivox
