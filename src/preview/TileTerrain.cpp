/*
 * Decodes 16-bit tile numbers by table and switch, without state, so calls may come in any order.
 * Both public functions split off the high byte first: zero means a solid tile, told apart by its
 * second-lowest digit, and any other value names a family. TileQuarters goes on to the pattern
 * digit and gives the minimap four terrains to colour, while GroundKind stops at the family and
 * gives one kind for the whole cell. Numbers that neither recognises come back as Blank rather
 * than as an error.
 */
#include "preview/TileTerrain.h"

namespace terrivox {

namespace {

// Takes the tile number without its variation digit. Here the odd wall codes are human and the
// even ones orc, the reverse of the wall families in TileQuarters.
TTerrain SolidTerrain(int t) {
    switch (t) {
        case 0x1: return TTerrain::LightWater;
        case 0x2: return TTerrain::DarkWater;
        case 0x3: return TTerrain::LightCoast;
        case 0x4: return TTerrain::DarkCoast;
        case 0x5: return TTerrain::LightGround;
        case 0x6: return TTerrain::DarkGround;
        case 0x7: return TTerrain::Forest;
        case 0x8: return TTerrain::Mountains;
        case 0x9:
        case 0xB: return TTerrain::HumanWall;
        case 0xA:
        case 0xC: return TTerrain::OrcWall;
        default: return TTerrain::Blank;
    }
}

struct TFamily {
    TTerrain First;
    TTerrain Second;
};

// Families 1..7; the first terrain is the one the pattern bits count. Checked against real
// maps: the neighbours on the counted quarters' sides hold the first terrain.
constexpr TFamily kFamilies[8] = {
    {TTerrain::Blank, TTerrain::Blank},
    {TTerrain::DarkWater, TTerrain::LightWater},
    {TTerrain::LightWater, TTerrain::LightCoast},
    {TTerrain::DarkCoast, TTerrain::LightCoast},
    {TTerrain::Mountains, TTerrain::LightCoast},
    {TTerrain::LightCoast, TTerrain::LightGround},
    {TTerrain::DarkGround, TTerrain::LightGround},
    {TTerrain::Forest, TTerrain::LightGround},
};

}  // namespace

TQuarters TileQuarters(uint16_t tile) {
    const int family = tile >> 8;
    if (family == 0) {
        const TTerrain t = SolidTerrain(tile >> 4);
        return {t, t, t, t};
    }
    if (family == 0x8 || family == 0xA)
        return {TTerrain::HumanWall, TTerrain::HumanWall, TTerrain::HumanWall, TTerrain::HumanWall};
    if (family == 0x9 || family == 0xB)
        return {TTerrain::OrcWall, TTerrain::OrcWall, TTerrain::OrcWall, TTerrain::OrcWall};
    const int bits = ((tile >> 4) & 0xF) + 1;
    // Must come before the table lookup, which has entries only up to family 7. Pattern digit 0xF
    // gives 16, which four quarter bits cannot hold.
    if (family > 7 || bits > 15)
        return {TTerrain::Blank, TTerrain::Blank, TTerrain::Blank, TTerrain::Blank};
    const TFamily& f = kFamilies[family];
    TQuarters q{};
    // For example, 0x0520 is family 5 with bits 3, so the upper quarters are light coast and the
    // lower ones light ground.
    for (int i = 0; i < 4; ++i) q[i] = (bits >> i) & 1 ? f.First : f.Second;
    return q;
}

TGroundKind GroundKind(uint16_t tile) {
    const int family = tile >> 8;
    if (family == 0) {
        switch (tile >> 4) {
            case 0x1:
            case 0x2: return {TGround::Water, false};
            case 0x3:
            case 0x4: return {TGround::Land, false};
            case 0x5:
            case 0x6: return {TGround::Land, true};
            case 0x7: return {TGround::Forest, false};
            case 0x8: return {TGround::Mountains, false};
            case 0x9:
            case 0xA:
            case 0xB:
            case 0xC: return {TGround::Wall, false};
            default: return {TGround::Blank, false};
        }
    }
    // The pattern digit is not checked, so 0x02F0 is Water here although TileQuarters calls it
    // Blank.
    switch (family) {
        // Water against water, and the shore of water against coast: no land unit stands on
        // either.
        case 0x1:
        case 0x2: return {TGround::Water, false};
        case 0x3:
        // Coast mixed with light ground can be walked on but not built on, whatever share of it is
        // ground.
        case 0x5: return {TGround::Land, false};
        case 0x6: return {TGround::Land, true};
        case 0x4: return {TGround::Mountains, false};
        case 0x7: return {TGround::Forest, false};
        case 0x8:
        case 0x9:
        case 0xA:
        case 0xB: return {TGround::Wall, false};
        default: return {TGround::Blank, false};
    }
}

}  // namespace terrivox
