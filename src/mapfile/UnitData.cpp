// The unit data section: every statistic of all 110 game unit types, as 30 tables one after
// the other. The 79 settings units supply what the Units page edits; the game's own constants
// fill in the rest and every type that no settings unit stands for.
//
// An odd rule comes from the game itself: the attack range of the buildings is always 0 and
// that of the towers fixed, whatever the settings hold for them. (Cho'Gall's lumber cost by map
// size is set on the run's record before generation; see PrepareRunRecord.)
#include <array>

#include "mapfile/MapSections.h"
#include "mapfile/UnitDataTables.h"

namespace terrivox {
namespace {

constexpr uint32_t kUnitDataLength = 5696;
// Settings units 1..41 are the mobile types 0..57; only they take their attack range from the
// record.
constexpr int kLastUnitWithOwnRange = 41;

uint8_t FixedAttackRange(int t) {
    if (t == 96 || t == 97) return 6;
    if (t == 98 || t == 99) return 7;
    return 0;
}

// The settings-driven statistics of game type t, from the record or from the fixed table.
TUnitStats StatsOf(const TMapSettings& s, int t) {
    const int u = SettingsUnitOfType(t);
    if (u == 0) return FixedUnitStats(t);
    const uint8_t range = u <= kLastUnitWithOwnRange ? s.UnitAttackRange[u] : FixedAttackRange(t);
    return {s.UnitVisibleRange[u], s.UnitHitPoints[u],   s.UnitMagicPoints[u],   s.UnitBuildTime[u],
            s.UnitGoldCost[u],     s.UnitLumberCost[u],  s.UnitOilCost[u],       range,
            s.UnitArmor[u],        s.UnitBasicDamage[u], s.UnitPiercingDamage[u]};
}

using TAllStats = std::array<TUnitStats, kGameUnitTypes>;

template <typename Field>
void PutStatBytes(TMapOutput& out, const TAllStats& stats, Field field) {
    for (const TUnitStats& u : stats) out.PutBytes(u.*field);
}

template <std::size_t N>
void PutBytesTable(TMapOutput& out, const std::array<uint32_t, N>& table) {
    for (uint32_t v : table) out.PutBytes(static_cast<uint8_t>(v));
}

template <std::size_t N>
void PutWordTable(TMapOutput& out, const std::array<uint32_t, N>& table) {
    for (uint32_t v : table) out.PutWord(static_cast<uint16_t>(v));
}

// Width then height, always equal.
void PutSizeTable(TMapOutput& out, const TUnitTable& table) {
    for (uint32_t v : table) {
        out.PutWord(static_cast<uint16_t>(v));
        out.PutWord(static_cast<uint16_t>(v));
    }
}

}  // namespace

void WriteUnitData(TMapOutput& out, const TMapSettings& s) {
    // Every type's statistics found once, for the tables that follow one statistic each.
    TAllStats stats;
    for (int t = 0; t < kGameUnitTypes; ++t) stats[size_t(t)] = StatsOf(s, t);
    out.PutSectionHeader("UDTA", kUnitDataLength);
    out.PutWord(0);  // use the tables below, not the game's defaults
    PutWordTable(out, kOverlapFrame);
    PutWordTable(out, kUnitWordBlock);
    for (const TUnitStats& u : stats) out.PutDWord(u.VisibleRange);
    for (const TUnitStats& u : stats) out.PutWord(static_cast<uint16_t>(u.HitPoints & 0xFFFF));
    PutStatBytes(out, stats, &TUnitStats::MagicPoints);
    PutStatBytes(out, stats, &TUnitStats::BuildTime);
    PutStatBytes(out, stats, &TUnitStats::GoldCost);
    PutStatBytes(out, stats, &TUnitStats::LumberCost);
    PutStatBytes(out, stats, &TUnitStats::OilCost);
    PutSizeTable(out, kUnitSize);
    PutSizeTable(out, kSelectionBoxSize);
    PutStatBytes(out, stats, &TUnitStats::AttackRange);
    PutBytesTable(out, kComputerReactionRange);
    PutBytesTable(out, kHumanReactionRange);
    PutStatBytes(out, stats, &TUnitStats::Armor);
    PutBytesTable(out, kSelectableByRectangle);
    PutBytesTable(out, kPriority);
    PutStatBytes(out, stats, &TUnitStats::BasicDamage);
    PutStatBytes(out, stats, &TUnitStats::PiercingDamage);
    PutBytesTable(out, kWeaponsUpgradable);
    PutBytesTable(out, kArmorUpgradable);
    PutBytesTable(out, kMissileWeapon);
    PutBytesTable(out, kMovementKind);
    PutBytesTable(out, kDecayRate);
    PutBytesTable(out, kComputerAnnoyance);
    PutBytesTable(out, kRightButtonAction);
    PutWordTable(out, kPointValue);
    PutBytesTable(out, kCanTargetMask);
    for (uint32_t v : kUnitFlags) out.PutDWord(v);
}

}  // namespace terrivox
