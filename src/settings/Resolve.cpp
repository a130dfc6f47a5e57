// Resolution turns every setting marked Random into a concrete value, in place, just before a
// map is generated; the caller keeps a copy of the user's record and puts it back afterwards,
// so every run draws afresh.
//
// The steps run in a fixed order and each sees what the earlier ones resolved: map size,
// climate, the six land amounts, races, rescue controllers, computer strategies, gold mines,
// oil patches, the gold and oil amounts, startup-units levels, upgrade costs, start resources,
// and the unit statistics. That order, and the order within each step, fixes the draw sequence
// of every map, so none of it may move.
//
// A few rules look odd but are the program's own: the land amounts and the start resources
// vary around fixed typical values rather than the current ones; the oil patches' upper bound
// is the count the user set; every unit statistic, hit points included, is bounded by 9 and
// the upgrade costs by 255, so their current values usually lie above the bound (Vary brings
// such a center inside); and the armor table comes last although it is stored before the
// damage tables. Values stored into byte fields keep the low 8 bits.
//
// PrepareGeneration then copies the players' resolved values into the generation player table
// and derives the four feature switches from the resolved amounts.
#include "settings/Resolve.h"

#include <algorithm>

#include "settings/UnitStatistics.h"
#include "settings/Vary.h"

namespace terrivox {
namespace {

bool On(uint8_t flag) { return flag != 0; }

// The low 8 bits of a result, as a byte field keeps them.
int8_t SignedByte(int32_t v) { return static_cast<int8_t>(static_cast<uint8_t>(v)); }
uint8_t UnsignedByte(int32_t v) { return static_cast<uint8_t>(v); }

template <typename T>
T ToField(int32_t v) {
    if constexpr (sizeof(T) == 1) {
        return static_cast<T>(static_cast<uint8_t>(v));
    } else {
        return static_cast<T>(v);
    }
}

// Redraws every marked entry of one table with Vary(0, high, current value).
template <typename T, std::size_t N>
void VaryMarked(const TMapSettings& s, TRandom& random, OneBased<T, N>& values,
                const OneBased<uint8_t, N>& markers, int32_t high) {
    for (std::size_t i = 1; i <= N; ++i) {
        if (On(markers[i])) values[i] = ToField<T>(Vary(s, random, 0, high, values[i]));
    }
}

void ResolveMapSize(TMapSettings& s, TRandom& random) {
    static constexpr int32_t kSizes[4] = {32, 64, 96, 128};
    if (s.MapSize == 0) s.MapSize = kSizes[random.RandInt(4)];
}

void ResolveClimate(TMapSettings& s, TRandom& random) {
    // Three choices only: a Random climate never yields Swamp.
    if (s.Climate == kClimateRandom) s.Climate = random.RandInt(3);
}

void ResolveLandAmounts(TMapSettings& s, TRandom& random) {
    struct LandAmount {
        uint8_t TMapSettings::*marker;
        int8_t TMapSettings::*field;
        int32_t center;
    };
    static constexpr LandAmount kAmounts[] = {
        {&TMapSettings::RandomLandWater, &TMapSettings::LandWater, 20},
        {&TMapSettings::RandomLakes, &TMapSettings::Lakes, 30},
        {&TMapSettings::RandomMountains, &TMapSettings::Mountains, 20},
        {&TMapSettings::RandomBuildableLand, &TMapSettings::BuildableLand, 80},
        {&TMapSettings::RandomForest, &TMapSettings::Forest, 40},
        {&TMapSettings::RandomRivers, &TMapSettings::Rivers, 30},
    };
    for (const LandAmount& a : kAmounts) {
        if (On(s.*a.marker)) s.*a.field = SignedByte(Vary(s, random, 0, 100, a.center));
    }
}

void ResolvePlayers(TMapSettings& s, TRandom& random) {
    for (int k = 1; k <= kPlayers; ++k) {
        if (s.Race[k] == kRaceRandom) s.Race[k] = UnsignedByte(random.RandInt(2));
    }
    for (int k = 1; k <= kPlayers; ++k) {
        if (s.Controller[k] == ControllerRescueRandom) {
            s.Controller[k] = UnsignedByte(ControllerRescuePassive + random.RandInt(2));
        }
    }
    static constexpr uint8_t kStrategies[4] = {AILandAttack, AIPassive, AISeaAttack, AIAirAttack};
    for (int k = 1; k <= kPlayers; ++k) {
        if (s.AI[k] == AIRandom) s.AI[k] = kStrategies[random.RandInt(4)];
    }
}

void ResolveNaturalResources(TMapSettings& s, TRandom& random) {
    if (On(s.ResRanGoldMine)) s.ResGoldMine = SignedByte(Vary(s, random, 0, 20, s.NumberOfPlayers));
    if (On(s.ResRanOilPat))
        s.ResOilPat = SignedByte(Vary(s, random, 0, s.ResOilPat, s.NumberOfPlayers));
    // A mine or patch holds at least 1.
    if (On(s.RandomResGoldAmt)) s.ResGoldAmt = std::max(1, Vary(s, random, 0, 255, 100));
    if (On(s.RandomResOilAmt)) s.ResOilAmt = std::max(1, Vary(s, random, 0, 255, 100));
}

void ResolveStartupLevels(TMapSettings& s, TRandom& random) {
    for (int k = 1; k <= kPlayers; ++k) {
        const uint8_t controller = s.Controller[k];
        if (controller == ControllerNone) continue;
        const bool human = controller == ControllerHuman;
        if (human ? On(s.AllHumanPlayers) : On(s.AllComputerPlayers)) {
            s.Diff[k] = human ? s.AllHumanDiff : s.AllCompDiff;
        } else if (On(s.DiffRandom[k])) {
            s.Diff[k] = SignedByte(random.RandInt(10) + 1);
        }
    }
}

void ResolveUpgrades(TMapSettings& s, TRandom& random) {
    VaryMarked(s, random, s.UpgradeStepCost, s.RandomUpgradeStepCost, 255);
    VaryMarked(s, random, s.UpgradeGoldCost, s.RandomUpgradeGoldCost, 255);
    VaryMarked(s, random, s.UpgradeLumberCost, s.RandomUpgradeLumberCost, 255);
    VaryMarked(s, random, s.UpgradeOilCost, s.RandomUpgradeOilCost, 255);
}

void ResolveStartResources(TMapSettings& s, TRandom& random) {
    // Around the first-run 1000, not the current value.
    auto vary = [&](OneBased<int32_t, 8>& values, const OneBased<uint8_t, 8>& markers) {
        for (int k = 1; k <= kPlayers; ++k) {
            if (On(markers[k])) values[k] = Vary(s, random, 0, 65535, 1000);
        }
    };
    vary(s.StartGold, s.RandomStartGold);
    vary(s.StartLumber, s.RandomStartLumber);
    vary(s.StartOil, s.RandomStartOil);
}

void ResolveUnitStatistics(TMapSettings& s, TRandom& random) {
    for (const TUnitStatistic& stat : kUnitStatistics)
        for (int u = 1; u <= kUnitTypes; ++u)
            if (On((s.*stat.Marker)[u])) stat.Set(s, u, Vary(s, random, 0, 9, stat.Get(s, u)));
}

}  // namespace

void ResolveRandomSettings(TMapSettings& settings, TRandom& random, TGenPlayerTable& players) {
    ResolveMapSize(settings, random);
    ResolveClimate(settings, random);
    ResolveLandAmounts(settings, random);
    ResolvePlayers(settings, random);
    ResolveNaturalResources(settings, random);
    ResolveStartupLevels(settings, random);
    ResolveUpgrades(settings, random);
    ResolveStartResources(settings, random);
    ResolveUnitStatistics(settings, random);
    PrepareGeneration(settings, players);
}

void PrepareGeneration(TMapSettings& settings, TGenPlayerTable& players) {
    settings.DecorationChance = 7;
    for (int k = 1; k <= kPlayers; ++k) {
        players.GenController[k] = settings.Controller[k];
        players.GenRace[k] = settings.Race[k];
        players.GenDiff[k] = static_cast<uint8_t>(settings.Diff[k]);
        players.GenAI[k] = settings.AI[k];
    }
    settings.RiversEnable = settings.Rivers > 0 ? 1 : 0;
    settings.LakesEnable = settings.Lakes > 0 ? 1 : 0;
    settings.ForestEnable = settings.Forest > 0 ? 1 : 0;
    settings.MountainsEnable = settings.Mountains > 0 ? 1 : 0;
}

}  // namespace terrivox
