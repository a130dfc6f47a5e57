/*
 * Checks the first-run settings, the game tables behind them and the routines that reset one page
 * of settings. The named fields are turned into sets of byte offsets through the field table, so a
 * test can say which bytes may change and hold all the others to a fixed value. The values
 * themselves are compared with the unit and upgrade tables, whose own contents are held by samples
 * and column totals. The reset tests run one shared body over a list of cases.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/FirstRunRecord.h"
#include "settings/Defaults.h"
#include "settings/FieldTable.h"
#include "settings/UnitStatistics.h"
#include "settings/UnitTypes.h"
#include "settings/Upgrades.h"

namespace terrivox {
namespace {

TMapSettings FirstRun() {
    TMapSettings s = testkit::FirstRunRecord();
    return s;
}

// A record whose every byte is 0x5A, so any byte a routine writes stands out.
TMapSettings Scrambled() {
    TMapSettings s;
    std::memset(&s, 0x5A, sizeof s);
    return s;
}

// The pointer looks into the record passed in, so it is valid only as long as that record lives.
const unsigned char* Image(const TMapSettings& s) {
    return reinterpret_cast<const unsigned char*>(&s);
}

// The byte offsets the named fields occupy.
std::set<std::size_t> BytesOf(const std::vector<std::string>& names) {
    std::set<std::size_t> bytes;
    for (const std::string& name : names) {
        const TSettingsField* f = FindSettingsField(name);
        EXPECT_NE(f, nullptr) << name;
        // A function that returns a value cannot use ASSERT, so an unknown name is recorded as a
        // failure above and then skipped to avoid a null pointer.
        if (!f) continue;
        // Covers whole arrays: from the field's offset, one element size for each of its elements.
        for (std::size_t i = 0; i < ElementSize(*f) * f->Count; ++i) bytes.insert(f->Offset + i);
    }
    return bytes;
}

// The arrays of the eleven unit statistics and of their Random markers.
std::vector<std::string> UnitStatisticFields(const char* prefix) {
    std::vector<std::string> names;
    // The names are built from the statistics table, so a marker is found only if its field is
    // called "Random" followed by the statistic's own field name.
    for (const TUnitStatistic& stat : kUnitStatistics)
        names.push_back(prefix + std::string(stat.Field));
    return names;
}
const std::vector<std::string> kUnitStatisticFields = UnitStatisticFields("");
const std::vector<std::string> kUnitMarkers = UnitStatisticFields("Random");
const std::vector<std::string> kUpgradeFields = {"UpgradeStepCost",         "UpgradeGoldCost",
                                                 "UpgradeLumberCost",       "UpgradeOilCost",
                                                 "RandomUpgradeStepCost",   "RandomUpgradeGoldCost",
                                                 "RandomUpgradeLumberCost", "RandomUpgradeOilCost"};
const std::vector<std::string> kStartResourceFields = {"StartGold",         "StartLumber",
                                                       "StartOil",          "RandomStartGold",
                                                       "RandomStartLumber", "RandomStartOil"};

std::vector<std::string> Join(std::vector<std::vector<std::string>> lists) {
    std::vector<std::string> all;
    for (auto& l : lists) all.insert(all.end(), l.begin(), l.end());
    return all;
}

TEST(FirstRunDefaults, HoldTheFirstStartValues) {
    TMapSettings s = FirstRun();
    EXPECT_EQ(s.MapDesc.str(), "Terrivox Generated Map!");
    EXPECT_EQ(s.MapSize, 128);
    EXPECT_EQ(s.Climate, 0);
    const uint8_t controllers[] = {5, 4, 3, 3, 3, 3, 3, 3};
    for (int k = 1; k <= kPlayers; ++k) {
        // The record's arrays are used from index 1, while this list starts at 0.
        EXPECT_EQ(s.Controller[k], controllers[k - 1]) << k;
        EXPECT_EQ(s.StartGold[k], 1000);
        EXPECT_EQ(s.StartLumber[k], 1000);
        EXPECT_EQ(s.StartOil[k], 1000);
    }
    EXPECT_EQ(s.ShowWarnings, 1);
    EXPECT_EQ(s.Compensate, 1);
    // A reserved byte that is nevertheless set to 1. The next test allows for it by its offset,
    // 140.
    EXPECT_EQ(s.Reserved140[0], 1);
    for (int u = 1; u <= kUnitTypes; ++u) {
        EXPECT_EQ(s.UnitRace[u], UnitType(u).Side);
        // Each statistic is read through its table entry, so a new entry is checked here without
        // further code.
        for (const TUnitStatistic& stat : kUnitStatistics)
            EXPECT_EQ(stat.Get(s, u), stat.Default(u)) << stat.Caption << " of unit " << u;
    }
    for (int g = 1; g <= kUpgrades; ++g) EXPECT_EQ(s.UpgradeOilCost[g], Upgrade(g).OilCost);
}

TEST(FirstRunDefaults, LeaveEveryOtherByteZero) {
    TMapSettings s = FirstRun();
    // These are the bytes allowed to be other than zero. The unit statistics' Random markers are
    // left out on purpose, so they must be zero on a first run.
    std::set<std::size_t> written = BytesOf(
        Join({{"MapDesc", "UnitRace", "Controller", "MapSize", "ShowWarnings", "Compensate"},
              kUnitStatisticFields,
              kUpgradeFields,
              kStartResourceFields}));
    written.insert(140);
    for (std::size_t i = 0; i < kSettingsImageSize; ++i)
        if (!written.count(i)) {
            // ASSERT stops at the first wrong byte, which keeps one mistake from printing
            // thousands of lines.
            ASSERT_EQ(Image(s)[i], 0) << "byte " << i;
        }
}

TEST(GameTables, KeepTheirNamesExactly) {
    EXPECT_STREQ(UnitType(1).Name, "Footman");
    // The closing space is part of the name, and the odd spellings below are held as they stand
    // too. Tidying them in the table breaks this test.
    EXPECT_STREQ(UnitType(8).Name, "Ogre ");
    EXPECT_STREQ(UnitType(31).Name, "Gyphon Rider");
    EXPECT_STREQ(UnitType(34).Name, "Cho'Gall (Orc villian)");
    EXPECT_STREQ(UnitType(79).Name, "Orc Cannon Tower");
    EXPECT_STREQ(Upgrade(1).Name, "Sword Strength 1");
    EXPECT_STREQ(Upgrade(36).Name, "Soell Healing");
    EXPECT_STREQ(Upgrade(52).Name, "Spell Death And Decay");
    // A set drops duplicates, so it reaches 79 only if that many names differ.
    std::set<std::string> names;
    for (const TUnitType& t : kUnitTypeTable) names.insert(t.Name);
    EXPECT_EQ(names.size(), 79u) << "unit type names are unique";
}

TEST(GameTables, HoldTheGameStatistics) {
    const TUnitType& townHall = UnitType(58);
    EXPECT_EQ(townHall.Side, 'H');
    EXPECT_EQ(townHall.Stats.HitPoints, 1200);
    EXPECT_EQ(townHall.Stats.BuildTime, 255);
    EXPECT_EQ(townHall.Stats.GoldCost, 120);
    EXPECT_EQ(townHall.Stats.LumberCost, 80);
    const TUpgrade& shipAttack = Upgrade(14);
    EXPECT_EQ(shipAttack.StepCost, 250);
    EXPECT_EQ(shipAttack.GoldCost, 2000);
    EXPECT_EQ(shipAttack.LumberCost, 250);
    EXPECT_EQ(shipAttack.OilCost, 3000);

    // Column totals: a changed digit anywhere in the tables shows here.
    // In the order of the Units page: armor last.
    const long long expectedUnit[11] = {396, 29195, 3, 10450, 6670, 2275, 900, 99, 812, 146, 874};
    for (std::size_t i = 0; i < kUnitStatistics.size(); ++i) {
        long long total = 0;
        for (int u = 1; u <= kUnitTypes; ++u) total += kUnitStatistics[i].Default(u);
        EXPECT_EQ(total, expectedUnit[i]) << kUnitStatistics[i].Caption;
    }
    int sides[3] = {};
    // Counts units marked 'H', then 'O', then those with any other mark. The expected 37, 39 and 3
    // add up to the 79 unit types.
    for (const TUnitType& t : kUnitTypeTable) ++sides[t.Side == 'H' ? 0 : t.Side == 'O' ? 1 : 2];
    EXPECT_EQ(sides[0], 37);
    EXPECT_EQ(sides[1], 39);
    EXPECT_EQ(sides[2], 3);
    long long upgrade[4] = {};
    for (const TUpgrade& t : kUpgradeTable) {
        upgrade[0] += t.StepCost;
        upgrade[1] += t.GoldCost;
        upgrade[2] += t.LumberCost;
        upgrade[3] += t.OilCost;
    }
    const long long expectedUpgrade[4] = {10300, 68900, 7100, 8000};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(upgrade[i], expectedUpgrade[i]) << "upgrade column " << i;
}

// Each page's reset brings back exactly its own first-run fields and touches nothing else.
struct ResetCase {
    // Also becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    std::function<void(TMapSettings&)> reset;
    // The fields the reset owns. Leaving one out makes the test report its bytes as wrongly
    // written.
    std::vector<std::string> fields;
};

class TableReset : public ::testing::TestWithParam<ResetCase> {};

TEST_P(TableReset, RestoresItsFirstRunFieldsAndNothingElse) {
    const ResetCase& c = GetParam();
    const TMapSettings fresh = FirstRun();
    // Starting from 0x5A in every byte makes both mistakes visible: an owned byte that was not
    // reset differs from the first-run value, and a foreign byte that was written is no longer
    // 0x5A.
    TMapSettings s = Scrambled();
    c.reset(s);
    std::set<std::size_t> owned = BytesOf(c.fields);
    for (std::size_t i = 0; i < kSettingsImageSize; ++i) {
        if (owned.count(i)) {
            ASSERT_EQ(Image(s)[i], Image(fresh)[i]) << c.name << " byte " << i;
        } else {
            ASSERT_EQ(Image(s)[i], 0x5A) << c.name << " wrote byte " << i;
        }
    }
}

// The Units case includes the Random markers, which are zero on a first run, so that reset has to
// clear them and not merely restore the statistics. A new reset routine is covered by adding a
// case here.
INSTANTIATE_TEST_SUITE_P(AllResets, TableReset,
                         ::testing::Values(ResetCase{"Units", ResetUnitDefaults,
                                                     Join({kUnitStatisticFields, kUnitMarkers})},
                                           ResetCase{"Upgrades", ResetUpgradeDefaults,
                                                     kUpgradeFields},
                                           ResetCase{"StartResources", ResetStartResourceDefaults,
                                                     kStartResourceFields}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace terrivox
