// The records tests and benchmarks make maps from, built from the first-run record by named
// steps, so that each test's variant shows in its own line and no copy can drift.
#pragma once

#include "common/FirstRunRecord.h"
#include "settings/MapSettings.h"

namespace terrivox::testkit {

// Players 1..n present: player 1 human (the one human player), 2..n computers, the rest none.
inline TMapSettings WithPlayers(TMapSettings s, int players) {
    s.NumberOfPlayers = int8_t(players);
    s.HumanControlled = 1;
    for (int k = 1; k <= 8; ++k)
        s.Controller[k] = k == 1 ? ControllerHuman : k <= players ? ControllerComputer
                                                                  : ControllerNone;
    return s;
}

// The Land Attributes page's amounts.
struct TLandAmounts {
    int LandWater = 0, BuildableLand = 0, Rivers = 0, Lakes = 0, Forest = 0, Mountains = 0;
};

inline TMapSettings WithLand(TMapSettings s, const TLandAmounts& a) {
    s.LandWater = int8_t(a.LandWater);
    s.BuildableLand = int8_t(a.BuildableLand);
    s.Rivers = int8_t(a.Rivers);
    s.Lakes = int8_t(a.Lakes);
    s.Forest = int8_t(a.Forest);
    s.Mountains = int8_t(a.Mountains);
    return s;
}

inline TMapSettings WithSize(TMapSettings s, int width) {
    s.MapSize = width;
    return s;
}

inline TMapSettings WithGold(TMapSettings s, int mines, int amount) {
    s.ResGoldMine = int8_t(mines);
    s.ResGoldAmt = amount;
    return s;
}

inline TMapSettings WithOil(TMapSettings s, int patches, int amount) {
    s.ResOilPat = int8_t(patches);
    s.ResOilAmt = amount;
    return s;
}

// The Startup Units level of players 1..players.
inline TMapSettings WithStartupUnits(TMapSettings s, int level, int players = 8) {
    for (int k = 1; k <= players; ++k) s.Diff[k] = int8_t(level);
    return s;
}

// Land and water with two rivers' worth of water, lakes, forest and mountains.
constexpr TLandAmounts kMixedLand{60, 80, 20, 10, 30, 20};

// The four-player map most tests make: 64 by 64 mixed land, six gold mines of amount 100.
inline TMapSettings FourPlayerLand() {
    return WithGold(WithLand(WithPlayers(WithSize(FirstRunRecord(), 64), 4), kMixedLand), 6, 100);
}

}  // namespace terrivox::testkit
