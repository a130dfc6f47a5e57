// Buildable land and forest: blobs painted on coast and then on buildable land.
//
// Both targets are a share of the room their ground offers (CountSurrounded). The buildable-land
// loop does not reset the stage count: it still holds the 1 left by the coastline or mountain
// edge pass, so a target of 1 paints nothing. The forest loop starts from 0. Both painters keep
// the new class one cell away from any third class, which leaves room for the boundary tiles.
#include "generation/PaintBlob.h"
#include "generation/StageLoop.h"
#include "generation/TerrainStages.h"
#include "mapfile/TileKind.h"

namespace terrivox {

void PaintBuildableLand(TGenerationRun& run) {
    TMapSettings& s = run.Settings;
    const int w = run.W();
    // The room measure (CountSurrounded), kept for the loop to reuse.
    const TAllowedCells room(run, kTileCoast, kTileCoast);
    const uint16_t target = uint16_t(room.Count() * s.BuildableLand / 100);
    RunStageLoop(run, target, kTileCoast, kTileBuildable, &room, [&] {
        int32_t col0 = run.Random.RandInt(w + 2) - 1;
        int32_t row0 = run.Random.RandInt(w + 2) - 1;
        int32_t size = run.Random.RandInt(10);
        if (size < 5) size = 5;
        return int32_t(PaintBlob(run, kTileCoast, kTileBuildable, row0, col0, uint16_t(size)));
    });
}

void PaintForest(TGenerationRun& run) {
    TMapSettings& s = run.Settings;
    const int w = run.W();
    // The room measure (CountSurrounded), kept for the loop to reuse.
    const TAllowedCells room(run, kTileBuildable, kTileBuildable);
    s.StageCount = 0;
    const uint16_t target = uint16_t(room.Count() * s.Forest / 100);
    RunStageLoop(run, target, kTileBuildable, kTileForest, &room, [&] {
        int32_t col0 = run.Random.RandInt(w + 2) - 1;
        int32_t row0 = run.Random.RandInt(w + 2) - 1;
        int32_t size = run.Random.RandInt(10) + 2;
        return int32_t(PaintBlob(run, kTileBuildable, kTileForest, row0, col0, uint16_t(size)));
    });
}

}  // namespace terrivox
