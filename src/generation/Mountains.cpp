// The mountain loop: small mountain blobs and long ranges on coast.
//
// Mountains take their share of the room that coast offers after the buildable land's share is
// set aside. Each round draws which kind comes next: four rounds in ten raise a whole range
// (RaiseRange), the others paint a blob of size 1 to 4. Both return the full count of mountain
// cells, so either kind can end the loop.
#include "generation/PaintBlob.h"
#include "generation/Rivers.h"
#include "generation/StageLoop.h"
#include "generation/TerrainStages.h"
#include "mapfile/TileKind.h"

namespace terrivox {

void RaiseMountains(TGenerationRun& run) {
    TMapSettings& s = run.Settings;
    const int w = run.W();
    // The room measure (CountSurrounded), kept for the loop to reuse.
    const TAllowedCells roomCells(run, kTileCoast, kTileCoast);
    const int32_t room = roomCells.Count();
    s.StageCount = 0;
    const uint16_t target = uint16_t((room - room * s.BuildableLand / 100) * s.Mountains / 100);
    RunStageLoop(run, target, kTileCoast, kTileMountains, &roomCells, [&] {
        if (run.Random.RandInt(100) > 60) return RaiseRange(run);
        int32_t size = run.Random.RandInt(5);
        if (size < 1) size = 1;
        int32_t col0 = run.Random.RandInt(w + 2) - 1;
        int32_t row0 = run.Random.RandInt(w + 2) - 1;
        return int32_t(PaintBlob(run, kTileCoast, kTileMountains, row0, col0, uint16_t(size)));
    });
}

}  // namespace terrivox
