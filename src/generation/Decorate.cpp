// The terrain passes leave every tile at variation 0, which would make a map of identical tiles.
// Decorate adds a random variation digit to each cell so that water, coast, buildable land,
// forest and mountains show the game's alternative images, and at a small chance
// (DecorationChance percent) it lifts a coast or buildable-land cell to the decorated images,
// variations 4 to 9.
//
// Each family only has so many images: water and mountains four, coast, buildable land and forest
// three, most boundary tiles two, and the half-tile boundary patterns (low byte 0x20, 0x40, 0x90,
// 0xB0) three. Four mountain boundary tiles have a single image and are left alone; they take no
// draw. The movement and region maps were built from the undecorated tiles before this runs, and
// no addition leaves a tile's kind, so they stay valid.
#include "generation/Decorate.h"

#include "mapfile/TileKind.h"

namespace terrivox {

namespace {

// The variation to add to tile v, with its draws in the order the map depends on.
uint16_t Variation(TGenerationRun& run, uint16_t v) {
    TRandom& random = run.Random;
    switch (v) {
        case kTileCoast:
        case kTileBuildable: {
            uint16_t add = uint16_t(random.RandInt(3));
            if (random.RandInt(100) < int32_t(run.Settings.DecorationChance)) {
                add = uint16_t(add + 4 + random.RandInt(4));
            }
            return add;
        }
        case kTileWater:
        case kTileMountains: return uint16_t(random.RandInt(4));
        case kTileForest: return uint16_t(random.RandInt(3));
        case 0x460:
        case 0x4A0:
        case 0x4C0:
        case 0x4D0: return 0;
        default: break;
    }
    if ((v >= 0x400 && v <= 0x4FF) || (v >= 0x700 && v <= 0x7FF))
        return uint16_t(random.RandInt(2));
    switch (v & 0xFF) {
        case 0x20:
        case 0x40:
        case 0x90:
        case 0xB0: return uint16_t(random.RandInt(3));
        default: return uint16_t(random.RandInt(2));
    }
}

}  // namespace

void Decorate(TGenerationRun& run) {
    for (int r = 1; r <= run.W(); ++r) {
        for (int q = 1; q <= run.W(); ++q) {
            uint16_t& v = run.Tile(r, q);
            v = uint16_t(v + Variation(run, v));
        }
    }
}

}  // namespace terrivox
