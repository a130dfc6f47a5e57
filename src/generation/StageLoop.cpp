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

TAllowedCells::TAllowedCells(const TGenerationRun& run, uint16_t a, uint16_t b) : w_(run.W()) {
    const int w = w_;
    // ok: the cell holds a or b, or lies off the map.
    std::array<uint8_t, kStride * kStride> ok;
    ok.fill(1);
    for (int r = 1; r <= w; ++r) {
        const uint16_t* cells = &run.TileMap[size_t(TGenerationRun::Index(r, 1))];
        uint8_t* row = &ok[size_t(r * kStride + 1)];
        for (int q = 0; q < w; ++q) row[q] = uint8_t((cells[q] == a) | (cells[q] == b));
    }
    // across: the cell and both cells beside it are ok.
    std::array<uint8_t, kStride * kStride> across;
    for (int r = 0; r <= w + 1; ++r) {
        const uint8_t* row = &ok[size_t(r * kStride)];
        uint8_t* out = &across[size_t(r * kStride)];
        for (int q = 1; q <= w; ++q) out[q] = row[q - 1] & row[q] & row[q + 1];
    }
    // Only the cells of the map are ever read back, so allowed_ is filled there only.
    for (int r = 1; r <= w; ++r) {
        const size_t at = size_t(r * kStride);
        const uint8_t* up = &across[at - kStride];
        const uint8_t* down = &across[at + kStride];
        const uint8_t* mid = &ok[at];
        uint8_t* out = &allowed_[at];
        for (int q = 1; q <= w; ++q) out[q] = up[q] & down[q] & mid[q - 1] & mid[q + 1];
    }
}

int32_t TAllowedCells::Count() const {
    int32_t count = 0;
    for (int r = 1; r <= w_; ++r) {
        const uint8_t* row = &allowed_[size_t(r * kStride)];
        for (int q = 1; q <= w_; ++q) count += row[q];
    }
    return count;
}

TStageLoop::TStageLoop(const TGenerationRun& run, uint16_t from, uint16_t to) {
    const bool neighbourRule = from == kTileCoast || from == kTileBuildable;
    const int w = run.W();
    auto row = [&run](int r) { return &run.TileMap[size_t(TGenerationRun::Index(r, 1))]; };
    for (int r = 1; r <= w; ++r) {
        const uint16_t* cells = row(r);
        for (int q = 0; q < w; ++q) count_ += cells[q] == to;
    }
    if (!neighbourRule) {
        for (int r = 1; r <= w; ++r) {
            const uint16_t* cells = row(r);
            for (int q = 0; q < w; ++q) open_ += cells[q] == from;
        }
        return;
    }
    const TAllowedCells allowed(run, from, to);
    for (int r = 1; r <= w; ++r) {
        const uint16_t* cells = row(r);
        const uint8_t* free = allowed.Row(r);
        for (int q = 0; q < w; ++q) open_ += int32_t(cells[q] == from) & int32_t(free[q]);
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
