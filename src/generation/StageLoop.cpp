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

// Shows the loop to its painters however the loop is left.
class TLoopScope {
public:
    TLoopScope(TGenerationRun& run, const TStageLoop* loop) : run_(run) { run_.Loop = loop; }
    ~TLoopScope() { run_.Loop = nullptr; }
    TLoopScope(const TLoopScope&) = delete;
    TLoopScope& operator=(const TLoopScope&) = delete;

private:
    TGenerationRun& run_;
};

}  // namespace

int32_t CountOnMap(const TGenerationRun& run, uint16_t cls) {
    int32_t count = 0;
    const int w = run.W();
    for (int r = 1; r <= w; ++r) {
        // A row's count fits 16 bits, which lets the compiler count many cells at a time.
        const uint16_t* row = &run.TileMap[TGenerationRun::Index(r, 1)];
        uint16_t rowCount = 0;
        for (int q = 0; q < w; ++q) rowCount = uint16_t(rowCount + (row[q] == cls));
        count += rowCount;
    }
    return count;
}

TAllowedCells::TAllowedCells(const TGenerationRun& run, uint16_t a, uint16_t b)
    : w_(run.W()), a_(a), b_(b) {
    const int w = w_;
    // ok: the cell holds a or b, or lies off the map. Only the border that the passes below read
    // is set off the map: columns 0 and W + 1 here, rows 0 and W + 1 through `across`.
    std::array<uint8_t, kStride * kStride> ok;
    for (int r = 1; r <= w; ++r) {
        const uint16_t* cells = &run.TileMap[size_t(TGenerationRun::Index(r, 1))];
        uint8_t* row = &ok[size_t(r * kStride)];
        row[0] = 1;
        row[w + 1] = 1;
        if (a == b) {
            for (int q = 0; q < w; ++q) row[q + 1] = uint8_t(cells[q] == a);
        } else {
            for (int q = 0; q < w; ++q) row[q + 1] = uint8_t((cells[q] == a) | (cells[q] == b));
        }
    }
    // across: the cell and both cells beside it are ok; rows 0 and W + 1 lie off the map.
    std::array<uint8_t, kStride * kStride> across;
    std::fill_n(&across[0], kStride, uint8_t(1));
    std::fill_n(&across[size_t((w + 1) * kStride)], kStride, uint8_t(1));
    for (int r = 1; r <= w; ++r) {
        const uint8_t* row = &ok[size_t(r * kStride)];
        uint8_t* out = &across[size_t(r * kStride)];
        for (int q = 1; q <= w; ++q) out[q] = row[q - 1] & row[q] & row[q + 1];
    }
    // Only the cells of the map are ever read back, so allowed_ is filled there only, and counted
    // on the way (a row's counts fit 8 bits, which lets the compiler add many cells at a time).
    static_assert(kGridStride <= 255, "a row's counts must fit 8 bits");
    for (int r = 1; r <= w; ++r) {
        const size_t at = size_t(r * kStride);
        const uint8_t* up = &across[at - kStride];
        const uint8_t* down = &across[at + kStride];
        const uint8_t* mid = &ok[at];
        uint8_t* out = &allowed_[size_t(TGenerationRun::Index(r, 1))];
        uint8_t rowCount = 0;
        uint8_t rowHeld = 0;
        for (int q = 1; q <= w; ++q) {
            out[q - 1] = up[q] & down[q] & mid[q - 1] & mid[q + 1];
            rowCount = uint8_t(rowCount + out[q - 1]);
            rowHeld = uint8_t(rowHeld + (out[q - 1] & mid[q]));
        }
        count_ += rowCount;
        held_ += rowHeld;
    }
}

TStageLoop::TStageLoop(const TGenerationRun& run, uint16_t from, uint16_t to,
                       const TAllowedCells* room)
    : from_(from), to_(to) {
    if (from != kTileCoast && from != kTileBuildable) {
        CountCells(run, nullptr);
        return;
    }
    // The straightforward way builds the loop's own cells.
    // Cells holding `to` would let their neighbours take it too, which the room does not know.
    if (room != nullptr && room->Answers(from, from) && !run.RecountEveryBlob &&
        CountOnMap(run, to) == 0) {
        allowed_ = room;
        open_ = room->HeldCount();
        return;
    }
    allowed_ = &own_.emplace(run, from, to);
    CountCells(run, allowed_->Cells());
}

void TStageLoop::CountCells(const TGenerationRun& run, const uint8_t* allowed) {
    const int w = run.W();
    // Both counts in one pass, row by row: a row's counts fit 16 bits, which lets the compiler
    // count many cells at a time.
    for (int r = 1; r <= w; ++r) {
        const int at = TGenerationRun::Index(r, 1);
        const uint16_t* cells = &run.TileMap[size_t(at)];
        uint16_t rowTo = 0;
        uint16_t rowOpen = 0;
        if (allowed != nullptr) {
            const uint8_t* free = &allowed[at];
            for (int q = 0; q < w; ++q) {
                rowTo = uint16_t(rowTo + (cells[q] == to_));
                rowOpen = uint16_t(rowOpen + ((cells[q] == from_) & free[q]));
            }
        } else {
            for (int q = 0; q < w; ++q) {
                rowTo = uint16_t(rowTo + (cells[q] == to_));
                rowOpen = uint16_t(rowOpen + (cells[q] == from_));
            }
        }
        count_ += rowTo;
        open_ += rowOpen;
    }
}

void TStageLoop::Painted(int32_t countAfter) {
    open_ -= countAfter - count_;
    count_ = countAfter;
}

void RunStageLoop(TGenerationRun& run, int32_t target, uint16_t from, uint16_t to,
                  const TAllowedCells* room, const std::function<int32_t()>& paint) {
    if (!(target > run.Settings.StageCount)) return;
    TStageLoop loop(run, from, to, room);
    TCountingScope counting(run.Painting, to, loop.Count());
    // The straightforward way looks at the neighbours for every blob, as outside a loop.
    TLoopScope shown(run, run.RecountEveryBlob ? nullptr : &loop);
    while (target > run.Settings.StageCount && loop.CanPaint()) {
        run.Settings.StageCount = paint();
        loop.Painted(run.Settings.StageCount);
    }
}

}  // namespace terrivox
