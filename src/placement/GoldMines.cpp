// Gold mines go down before any player, on 3 by 3 blocks of the land class. Each mine tries a
// random spot, then a random rectangle of spots, then scans forward and backward from the
// random spot; the scans restart every row at the spot's column, so they do not cover the whole
// map, and a mine that all four searches miss is simply left out. The count is a signed byte:
// a stored 128 or more means none.
#include "placement/GoldMines.h"

#include <algorithm>

#include "placement/PlaceNear.h"
#include "placement/UnitList.h"

namespace terrivox {

namespace {

constexpr int kMineSize = 3;

// Whether the block at (r, q) lies on the map and holds nothing but `land`.
bool BlockIsLand(const TGenerationRun& run, int r, int q, uint16_t land) {
    const int far = kMineSize - 1;
    if (r < 1 || q < 1 || r + far > run.W() || q + far > run.W()) return false;
    for (int dr = 0; dr < kMineSize; ++dr) {
        const uint16_t* row = &run.TileMap[size_t(TGenerationRun::Index(r + dr, q))];
        for (int dq = 0; dq < kMineSize; ++dq)
            if (row[dq] != land) return false;
    }
    return true;
}

bool TryMine(TGenerationRun& run, int r, int q) {
    if (!BlockIsLand(run, r, q, LandClass(run))) return false;
    const bool placed = AddUnit(run, r, q, kOwnerNeutral, kTypeGoldMine, kMineSize);
    run.Settings.StageCount = placed ? 1 : 0;
    return placed;
}

bool PlaceOneMine(TGenerationRun& run) {
    const int w = run.W();
    const int r = run.Random.RandInt(w - 3) + 1;
    const int q = run.Random.RandInt(w - 3) + 1;
    if (TryMine(run, r, q)) return true;

    const int r1 = run.Random.RandInt(w - 3) + 1;
    const int r2 = run.Random.RandInt(w - 3) + 1;
    const int q1 = run.Random.RandInt(w - 3) + 1;
    const int q2 = run.Random.RandInt(w - 3) + 1;
    for (int rr = std::min(r1, r2); rr <= std::max(r1, r2); ++rr)
        for (int qq = std::min(q1, q2); qq <= std::max(q1, q2); ++qq)
            if (TryMine(run, rr, qq)) return true;

    for (int rr = r; rr <= w - 2; ++rr)
        for (int qq = q; qq <= w - 2; ++qq)
            if (TryMine(run, rr, qq)) return true;

    for (int rr = r; rr >= 1; --rr)
        for (int qq = q; qq >= 1; --qq)
            if (TryMine(run, rr, qq)) return true;
    return false;
}

}  // namespace

void PlaceGoldMines(TGenerationRun& run) {
    const int count = run.Settings.ResGoldMine;
    for (int n = 0; n < count; ++n) PlaceOneMine(run);
}

}  // namespace terrivox
