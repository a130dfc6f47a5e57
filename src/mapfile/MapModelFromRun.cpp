/*
 * Builds a map model straight from a run in memory, with no file in between. It repeats the fixed
 * slot values of the section writers and shares their tile clamp, so a change to what they write
 * has to be made here too.
 */
#include "mapfile/MapModelFromRun.h"

#include <algorithm>

#include "mapfile/MapSections.h"

namespace terrivox {

namespace {

uint16_t LittleWord(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

TMapModel MapModelFromRun(const TGenerationRun& run) {
    const TMapSettings& s = run.Settings;
    TMapModel map;
    // Held to 0 to 128, so that neither the vector sizes nor the loops can go past the fixed grid.
    const int w = std::clamp(run.W(), 0, kGridStride);
    map.Width = map.Height = w;
    map.Version = 0x11;
    map.Era = s.Climate >= 0 && s.Climate <= 3 ? static_cast<TEra>(s.Climate) : TEra::Forest;
    map.Description = s.MapDesc.str();
    // The owner section's fill: 3 for slots without a player, 2 for the neutral slot.
    map.Owner.fill(3);
    map.Owner[15] = 2;
    map.Race[15] = 2;
    // Settings number players from 1, the model's slots start at 0.
    for (int k = 1; k <= 8; ++k) {
        map.Owner[k - 1] = s.Controller[k];
        map.Race[k - 1] = s.Race[k];
        map.Strategy[k - 1] = s.AI[k];
        map.StartGold[k - 1] = static_cast<uint16_t>(s.StartGold[k]);
        map.StartLumber[k - 1] = static_cast<uint16_t>(s.StartLumber[k]);
        map.StartOil[k - 1] = static_cast<uint16_t>(s.StartOil[k]);
    }
    for (int slot = 8; slot < kMapSlots; ++slot) {
        map.StartGold[slot] = map.StartLumber[slot] = map.StartOil[slot] = 1000;
    }
    map.Tiles.resize(std::size_t(w) * w);
    map.Movement.resize(std::size_t(w) * w);
    for (int r = 1; r <= w; ++r) {
        for (int q = 1; q <= w; ++q) {
            // Packed with stride w, not 128: on a 64-cell map, row 2, column 1 lands at 64.
            const std::size_t i = std::size_t(r - 1) * w + (q - 1);
            map.Tiles[i] = FileTileWord(run.Tile(r, q), s.BlankMap != 0);
            map.Movement[i] = run.Move(r, q);
        }
    }
    // Bounded by the list, then cut to whole records: 20 bytes become 16.
    const int length = std::clamp(s.UnitListLength, 0, kUnitListBytes) / 8 * 8;
    for (int at = 0; at < length; at += 8) {
        const uint8_t* p = &run.UnitList[static_cast<std::size_t>(at)];
        TMapUnit u;
        u.X = LittleWord(p);
        u.Y = LittleWord(p + 2);
        u.Type = p[4];
        u.Owner = p[5];
        u.Data = LittleWord(p + 6);
        map.Units.push_back(u);
    }
    return map;
}

}  // namespace terrivox
