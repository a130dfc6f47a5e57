// Works on rows of bits: a corner is a site when the 4 cells from it across are open (the row
// and itself shifted by 1, 2 and 3, and-ed) in each of the 4 rows from it down; then the corners
// too near a gold mine are cleared, a span per row, as the distance rule gives them.
#include "report/TownHallSites.h"

#include <algorithm>

#include "mapfile/GameUnits.h"
#include "preview/TileTerrain.h"

namespace terrivox {

namespace {

// Clears cells x0..x1 of a row of `width` cells; a span off the row clears what is on it.
void ClearSpan(uint64_t* row, int width, int x0, int x1) {
    x0 = std::max(0, x0);
    x1 = std::min(width - 1, x1);
    for (int x = x0; x <= x1;) {
        const int lo = x & 63;
        const int hi = std::min(63, lo + (x1 - x));
        const uint64_t upTo = hi == 63 ? ~uint64_t(0) : (uint64_t(1) << (hi + 1)) - 1;
        row[x >> 6] &= ~(upTo & (~uint64_t(0) << lo));
        x += hi - lo + 1;
    }
}

// The gap plus one between cells a..a+aSize-1 and b..b+bSize-1 of one axis; 0 when they overlap.
int Gap(int a, int aSize, int b, int bSize) {
    if (b > a + aSize - 1) return b - (a + aSize - 1);
    if (a > b + bSize - 1) return a - (b + bSize - 1);
    return 0;
}

int IntegerSquareRoot(int n) {
    int r = 0;
    while ((r + 1) * (r + 1) <= n) ++r;
    return r;
}

}  // namespace

int TownHallMineDistance(int tx, int ty, int mx, int my) {
    const int mine = UnitFootprint(kGoldMine);
    const int dx = Gap(tx, kTownHallSize, mx, mine), dy = Gap(ty, kTownHallSize, my, mine);
    return IntegerSquareRoot(dx * dx + dy * dy);
}

void ClearBuildings(const TMapModel& map, TCellRows& cells) {
    for (const TMapUnit& u : map.Units) {
        if (!IsBuilding(u.Type)) continue;
        const int size = UnitFootprint(u.Type);
        for (int y = std::max(0, int(u.Y)); y <= std::min(map.Height - 1, u.Y + size - 1); ++y)
            ClearSpan(cells.Row(y), map.Width, u.X, u.X + size - 1);
    }
}

bool IsTownHall(uint8_t type) {
    switch (type) {
        case 74:
        case 75:  // Town Hall, Great Hall
        case 88:
        case 89:  // Keep, Stronghold
        case 90:
        case 91:  // Castle, Fortress
            return true;
        default: return false;
    }
}

TCellRows TownHallSites(const TMapModel& map) {
    TCellRows open(map.Width, map.Height);
    const bool words = map.Movement.size() == map.Tiles.size();
    for (int y = 0; y < map.Height; ++y)
        for (int x = 0; x < map.Width; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(map.Width) + std::size_t(x);
            if (words ? BuildableWord(map.Movement[i]) : GroundKind(map.Tiles[i]).Buildable)
                open.Row(y)[x >> 6] |= uint64_t(1) << (x & 63);
        }
    ClearBuildings(map, open);
    return TownHallSites(map, open);
}

TCellRows TownHallSites(const TMapModel& map, const TCellRows& open) {
    const int w = map.Width, h = map.Height;
    const int n = kTownHallSize;
    const int words = open.Words;
    // Bit x of a row of `across`: cells x..x+n-1 of that row are open. The clear bits past the
    // width keep a block from hanging over the right edge.
    TCellRows across(w, h);
    for (int y = 0; y < h; ++y) {
        const uint64_t* o = open.Row(y);
        uint64_t* a = across.Row(y);
        for (int i = 0; i < words; ++i) {
            const uint64_t next = i + 1 < words ? o[i + 1] : 0;
            uint64_t all = o[i];
            for (int s = 1; s < n; ++s) all &= (o[i] >> s) | (next << (64 - s));
            a[i] = all;
        }
    }
    TCellRows sites(w, h);
    for (int y = 0; y + n <= h; ++y) {
        uint64_t* s = sites.Row(y);
        for (int i = 0; i < words; ++i) {
            uint64_t all = across.Row(y)[i];
            for (int k = 1; k < n; ++k) all &= across.Row(y + k)[i];
            s[i] = all;
        }
    }

    // A corner row's gap to the mine (dy) leaves the gaps across (dx) up to some reach refused:
    // those corners, from reach + n - 1 cells left of the mine to reach + its size - 1 right.
    const int mine = UnitFootprint(kGoldMine);
    for (const TMapUnit& u : map.Units) {
        if (u.Type != kGoldMine) continue;
        for (int ty = u.Y - n - kTownHallMineDistance + 1;
             ty <= u.Y + mine + kTownHallMineDistance - 1; ++ty) {
            if (ty < 0 || ty >= h) continue;
            const int dy = Gap(ty, n, u.Y, mine);
            int reach = 0;
            while (reach < kTownHallMineDistance &&
                   IntegerSquareRoot((reach + 1) * (reach + 1) + dy * dy) <= kTownHallMineDistance)
                ++reach;
            ClearSpan(sites.Row(ty), w, u.X - n + 1 - reach, u.X + mine - 1 + reach);
        }
    }
    return sites;
}

}  // namespace terrivox
