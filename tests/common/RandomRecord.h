// A record with every terrain amount and switch drawn at random, for the tests that compare a
// fast computation with a straightforward one over many generated maps: sizes 32 to 128, players
// from `minPlayers` to 8 (one human, the rest computers), and one record in four under Mayhem.
#pragma once

#include <cstdint>
#include <random>

#include "common/FirstRunRecord.h"
#include "settings/Mayhem.h"

namespace terrivox::testkit {

inline TMapSettings RandomRecord(std::mt19937& pick, int minPlayers = 0) {
    auto upTo = [&](int n) { return int(pick() % uint32_t(n + 1)); };
    TMapSettings s = FirstRunRecord();
    static constexpr int kSizes[] = {32, 64, 96, 128};
    s.MapSize = kSizes[upTo(3)];
    s.NumberOfPlayers = uint8_t(minPlayers + upTo(8 - minPlayers));
    s.HumanControlled = 1;
    for (int k = 1; k <= kPlayers; ++k)
        s.Controller[k] = k == 1                   ? ControllerHuman
                          : k <= s.NumberOfPlayers ? ControllerComputer
                                                   : ControllerNone;
    s.LandWater = int8_t(upTo(100));
    s.BuildableLand = int8_t(upTo(100));
    s.Rivers = int8_t(upTo(100));
    s.Lakes = int8_t(upTo(100));
    s.Forest = int8_t(upTo(100));
    s.Mountains = int8_t(upTo(100));
    for (uint8_t* flag : {&s.RiversEnable, &s.LakesEnable, &s.ForestEnable, &s.MountainsEnable,
                          &s.MultipleRivers, &s.MultipleLakes, &s.EnableSecretMountainPasses,
                          &s.EnableShallowWater, &s.EnableImpassibleLand})
        *flag = uint8_t(upTo(1));
    s.ReverseLandAndWaterProperties = uint8_t(upTo(5) == 0);
    s.ResGoldMine = uint8_t(upTo(12));
    s.ResOilPat = uint8_t(upTo(6));
    if (upTo(3) == 0) {
        ApplyMayhemPreset(s);
        if (upTo(1) == 0) s.MapSize = kSizes[upTo(3)];
    }
    return s;
}

}  // namespace terrivox::testkit
