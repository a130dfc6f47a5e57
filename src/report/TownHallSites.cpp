// Counts over the map's cells with a summed-area table: a block is a site when none of its 16
// cells is ruled out, so each corner costs four look-ups however many mines there are. Units of
// one cell (workers, critters, start locations) walk away and do not rule a cell out; anything
// larger is a building and does.
#include "report/TownHallSites.h"

#include <algorithm>

#include "mapfile/GameUnits.h"
#include "preview/TileTerrain.h"

namespace terrivox {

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

std::vector<uint8_t> TownHallSites(const TMapModel& map) {
    std::vector<uint8_t> buildable(map.Tiles.size());
    for (std::size_t i = 0; i < buildable.size(); ++i)
        buildable[i] = GroundKind(map.Tiles[i]).Buildable;
    return TownHallSites(map, buildable);
}

std::vector<uint8_t> TownHallSites(const TMapModel& map, const std::vector<uint8_t>& buildable) {
    const int w = map.Width, h = map.Height;
    std::vector<uint8_t> blocked(std::size_t(w) * h, 0);
    for (std::size_t i = 0; i < blocked.size(); ++i) blocked[i] = !buildable[i];
    auto block = [&](int x0, int y0, int x1, int y1) {
        for (int y = std::max(0, y0); y <= std::min(h - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(w - 1, x1); ++x)
                blocked[std::size_t(y) * w + x] = 1;
    };
    for (const TMapUnit& u : map.Units) {
        const int size = UnitFootprint(u.Type);
        if (u.Type == kGoldMine) {
            block(u.X - kTownHallMineGap, u.Y - kTownHallMineGap, u.X + size - 1 + kTownHallMineGap,
                  u.Y + size - 1 + kTownHallMineGap);
        } else if (size > 1) {
            block(u.X, u.Y, u.X + size - 1, u.Y + size - 1);
        }
    }

    // sum[(y)(w+1)+x]: blocked cells above and left of (x, y).
    std::vector<int> sum(std::size_t(w + 1) * (h + 1), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            sum[std::size_t(y + 1) * (w + 1) + x + 1] =
                blocked[std::size_t(y) * w + x] + sum[std::size_t(y) * (w + 1) + x + 1] +
                sum[std::size_t(y + 1) * (w + 1) + x] - sum[std::size_t(y) * (w + 1) + x];
    auto at = [&](int x, int y) { return sum[std::size_t(y) * (w + 1) + x]; };

    std::vector<uint8_t> sites(std::size_t(w) * h, 0);
    const int n = kTownHallSize;
    for (int y = 0; y + n <= h; ++y)
        for (int x = 0; x + n <= w; ++x)
            if (at(x + n, y + n) - at(x, y + n) - at(x + n, y) + at(x, y) == 0)
                sites[std::size_t(y) * w + x] = 1;
    return sites;
}

}  // namespace terrivox
