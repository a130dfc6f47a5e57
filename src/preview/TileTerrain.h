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

// What a cell is for the balance report: land units walk on Land (coast, ground and the
// water-coast shore tiles), and build on Buildable land (light and dark ground). Terrain is
// sorted by the generator's TileKind, so the report walks the land placement walked; walls and
// the blank tile are told apart here.
enum class TGround : uint8_t { Water, Land, Forest, Mountains, Wall, Blank };

struct TGroundKind {
    TGround Ground;
    bool Buildable;
};

TGroundKind GroundKind(uint16_t tile);

}  // namespace terrivox
