#include "pipeline/RunRecord.h"

namespace terrivox {

namespace {

constexpr int kChoGallUnit = 34;

}  // namespace

void PrepareRunRecord(TMapSettings& work) {
    // Set on the copy rather than by the writer, so the writer only reads and the map file and
    // the run's record agree. No startup unit is Cho'Gall, so placement is not affected.
    if (work.MapSize == 32 || work.MapSize == 64 || work.MapSize == 96) {
        work.UnitLumberCost[kChoGallUnit] = 5;
    } else if (work.MapSize == 128) {
        work.UnitLumberCost[kChoGallUnit] = 100;
    }
}

}  // namespace terrivox
