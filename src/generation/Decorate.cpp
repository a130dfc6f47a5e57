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

#include <array>

#include "mapfile/TileKind.h"

namespace terrivox {

namespace {

// What a tile draws: nothing, the coast and buildable-land draws, or one draw of RandInt(n)
// for n of 2 and up.
constexpr uint8_t kNoDraw = 0;
constexpr uint8_t kDecoratedClass = 1;

constexpr uint8_t DrawOf(uint16_t v) {
    switch (v) {
        case kTileCoast:
        case kTileBuildable: return kDecoratedClass;
        case kTileWater:
        case kTileMountains: return 4;
        case kTileForest: return 3;
        case 0x460:
        case 0x4A0:
        case 0x4C0:
        case 0x4D0: return kNoDraw;
        default: break;
    }
    if ((v >= 0x400 && v <= 0x4FF) || (v >= 0x700 && v <= 0x7FF)) return 2;
    switch (v & 0xFF) {
        case 0x20:
        case 0x40:
        case 0x90:
        case 0xB0: return 3;
        default: return 2;
    }
}

// The draw of every tile number the terrain passes can leave; others are worked out as met.
constexpr int kTabledTiles = 0x800;
constexpr std::array<uint8_t, kTabledTiles> kDrawOf = [] {
    std::array<uint8_t, kTabledTiles> draws{};
    for (int v = 0; v < kTabledTiles; ++v) draws[size_t(v)] = DrawOf(uint16_t(v));
    return draws;
}();

}  // namespace

// Row by row; each cell's draws, in the order the map depends on.
void Decorate(TGenerationRun& run) {
    TRandom& random = run.Random;
    const int32_t chance = run.Settings.DecorationChance;
    const int w = run.W();
    for (int r = 1; r <= w; ++r) {
        uint16_t* row = &run.TileMap[size_t(TGenerationRun::Index(r, 1))];
        for (int q = 0; q < w; ++q) {
            const uint16_t v = row[q];
            const uint8_t draw = v < kTabledTiles ? kDrawOf[v] : DrawOf(v);
            if (draw > kDecoratedClass) {
                row[q] = uint16_t(v + random.RandInt(draw));
            } else if (draw == kDecoratedClass) {
                uint16_t add = uint16_t(random.RandInt(3));
                if (random.RandInt(100) < chance) add = uint16_t(add + 4 + random.RandInt(4));
                row[q] = uint16_t(v + add);
            }
        }
    }
}

}  // namespace terrivox
