// Works on rows of bits: a cell is open when it is buildable and no building or mine's gap
// covers it; a corner is a site when the 4 cells from it across are open (the row and itself
// shifted by 1, 2 and 3, and-ed) in each of the 4 rows from it down. Units of one cell (workers,
// critters, start locations) walk away and do not close a cell; anything larger is a building
// and does.
#include "report/TownHallSites.h"

#include <algorithm>

#include "mapfile/GameUnits.h"
#include "preview/TileTerrain.h"

namespace terrivox {

namespace {

// Clears cells x0..x1 of a row, x0 <= x1 both on the map.
void ClearSpan(uint64_t* row, int x0, int x1) {
    for (int x = x0; x <= x1;) {
        const int lo = x & 63;
        const int hi = std::min(63, lo + (x1 - x));
        const uint64_t upTo = hi == 63 ? ~uint64_t(0) : (uint64_t(1) << (hi + 1)) - 1;
        row[x >> 6] &= ~(upTo & (~uint64_t(0) << lo));
        x += hi - lo + 1;
    }
}

}  // namespace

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
    TCellRows buildable(map.Width, map.Height);
    for (int y = 0; y < map.Height; ++y)
        for (int x = 0; x < map.Width; ++x)
            if (GroundKind(map.Tile(x, y)).Buildable)
                buildable.Row(y)[x >> 6] |= uint64_t(1) << (x & 63);
    return TownHallSites(map, buildable);
}

TCellRows TownHallSites(const TMapModel& map, const TCellRows& buildable) {
    const int w = map.Width, h = map.Height;
    TCellRows open = buildable;
    auto close = [&](int x0, int y0, int x1, int y1) {
        x0 = std::max(0, x0);
        x1 = std::min(w - 1, x1);
        if (x0 > x1) return;
        for (int y = std::max(0, y0); y <= std::min(h - 1, y1); ++y) ClearSpan(open.Row(y), x0, x1);
    };
    for (const TMapUnit& u : map.Units) {
        const int size = UnitFootprint(u.Type);
        if (u.Type == kGoldMine) {
            close(u.X - kTownHallMineGap, u.Y - kTownHallMineGap, u.X + size - 1 + kTownHallMineGap,
                  u.Y + size - 1 + kTownHallMineGap);
        } else if (size > 1) {
            close(u.X, u.Y, u.X + size - 1, u.Y + size - 1);
        }
    }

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
    return sites;
}

}  // namespace terrivox
