#include "preview/TileTerrain.h"

#include "mapfile/TileKind.h"

namespace terrivox {

namespace {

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
    if (family > 7 || bits > 15)
        return {TTerrain::Blank, TTerrain::Blank, TTerrain::Blank, TTerrain::Blank};
    const TFamily& f = kFamilies[family];
    TQuarters q{};
    for (int i = 0; i < 4; ++i) q[i] = (bits >> i) & 1 ? f.First : f.Second;
    return q;
}

TGroundKind GroundKind(uint16_t tile) {
    const int family = tile >> 8;
    const int solid = family == 0 ? tile >> 4 : -1;
    if (solid == 0x0 || family > 0xB || (solid > 0xC)) return {TGround::Blank, false};
    if (family >= 0x8 || solid >= 0x9) return {TGround::Wall, false};
    // The rest is terrain, of the kind the generator's own searches see.
    switch (TileKind(tile).kind) {
        case TKind::Water: return {TGround::Water, false};
        case TKind::Land: return {TGround::Land, solid == 0x5 || solid == 0x6 || family == 0x6};
        case TKind::Forest: return {TGround::Forest, false};
        case TKind::Mountain: return {TGround::Mountains, false};
    }
    return {TGround::Blank, false};
}

}  // namespace terrivox
