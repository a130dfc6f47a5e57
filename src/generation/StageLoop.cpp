#include "generation/StageLoop.h"

#include <algorithm>

#include "mapfile/TileKind.h"

namespace terrivox {

namespace {

// Stops the running count however the loop is left.
class TCountingScope {
public:
    TCountingScope(TRunningCount& count, uint16_t cls, int32_t now) : count_(count) {
        count_.Start(cls, now);
    }
    ~TCountingScope() { count_.Stop(); }
    TCountingScope(const TCountingScope&) = delete;
    TCountingScope& operator=(const TCountingScope&) = delete;

private:
    TRunningCount& count_;
};

}  // namespace

int32_t CountTiles(const TGenerationRun& run, uint16_t cls) {
    if (run.Painting.Counts(cls) && !run.RecountEveryBlob) return run.Painting.Value();
    int32_t count = 0;
    const int w = run.W();
    for (int r = 1; r <= w; ++r) {
        const uint16_t* row = &run.TileMap[TGenerationRun::Index(r, 1)];
        count += int32_t(std::count(row, row + w, cls));
    }
    return count;
}

TStageLoop::TStageLoop(const TGenerationRun& run, uint16_t from, uint16_t to) {
    const bool neighbourRule = from == kTileCoast || from == kTileBuildable;
    const int w = run.W();
    for (int r = 1; r <= w; ++r) {
        for (int q = 1; q <= w; ++q) {
            uint16_t v = run.Tile(r, q);
            if (v == to) ++count_;
            if (v == from && (!neighbourRule || NeighboursAllow(run, r, q, from, to))) ++open_;
        }
    }
}

void TStageLoop::Painted(int32_t countAfter) {
    open_ -= countAfter - count_;
    count_ = countAfter;
}

void RunStageLoop(TGenerationRun& run, int32_t target, uint16_t from, uint16_t to,
                  const std::function<int32_t()>& paint) {
    if (!(target > run.Settings.StageCount)) return;
    TStageLoop loop(run, from, to);
    TCountingScope counting(run.Painting, to, loop.Count());
    while (target > run.Settings.StageCount && loop.CanPaint()) {
        run.Settings.StageCount = paint();
        loop.Painted(run.Settings.StageCount);
    }
}

}  // namespace terrivox
