// The work list and visited grid of the land search, and the region map's buffers. The run keeps
// the buffers so that placement's many searches allocate and clear nothing; the answers are those
// of a fresh list and a cleared grid.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "mapfile/MapGrids.h"

namespace terrivox {

// A cell of the land search: its index in the bordered visit grid and in the run's 128-stride
// grids.
struct TFillCell {
    int32_t padded;
    int32_t grid;
};

using TFillQueue = std::vector<TFillCell>;

// Visited marks of one land search over a w by w map, on a grid with a border of one cell all
// round that always counts as visited, so that a neighbour needs no bounds test. Instead of
// clearing the grid, every search takes a new stamp; a cell is visited when it holds the current
// stamp, and the border holds the largest stamp, which no search takes.
class TVisitMap {
public:
    static constexpr int kStride = kGridStride + 2;  // the columns and the border either side

    // Starts a search; w must lie in 1..128.
    void Begin(int w) {
        if (w != w_) Lay(w);
        if (++current_ == kBorder) {  // stamps ran out: clear once and start over
            Lay(w);
            current_ = 1;
        }
    }
    // r and q must lie in 0..w + 1.
    static int32_t Padded(int r, int q) { return r * kStride + q; }
    bool Visited(int32_t padded) const { return stamps_[size_t(padded)] >= current_; }
    void Mark(int32_t padded) { stamps_[size_t(padded)] = current_; }

private:
    static constexpr uint32_t kBorder = UINT32_MAX;
    void Lay(int w) {
        stamps_.assign(size_t(kStride * kStride), 0);
        for (int i = 0; i <= w + 1; ++i) {
            stamps_[size_t(Padded(0, i))] = stamps_[size_t(Padded(w + 1, i))] = kBorder;
            stamps_[size_t(Padded(i, 0))] = stamps_[size_t(Padded(i, w + 1))] = kBorder;
        }
        w_ = w;
        current_ = 0;
    }
    std::vector<uint32_t> stamps_;
    int w_ = 0;
    uint32_t current_ = 0;
};

// The region map's working grids (see RegionMap.cpp), made for one map size and never cleared:
// each call writes every cell it reads, but for the border round the classes, set once.
struct TRegionBuffers {
    int Stride = 0;  // of the bordered grids; 0 before they are made
    std::unique_ptr<uint8_t[]> Classes;
    std::unique_ptr<uint32_t[]> Labels;
    std::unique_ptr<uint32_t[]> Parents;
    std::unique_ptr<uint32_t[]> Numbers;
    // Where each run of one class begins (its column), row after row, and where each row's runs
    // end in that list.
    std::unique_ptr<uint16_t[]> RunStarts;
    std::unique_ptr<uint32_t[]> RowRunsEnd;
};

struct TSearchBuffers {
    TFillQueue Queue;
    TVisitMap Visits;
    TRegionBuffers Regions;
};

// What a fill does with a neighbour it has looked at.
enum class TFillStep { Skip, Push, Stop };

// Runs the land search's fill from whatever cells `queue` holds (each already marked visited)
// until it is empty or `look` answers Stop; returns true when stopped. Each cell taken off the
// list has its eight neighbours looked at, those not yet visited; `look` gets a neighbour's index
// in the run's grids, and the ones it answers Push go on the list. Which cells are looked at
// does not depend on the order, so neither does the answer.
template <class Look>
bool RunFill(TFillQueue& queue, TVisitMap& visits, Look look) {
    constexpr int32_t kPadded = TVisitMap::kStride;
    constexpr int32_t kGrid = kGridStride;
    while (!queue.empty()) {
        const TFillCell cell = queue.back();
        queue.pop_back();
        // Looks at one neighbour; true to stop. Written out for the eight, the fill's inner loop.
        auto step = [&](int32_t paddedStep, int32_t gridStep) {
            const int32_t padded = cell.padded + paddedStep;
            if (visits.Visited(padded)) return false;
            visits.Mark(padded);
            const int32_t grid = cell.grid + gridStep;
            switch (look(grid)) {
                case TFillStep::Skip: break;
                case TFillStep::Push: queue.push_back({padded, grid}); break;
                case TFillStep::Stop: return true;
            }
            return false;
        };
        if (step(-kPadded - 1, -kGrid - 1) || step(-kPadded, -kGrid) ||
            step(-kPadded + 1, -kGrid + 1) || step(1, 1) || step(kPadded + 1, kGrid + 1) ||
            step(kPadded, kGrid) || step(kPadded - 1, kGrid - 1) || step(-1, -1)) {
            queue.clear();
            return true;
        }
    }
    return false;
}

}  // namespace terrivox
