/*
 * Overwrites the record in place without drawing anything; the marks take effect when resolution
 * later replaces them with values. Map size, climate, race and strategy have no separate flag, so
 * their earlier choices are lost.
 */
#include "settings/Mayhem.h"

#include "settings/UnitStatistics.h"

namespace terrivox {

void ApplyMayhemPreset(TMapSettings& s) {
    s.MapSize = 0;  // Random
    s.Climate = kClimateRandom;
    s.RandomLandWater = 1;
    for (int k = 1; k <= kPlayers; ++k) s.Race[k] = kRaceRandom;
    // Player 1 keeps its strategy: it is the one the user usually plays.
    for (int k = 2; k <= kPlayers; ++k) s.AI[k] = AIRandom;
    s.ResRanGoldMine = 1;
    // ResOilPat stays as set and bounds the later draw.
    s.ResRanOilPat = 1;
    s.RandomResGoldAmt = 1;
    s.RandomResOilAmt = 1;
    for (int g = 1; g <= kUpgrades; ++g) {
        s.RandomUpgradeStepCost[g] = 1;
        s.RandomUpgradeGoldCost[g] = 1;
        s.RandomUpgradeLumberCost[g] = 1;
        s.RandomUpgradeOilCost[g] = 1;
    }
    for (int k = 1; k <= kPlayers; ++k) {
        s.RandomStartGold[k] = 1;
        s.RandomStartLumber[k] = 1;
        s.RandomStartOil[k] = 1;
    }
    for (int k = 1; k <= kPlayers; ++k) s.DiffRandom[k] = 1;
    // Each statistic names its marker table by member pointer, so one added to kUnitStatistics is
    // marked here too.
    for (const TUnitStatistic& stat : kUnitStatistics)
        for (int u = 1; u <= kUnitTypes; ++u) (s.*stat.Marker)[u] = 1;
    s.RandomLandWater = 1;
    s.RandomBuildableLand = 1;
    s.RandomRivers = 1;
    s.RandomLakes = 1;
    s.RandomForest = 1;
    s.RandomMountains = 1;
    s.RandomMethod = RawMethod;
    s.RandomExtremity = 100;
}

}  // namespace terrivox
