// The work list and visited grid of the land search, and the region map's buffers. The search
// walks the map depth first: the top entry of a last-in, first-out list remembers which of its
// eight neighbours it tries next, and a neighbour that is taken is pushed on top and explored
// before the rest. The run keeps the buffers so that placement's many searches allocate and clear
// nothing; the answers are those of a fresh list and a cleared grid.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace terrivox {

struct TFillEntry {
    int32_t row;
    int32_t column;
    int32_t direction;  // next direction to try, 1..8; 9 once all have been tried
};

using TFillQueue = std::vector<TFillEntry>;

// Visited marks of one search over 128-stride cells. Instead of clearing the grid, every search
// takes a new stamp; a cell is visited when it holds the current stamp.
class TVisitMap {
public:
    void Begin() {
        if (stamps_.empty()) stamps_.assign(kCells, 0);
        if (++current_ == 0) {  // stamps ran out: clear once and start over
            std::fill(stamps_.begin(), stamps_.end(), 0);
            current_ = 1;
        }
    }
    // r and q must lie in 1..128.
    bool Visited(int r, int q) const { return stamps_[Index(r, q)] == current_; }
    void Mark(int r, int q) { stamps_[Index(r, q)] = current_; }

private:
    static constexpr int kStride = 128;
    static constexpr int kCells = kStride * kStride;
    static int Index(int r, int q) { return (r - 1) * kStride + (q - 1); }
    std::vector<uint32_t> stamps_;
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

// What a fill does with an on-map neighbour it has looked at.
enum class TFillStep { Skip, Push, Stop };

// Runs the fill from whatever entries `queue` holds until it is empty or `look` answers Stop;
// returns true when stopped. Directions in the order tried: 1 (r-1, q-1), 2 (r-1, q),
// 3 (r-1, q+1), 4 (r, q+1), 5 (r+1, q+1), 6 (r+1, q), 7 (r+1, q-1), 8 (r, q-1). Neighbours off
// the w by w map are skipped before `look` sees them, so entries may start anywhere.
template <class Look>
bool RunFill(TFillQueue& queue, int w, Look look) {
    static constexpr int kDr[9] = {0, -1, -1, -1, 0, 1, 1, 1, 0};
    static constexpr int kDq[9] = {0, -1, 0, 1, 1, 1, 0, -1, -1};
    while (!queue.empty()) {
        TFillEntry& top = queue.back();
        if (top.direction >= 9) {
            queue.pop_back();
            continue;
        }
        const int64_t nr = int64_t(top.row) + kDr[top.direction];
        const int64_t nq = int64_t(top.column) + kDq[top.direction];
        ++top.direction;
        if (nr < 1 || nr > w || nq < 1 || nq > w) continue;
        switch (look(int(nr), int(nq))) {
            case TFillStep::Skip: break;
            case TFillStep::Push:
                queue.push_back({int32_t(nr), int32_t(nq), 1});
                break;  // may move `top`
            case TFillStep::Stop: queue.clear(); return true;
        }
    }
    return false;
}

}  // namespace terrivox
