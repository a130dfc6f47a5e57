// The land search. Placement asks whether a unit standing on a cell can walk to something: a
// gold mine it has put down, or forest for lumber. The search spreads over land in all eight
// directions from the start cell; every cell it looks at, land or not, is tested against the
// target, so a mine standing on land or forest bordering it is found, while water, forest and
// mountains are never walked through. Shore tiles are land and are walked through.
//
// The start cell is expanded whatever it holds and is never itself tested. It may lie on the map
// edge or even off the map: off-map neighbours are skipped, and an off-map start is not marked.
// "EXPANDED" was meant to allow one water crossing but never could, since only land is ever
// pushed; it answers as "SIMPLE". Mode names are compared exactly; anything else is false.
#include "generation/Reachability.h"

#include <algorithm>

#include "generation/FillQueue.h"
#include "mapfile/TileKind.h"

namespace terrivox {

namespace {
constexpr uint8_t kForestTarget = uint8_t(kTileForest);
}

bool IsReachable(TGenerationRun& run, std::string_view mode, int32_t row, int32_t column,
                 uint8_t target) {
    if (mode != "SIMPLE" && mode != "EXPANDED") return false;
    const int w = std::min(run.W(), kGridStride);
    TVisitMap& visits = run.Search.Visits;
    TFillQueue& queue = run.Search.Queue;
    visits.Begin();
    queue.clear();
    if (row >= 1 && row <= w && column >= 1 && column <= w) visits.Mark(row, column);
    queue.push_back({row, column, 1});
    return RunFill(queue, w, [&](int r, int q) {
        if (visits.Visited(r, q)) return TFillStep::Skip;
        visits.Mark(r, q);
        const TKind kind = TileKind(run.Tile(r, q)).kind;
        if (run.Mark(r, q) == target || (target == kForestTarget && kind == TKind::Forest))
            return TFillStep::Stop;
        return kind == TKind::Land ? TFillStep::Push : TFillStep::Skip;
    });
}

}  // namespace terrivox
