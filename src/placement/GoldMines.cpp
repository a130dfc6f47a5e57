// Gold mines go down before any player, on 3 by 3 blocks of the land class. Each mine tries a
// random spot, then a random rectangle of spots, then scans forward and backward from the
// random spot; the scans restart every row at the spot's column, so they do not cover the whole
// map, and a mine that all four searches miss is simply left out. The count is a signed byte:
// a stored 128 or more means none.
#include "placement/GoldMines.h"

#include <algorithm>
#include <array>

#include "placement/PlaceNear.h"
#include "placement/UnitList.h"

namespace terrivox {

namespace {

constexpr int kMineSize = 3;

// Which cells are the top-left corner of a mine-sized block of land lying wholly on the map. A
// mine is a unit and writes no tile, so the blocks stay the same while the mines go down and
// are found once, two passes over rows, for all the searches of all the mines.
class TLandBlocks {
public:
    explicit TLandBlocks(const TGenerationRun& run) : w_(run.W()) {
        const uint16_t land = LandClass(run);
        const int last = w_ - (kMineSize - 1);  // the last row and column a block can start at
        // First each cell whose row holds land there and in the next two columns...
        for (int r = 1; r <= w_; ++r) {
            const uint16_t* tiles = &run.TileMap[size_t(TGenerationRun::Index(r, 1))];
            uint8_t* across = &starts_[size_t(TGenerationRun::Index(r, 1))];
            for (int q = 0; q < last; ++q)
                across[q] = uint8_t(tiles[q] == land) & uint8_t(tiles[q + 1] == land) &
                            uint8_t(tiles[q + 2] == land);
        }
        // ...then each of those with two more below it, top row first, so that the rows below
        // still hold their first answer when they are read.
        for (int r = 1; r <= last; ++r) {
            uint8_t* top = &starts_[size_t(TGenerationRun::Index(r, 1))];
            const uint8_t* below = top + kGridStride;
            for (int q = 0; q < last; ++q) top[q] &= below[q] & below[q + kGridStride];
        }
    }

    bool At(int r, int q) const {
        const int last = w_ - (kMineSize - 1);
        if (r < 1 || q < 1 || r > last || q > last) return false;
        return starts_[size_t(TGenerationRun::Index(r, q))] != 0;
    }

private:
    int w_;
    std::array<uint8_t, kGridStride * kGridStride> starts_{};
};

bool TryMine(TGenerationRun& run, const TLandBlocks& blocks, int r, int q) {
    if (!blocks.At(r, q)) return false;
    const bool placed = AddUnit(run, r, q, kOwnerNeutral, kTypeGoldMine, kMineSize);
    run.Settings.StageCount = placed ? 1 : 0;
    return placed;
}

bool PlaceOneMine(TGenerationRun& run, const TLandBlocks& blocks) {
    const int w = run.W();
    const int r = run.Random.RandInt(w - 3) + 1;
    const int q = run.Random.RandInt(w - 3) + 1;
    if (TryMine(run, blocks, r, q)) return true;

    const int r1 = run.Random.RandInt(w - 3) + 1;
    const int r2 = run.Random.RandInt(w - 3) + 1;
    const int q1 = run.Random.RandInt(w - 3) + 1;
    const int q2 = run.Random.RandInt(w - 3) + 1;
    for (int rr = std::min(r1, r2); rr <= std::max(r1, r2); ++rr)
        for (int qq = std::min(q1, q2); qq <= std::max(q1, q2); ++qq)
            if (TryMine(run, blocks, rr, qq)) return true;

    for (int rr = r; rr <= w - 2; ++rr)
        for (int qq = q; qq <= w - 2; ++qq)
            if (TryMine(run, blocks, rr, qq)) return true;

    for (int rr = r; rr >= 1; --rr)
        for (int qq = q; qq >= 1; --qq)
            if (TryMine(run, blocks, rr, qq)) return true;
    return false;
}

}  // namespace

void PlaceGoldMines(TGenerationRun& run) {
    const int count = run.Settings.ResGoldMine;
    const TLandBlocks blocks(run);
    for (int n = 0; n < count; ++n) PlaceOneMine(run, blocks);
}

}  // namespace terrivox
