// The shared end rule of the stage loops that paint one class over another until a target.
//
// A stage loop calls a painter at random spots until the painter's full-map count of the new
// class reaches a target. Some targets cannot be reached: the room measure that sets them also
// counts cells the painters can never take (a coast cell touching a boundary tile, say), and the
// loop would then spin for ever. So before each painter call the loop also asks whether any cell
// could still take the new class; when none can, it ends. A reachable target is never cut short
// by this, and no draw is made once nothing can change, so a seed still gives one map.
//
// A cell can take the new class when it holds `from` and is not blocked. For the classes painted
// with the neighbour rule (coast 0x30 and buildable land 0x50) a cell is blocked when one of its
// eight neighbours lies on the map and holds neither `from` nor `to`; raw water and land (0, 1)
// are never blocked. Painting never unblocks a cell nor blocks one (a painted cell turns into
// `to`, which the rule allows), so the open cells counted when the loop starts, lowered by every
// painted cell, stay exact. For the same reason the cells the rule allows are the same from the
// loop's start to its end, so the loop works them out once and its painters read them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "generation/GenerationRun.h"

namespace terrivox {

// Whether NeighboursAllow(run, r, q, a, b) holds, for every cell of the map at once: a few passes
// over rows of bytes that the compiler can run many cells at a time, instead of eight looks per
// cell. For the measures that ask it of every cell, and for the painters of a stage loop, which
// read it instead of looking at the neighbours of every cell they paint.
class TAllowedCells {
public:
    TAllowedCells(const TGenerationRun& run, uint16_t a, uint16_t b);
    // Built for the classes a and b (in either order).
    bool Answers(uint16_t a, uint16_t b) const {
        return (a == a_ && b == b_) || (a == b_ && b == a_);
    }
    bool At(int r, int q) const { return allowed_[size_t(TGenerationRun::Index(r, q))] != 0; }
    // The answer for cell (r, q) at TGenerationRun::Index(r, q), as in the tile map.
    const uint8_t* Cells() const { return allowed_.data(); }
    // The cells of the map where it holds.
    int32_t Count() const { return count_; }
    // Those of them that hold a or b themselves.
    int32_t HeldCount() const { return held_; }

private:
    // The passes work on bordered rows: cell (r, q) at r * kStride + q, rows and columns 0 and
    // W + 1 off the map.
    static constexpr int kStride = kGridStride + 2;
    int w_;
    uint16_t a_;
    uint16_t b_;
    int32_t count_ = 0;
    int32_t held_ = 0;
    std::array<uint8_t, kGridCells> allowed_;
};

class TStageLoop {
public:
    // Counts the open cells and the cells already holding `to`. `room`, when given, holds
    // TAllowedCells(run, from, from) for the map as it is now and outlives the loop: while no cell
    // holds `to` it agrees with the loop's own allowed cells, which then need no passes of their
    // own.
    TStageLoop(const TGenerationRun& run, uint16_t from, uint16_t to,
               const TAllowedCells* room = nullptr);
    TStageLoop(const TStageLoop&) = delete;
    TStageLoop& operator=(const TStageLoop&) = delete;

    // Some cell can still take the new class.
    bool CanPaint() const { return open_ > 0; }
    // After a painter call: its returned full-map count of `to`.
    void Painted(int32_t countAfter);

    int32_t OpenCells() const { return open_; }
    // Cells holding `to`: when the loop started, then as last reported by Painted.
    int32_t Count() const { return count_; }
    // Where the neighbour rule lets this loop paint `to` over `from`, as it stood when the loop
    // started and stays: one byte a cell, 1 or 0, at TGenerationRun::Index. Null when the loop
    // paints another pair, or its classes without the rule.
    const uint8_t* AllowedCells(uint16_t from, uint16_t to) const {
        return allowed_ != nullptr && from == from_ && to == to_ ? allowed_->Cells() : nullptr;
    }

private:
    // Counts `to`, and `from` where `allowed` (when given) lets it be painted.
    void CountCells(const TGenerationRun& run, const uint8_t* allowed);

    uint16_t from_;
    uint16_t to_;
    int32_t open_ = 0;
    int32_t count_ = 0;
    const TAllowedCells* allowed_ = nullptr;
    std::optional<TAllowedCells> own_;
};

// While target > StageCount and some cell can take the class: StageCount := paint(). `paint`
// makes the loop's draws and one painter call, and returns the painter's count of `to`. The
// count of `to` runs in run.Painting meanwhile, so the painters must write with SetTile (or tell
// run.Painting what they wrote), and the loop is in run.Loop (unless the run asks for
// RecountEveryBlob). `room` as for TStageLoop.
void RunStageLoop(TGenerationRun& run, int32_t target, uint16_t from, uint16_t to,
                  const TAllowedCells* room, const std::function<int32_t()>& paint);
inline void RunStageLoop(TGenerationRun& run, int32_t target, uint16_t from, uint16_t to,
                         const std::function<int32_t()>& paint) {
    RunStageLoop(run, target, from, to, nullptr, paint);
}

// The number of cells on the map holding `cls`, counted over the whole map.
int32_t CountOnMap(const TGenerationRun& run, uint16_t cls);

// The number of cells on the map holding `cls`: the running count while a stage loop paints
// `cls` (unless the run asks for RecountEveryBlob), else counted over the whole map. Inline: the
// painters ask it after every blob.
inline int32_t CountTiles(const TGenerationRun& run, uint16_t cls) {
    if (run.Painting.Counts(cls) && !run.RecountEveryBlob) return run.Painting.Value();
    return CountOnMap(run, cls);
}

// The neighbour rule of the painters: every neighbour of (r, q) is off the map or holds a or b.
// Inline: outside a stage loop the painters ask it for nearly every cell they look at.
inline bool NeighboursAllow(const TGenerationRun& run, int r, int q, uint16_t a, uint16_t b) {
    const int w = run.W();
    if (r > 1 && r < w && q > 1 && q < w) {
        // All eight neighbours lie on the map.
        const uint16_t* up = &run.TileMap[size_t(TGenerationRun::Index(r - 1, q - 1))];
        const uint16_t* mid = up + kGridStride;
        const uint16_t* down = mid + kGridStride;
        auto ok = [a, b](uint16_t v) { return v == a || v == b; };
        return ok(up[0]) && ok(up[1]) && ok(up[2]) && ok(mid[0]) && ok(mid[2]) && ok(down[0]) &&
               ok(down[1]) && ok(down[2]);
    }
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dq = -1; dq <= 1; ++dq) {
            if (dr == 0 && dq == 0) continue;
            const int nr = r + dr, nq = q + dq;
            if (!run.OnMap(nr, nq)) continue;
            const uint16_t v = run.Tile(nr, nq);
            if (v != a && v != b) return false;
        }
    }
    return true;
}

}  // namespace terrivox
