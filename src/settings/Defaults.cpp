/*
 * Fills groups of fields in a settings record from the built-in tables, one group at a time or as
 * the whole first-run set. The first-run path calls the same helpers as the separate resets, so
 * both give the same statistics, costs and start resources. Each group gets its table values and
 * has its Random markers zeroed. Loops over unit types, upgrades and players run from 1 up to and
 * including the limit, because the record's arrays are indexed from 1.
 */
#include "settings/Defaults.h"

#include "settings/UnitStatistics.h"
#include "settings/UnitTypes.h"
#include "settings/Upgrades.h"

namespace terrivox {
namespace {

constexpr int32_t kStartResource = 1000;

void ClearUnitMarkers(TMapSettings& s) {
    // Marker is a pointer to member, so this one loop reaches a different marker array of the
    // record for each statistic.
    for (const TUnitStatistic& stat : kUnitStatistics)
        for (int u = 1; u <= kUnitTypes; ++u) (s.*stat.Marker)[u] = 0;
}

void WriteUnitStatistics(TMapSettings& s) {
    for (const TUnitStatistic& stat : kUnitStatistics)
        for (int u = 1; u <= kUnitTypes; ++u) stat.Set(s, u, stat.Default(u));
}

}  // namespace

void ResetUnitDefaults(TMapSettings& s) {
    ClearUnitMarkers(s);
    WriteUnitStatistics(s);
}

void ResetUpgradeDefaults(TMapSettings& s) {
    for (int g = 1; g <= kUpgrades; ++g) {
        const TUpgrade& t = Upgrade(g);
        s.UpgradeStepCost[g] = t.StepCost;
        s.UpgradeGoldCost[g] = t.GoldCost;
        s.UpgradeLumberCost[g] = t.LumberCost;
        s.UpgradeOilCost[g] = t.OilCost;
    }
    for (int g = 1; g <= kUpgrades; ++g) {
        s.RandomUpgradeStepCost[g] = 0;
        s.RandomUpgradeGoldCost[g] = 0;
        s.RandomUpgradeLumberCost[g] = 0;
        s.RandomUpgradeOilCost[g] = 0;
    }
}

void ResetStartResourceDefaults(TMapSettings& s) {
    for (int k = 1; k <= kPlayers; ++k) {
        s.StartGold[k] = kStartResource;
        s.StartLumber[k] = kStartResource;
        s.StartOil[k] = kStartResource;
    }
    for (int k = 1; k <= kPlayers; ++k) {
        s.RandomStartGold[k] = 0;
        s.RandomStartLumber[k] = 0;
        s.RandomStartOil[k] = 0;
    }
}

void ApplyFirstRunDefaults(TMapSettings& s) {
    s.MapDesc.assign("Terrivox Generated Map!");
    for (int u = 1; u <= kUnitTypes; ++u) s.UnitRace[u] = UnitType(u).Side;
    ClearUnitMarkers(s);
    const uint8_t controllers[kPlayers] = {ControllerHuman, ControllerComputer, ControllerNone,
                                           ControllerNone,  ControllerNone,     ControllerNone,
                                           ControllerNone,  ControllerNone};
    // The local list counts from 0 and the record from 1: player 1 takes controllers[0], Human,
    // and player 2 takes controllers[1], Computer.
    for (int k = 1; k <= kPlayers; ++k) s.Controller[k] = controllers[k - 1];
    for (int k = 1; k <= kPlayers; ++k) s.Race[k] = 0;
    s.Climate = 0;
    s.MapSize = 128;
    // A byte no operation reads; set because the first-run image has always carried it.
    s.Reserved140[0] = 1;
    WriteUnitStatistics(s);
    ResetUpgradeDefaults(s);
    ResetStartResourceDefaults(s);
    for (int k = 1; k <= kPlayers; ++k) s.AI[k] = AILandAttack;
    // The two Preferences switches start ticked.
    s.ShowWarnings = 1;
    s.Compensate = 1;
}

}  // namespace terrivox
