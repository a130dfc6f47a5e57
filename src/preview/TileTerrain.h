// The game's whole tile numbering, as far as a preview or a report needs it: which terrain each
// quarter of a tile shows, and what kind of ground the tile is for walking and building.
//
// A solid tile is 0x00T0 plus a variation digit (T: 1 light water, 2 dark water, 3 light coast,
// 4 dark coast, 5 light ground, 6 dark ground, 7 forest, 8 mountains, 9..C walls). A boundary
// tile is F x 0x100 + P x 0x10 plus a variation digit: family F mixes a first and a second
// terrain, and P + 1 is the sum of the quarter bits (upper-left 1, upper-right 2, lower-left 4,
// lower-right 8) that show the first terrain. Families 8..B are wall pieces, which have no
// quarters. Anything else (the blank tile 0x0001 of a "Black Map", for one) is not terrain.
#pragma once

#include <array>
#include <cstdint>

namespace terrivox {

enum class TTerrain : uint8_t {
    Blank,
    LightWater,
    DarkWater,
    LightCoast,
    DarkCoast,
    LightGround,
    DarkGround,
    Forest,
    Mountains,
    HumanWall,
    OrcWall,
};
constexpr int kTerrainCount = 11;

// Quarters in the order upper-left, upper-right, lower-left, lower-right.
using TQuarters = std::array<TTerrain, 4>;

TQuarters TileQuarters(uint16_t tile);

// What a cell is for the balance report, by the rules of the engine that plays these maps:
// land units walk on Land (light and dark coast and ground, solid or mixed with each other:
// 0x03x..0x06x, 0x3xx, 0x5xx, 0x6xx) and build on Buildable land (light and dark ground:
// 0x05x, 0x06x, 0x6xx). The shore tiles of water against coast (0x2xx) are Water here, although
// the generator's own TileKind counts them as land: the game's movement words give them no
// land bit, and no land unit ever stands on one. Mountains against coast (0x4xx) are
// Mountains, forest against ground (0x7xx) Forest.
enum class TGround : uint8_t { Water, Land, Forest, Mountains, Wall, Blank };

struct TGroundKind {
    TGround Ground;
    bool Buildable;
};

TGroundKind GroundKind(uint16_t tile);

// What a cell's movement word (the map's "SQM " section) lets a land unit do: walk where the
// land bit 0x01 is set and the blocking bit 0x80 clear, build where the no-building bit 0x10
// is clear as well. On a map as the tiles alone would make it the words say what GroundKind
// says; the generator's shallow water, secret mountain passes, impassable land and reversed
// land and water change only the words.
constexpr bool WalkableWord(uint16_t word) { return (word & 0x81) == 0x01; }
constexpr bool BuildableWord(uint16_t word) { return (word & 0x91) == 0x01; }

}  // namespace terrivox
