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
    if (w < 1) return false;  // no cell to look at
    TVisitMap& visits = run.Search.Visits;
    TFillQueue& queue = run.Search.Queue;
    visits.Begin(w);
    queue.clear();
    const uint16_t* tiles = run.TileMap.data();
    const uint8_t* marks = run.MarkMap.data();
    const bool forestTarget = target == kForestTarget;
    auto look = [&](int32_t grid) {
        const TKind kind = TileKind(tiles[grid]).kind;
        if (marks[grid] == target || (forestTarget && kind == TKind::Forest))
            return TFillStep::Stop;
        return kind == TKind::Land ? TFillStep::Push : TFillStep::Skip;
    };
    if (row >= 1 && row <= w && column >= 1 && column <= w) {
        visits.Mark(TVisitMap::Padded(row, column));
        queue.push_back({TVisitMap::Padded(row, column), TGenerationRun::Index(row, column)});
    } else {
        // An off-map start has no place in the grid: its on-map neighbours are looked at here.
        for (int64_t r = int64_t(row) - 1; r <= int64_t(row) + 1; ++r)
            for (int64_t q = int64_t(column) - 1; q <= int64_t(column) + 1; ++q) {
                if (r < 1 || r > w || q < 1 || q > w) continue;
                const int32_t padded = TVisitMap::Padded(int(r), int(q));
                const int32_t grid = TGenerationRun::Index(int(r), int(q));
                visits.Mark(padded);
                switch (look(grid)) {
                    case TFillStep::Skip: break;
                    case TFillStep::Push: queue.push_back({padded, grid}); break;
                    case TFillStep::Stop: return true;
                }
            }
    }
    return RunFill(queue, visits, look);
}

}  // namespace terrivox
