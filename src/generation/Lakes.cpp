// The lake loop: water blobs dug into the raw land at random spots.
//
// The painter returns the count of all water on the map, sea and rivers included, so lakes are
// only dug until all water together covers the Lakes share; a map that is already wetter gets
// exactly one lake. The count starts at 1 before the loop whatever ran before it, so lakes are
// dug the same way with or without rivers.
#include "generation/PaintBlob.h"
#include "generation/StageLoop.h"
#include "generation/TerrainStages.h"
#include "mapfile/TileKind.h"

namespace terrivox {

void DigLakes(TGenerationRun& run) {
    TMapSettings& s = run.Settings;
    const int w = run.W();
    const uint16_t target = uint16_t(int32_t(s.Lakes) * int32_t(s.OnePercent));
    s.StageCount = 1;
    RunStageLoop(run, target, kRawLand, kRawWater, [&] {
        int32_t col0 = run.Random.RandInt(w + 1) - 1;
        int32_t row0 = run.Random.RandInt(w + 1) - 1;
        int32_t size = run.Random.RandInt(s.Lakes);
        if (size < 5) size = 5;
        return int32_t(PaintBlob(run, kRawLand, kRawWater, row0, col0, uint16_t(size)));
    });
}

}  // namespace terrivox
