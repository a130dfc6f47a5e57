// Oil patches go on open water, away from every shore: the 3 by 3 patch and a one-cell margin
// around it must all be of the water class. Their corner is moved to even rows and columns.
// Each patch takes the first suitable random spot and stops there even when a mine or an
// earlier patch already covers it, so crowded seas get fewer patches than asked for.
#include "placement/OilPatches.h"

#include "generation/SymmetricStages.h"
#include "mapfile/Symmetry.h"
#include "placement/PlaceNear.h"
#include "placement/UnitList.h"

namespace terrivox {

namespace {

constexpr int kPatchSize = 3;

bool OpenWaterAround(const TGenerationRun& run, int r, int q) {
    const uint16_t water = WaterClass(run);
    for (int rr = r - 1; rr <= r + kPatchSize; ++rr)
        for (int qq = q - 1; qq <= q + kPatchSize; ++qq)
            if (!run.OnMap(rr, qq) || run.Tile(rr, qq) != water) return false;
    return true;
}

void PlaceOnePatch(TGenerationRun& run) {
    const int w = run.W();
    const int tries = w * w;
    for (int t = 0; t < tries; ++t) {
        int r = run.Random.RandInt(w - 5) + 1;
        int q = run.Random.RandInt(w - 5) + 1;
        if (r % 2 == 1) ++r;
        if (q % 2 == 1) ++q;
        // Moved as two by two, the patch keeps to even rows and columns.
        IntoDomain(run, r, q, MovedFootprint(kTypeOilPatch));
        // A symmetric layout's first copy looks on in its own part of the map.
        if (!WithinPlacement(run, r, q, kTypeOilPatch, kPatchSize)) continue;
        if (OpenWaterAround(run, r, q)) {
            run.Settings.StageCount =
                AddUnit(run, r, q, kOwnerNeutral, kTypeOilPatch, kPatchSize) ? 1 : 0;
            return;
        }
    }
}

}  // namespace

void PlaceOilPatches(TGenerationRun& run) {
    const int count = run.Settings.ResOilPat;
    for (int n = 0; n < count; ++n) PlaceOnePatch(run);
}

}  // namespace terrivox
