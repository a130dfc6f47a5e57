// The Upgrade Costs and Units pages: one row on screen, Random boxes stored for that row when
// clicked, numbers stored for the row selected at store time, byte fields, cost scaling and the
// bulk operations over every row.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <cstring>

#include "settings/Defaults.h"
#include "settings/UnitTypes.h"
#include "settings/Upgrades.h"
#include "PageKit.h"
#include "ui/VX32Units.h"
#include "ui/VX32UpgradeCosts.h"

namespace terrivox::ui {
namespace {

using testkit::UserChooses;
using testkit::UserTypes;

// Record indices, which start at 1. The list position is one less, so upgrade 49 is item 48.
constexpr int kSpellSlow = 40, kSpellHaste = 49;
constexpr int kFootman = 1, kOgre = 8, kSkeleton = 39, kOrcCannonTower = 79;

// The record is both input and result here: choosing a row fills the boxes from it, and Store
// writes the boxes to the row then selected. Tests may also change it directly to set up a state
// the page did not make.
struct UpgradeCosts : testing::Test {
    testkit::TOpenPage<TfrmUpgrades> p;
    QComboBox* List() { return p.Get<QComboBox>("cbUpgradeSelection"); }
    // The word completes the control name: "Gold" finds txtUpgradeGoldCost, and "Step" finds the
    // research time box.
    QLineEdit* Box(const char* cost) {
        return p.Get<QLineEdit>(QString("txtUpgrade%1Cost").arg(cost));
    }
    QCheckBox* Rnd(const char* cost) {
        return p.Get<QCheckBox>(QString("cbRandomUpgrade%1Cost").arg(cost));
    }
};

TEST_F(UpgradeCosts, ListsTheUpgradesInRecordOrderAndTakesNoTypedText) {
    p.Open();
    ASSERT_EQ(List()->count(), kUpgrades);
    EXPECT_FALSE(List()->isEditable());
    EXPECT_EQ(List()->currentText(), "Sword Strength 1");
    EXPECT_EQ(List()->itemText(35), "Soell Healing");
    EXPECT_EQ(List()->itemText(kSpellHaste - 1), "Spell Haste");
    EXPECT_EQ(List()->itemText(kUpgrades - 1), "Spell Death And Decay");
}

TEST_F(UpgradeCosts, StoresTheNumbersForTheRowSelectedAtStoreTime) {
    p.Open();
    UserChooses(List(), "Spell Slow");
    EXPECT_EQ(Box("Gold")->text(), QString::number(Upgrade(kSpellSlow).GoldCost));
    // The ends of what the map holds: a byte for the research time, words for the costs.
    UserTypes(Box("Step"), "255");
    UserTypes(Box("Gold"), "0");
    UserTypes(Box("Lumber"), "65535");
    // A leading dollar sign marks hexadecimal, so this is stored as 16.
    UserTypes(Box("Oil"), "$10");
    EXPECT_TRUE(p.page->Store());
    EXPECT_EQ(p.Record.UpgradeStepCost[kSpellSlow], 255);
    EXPECT_EQ(p.Record.UpgradeGoldCost[kSpellSlow], 0);
    EXPECT_EQ(p.Record.UpgradeLumberCost[kSpellSlow], 65535);
    EXPECT_EQ(p.Record.UpgradeOilCost[kSpellSlow], 16);
    // Typed and not stored: choosing another row drops the numbers.
    UserTypes(Box("Gold"), "123");
    // Leaving the row and coming back makes the page refill its boxes from the record, where gold
    // is still the 0 stored above.
    UserChooses(List(), "Spell Haste");
    UserChooses(List(), "Spell Slow");
    EXPECT_EQ(Box("Gold")->text(), "0");
    EXPECT_EQ(Box("Step")->text(), "255");
}

TEST_F(UpgradeCosts, RandomBoxesAreStoredForTheSelectedRowWhenClicked) {
    p.Open();
    UserChooses(List(), "Spell Haste");
    Rnd("Gold")->click();
    // No Store has run: the click itself writes the flag, and only for the row on screen.
    EXPECT_EQ(p.Record.RandomUpgradeGoldCost[kSpellHaste], 1);
    EXPECT_EQ(p.Record.RandomUpgradeGoldCost[kSpellSlow], 0);
    EXPECT_FALSE(Box("Gold")->isEnabled());
    // The tick and the greyed box belong to the row, so both must change with the selection and
    // return with it.
    UserChooses(List(), "Spell Slow");
    EXPECT_FALSE(Rnd("Gold")->isChecked());
    EXPECT_TRUE(Box("Gold")->isEnabled());
    UserChooses(List(), "Spell Haste");
    EXPECT_TRUE(Rnd("Gold")->isChecked());
    EXPECT_FALSE(Box("Gold")->isEnabled());
}

// Store takes the boxes in the order Step, Gold, Lumber, Oil and stops at the first one it cannot
// read. Here 7 and 8 reach the record, "12x" stops it, and the valid 9 for oil is never stored.
TEST_F(UpgradeCosts, AFailedStoreKeepsTheCostsBeforeTheBadBox) {
    p.Open();
    UserTypes(Box("Step"), "7");
    UserTypes(Box("Gold"), "8");
    UserTypes(Box("Lumber"), "12x");
    UserTypes(Box("Oil"), "9");
    EXPECT_FALSE(p.page->Store());
    EXPECT_EQ(p.Errors(), std::vector<QString>{"Lumber Cost (Sword Strength 1): \"12x\" is not "
                                               "a whole number, give 0 to 65535"});
    EXPECT_EQ(p.Record.UpgradeStepCost[1], 7);
    EXPECT_EQ(p.Record.UpgradeGoldCost[1], 8);
    EXPECT_EQ(p.Record.UpgradeLumberCost[1], Upgrade(1).LumberCost);
    EXPECT_EQ(p.Record.UpgradeOilCost[1], Upgrade(1).OilCost);
}

TEST_F(UpgradeCosts, BulkOperationsReachEveryUpgrade) {
    p.Open();
    UserChooses(List(), "Spell Haste");
    // The bulk operations write the record at once, for every row and not just the selected one,
    // so the flags are checked without a Store.
    p.page->SetAllToRandom();
    for (int g = 1; g <= kUpgrades; ++g) {
        EXPECT_EQ(p.Record.RandomUpgradeStepCost[g], 1);
        EXPECT_EQ(p.Record.RandomUpgradeOilCost[g], 1);
    }
    for (const char* cost : {"Step", "Gold", "Lumber", "Oil"}) EXPECT_FALSE(Box(cost)->isEnabled());
    p.page->SetNoneToRandom();
    for (int g = 1; g <= kUpgrades; ++g) EXPECT_EQ(p.Record.RandomUpgradeGoldCost[g], 0);
    for (const char* cost : {"Step", "Gold", "Lumber", "Oil"}) EXPECT_TRUE(Box(cost)->isEnabled());

    // Changed behind the page's back, so the boxes do not know these values. Reset Defaults has to
    // overwrite every row in the record, and clear the random flag set on upgrade 3 as well.
    for (int g = 1; g <= kUpgrades; ++g) p.Record.UpgradeGoldCost[g] = 1;
    p.Record.RandomUpgradeLumberCost[3] = 1;
    p.page->ResetDefaults();
    for (int g = 1; g <= kUpgrades; ++g)
        EXPECT_EQ(p.Record.UpgradeGoldCost[g], Upgrade(g).GoldCost);
    EXPECT_EQ(p.Record.RandomUpgradeLumberCost[3], 0);
    // The selection survives the reset, and the boxes are refilled for that row.
    EXPECT_EQ(Box("Gold")->text(), QString::number(Upgrade(kSpellHaste).GoldCost));
}

struct Units : testing::Test {
    testkit::TOpenPage<TfrmUnits> p;
    QComboBox* List() { return p.Get<QComboBox>("cbUnitSelection"); }
    QLineEdit* Box(const char* stat) { return p.Get<QLineEdit>(QString("txtUnit%1").arg(stat)); }
    QCheckBox* Rnd(const char* stat) {
        return p.Get<QCheckBox>(QString("cbRandomUnit%1").arg(stat));
    }
    // Name endings shared by the number boxes and the Random boxes, so one loop can check both
    // controls of a statistic. A name must fit both patterns, txtUnit and cbRandomUnit.
    static constexpr const char* kStats[] = {
        "VisibleRange", "HitPoints",   "MagicPoints", "BuildTime",      "GoldCost", "LumberCost",
        "OilCost",      "AttackRange", "BasicDamage", "PiercingDamage", "Armor"};
};

TEST_F(Units, ListsTheUnitsInRecordOrderWithTheirQuirks) {
    p.Open();
    ASSERT_EQ(List()->count(), kUnitTypes);
    EXPECT_FALSE(List()->isEditable());
    EXPECT_EQ(List()->currentText(), "Footman");
    // The trailing space is part of the item text. Code that selects this unit by its text has to
    // include it.
    EXPECT_EQ(List()->itemText(kOgre - 1), "Ogre ");
    EXPECT_EQ(List()->itemText(kOrcCannonTower - 1), "Orc Cannon Tower");
}

TEST_F(Units, TheSideLabelNamesTheUnitsSide) {
    p.Open();
    const std::pair<const char*, const char*> cases[] = {
        {"Footman", "(Human Unit)"},     {"Eye of Kilrog", "(Orc Unit)"},
        {"Skeleton", "(Misc Creature)"}, {"Daemon", "(Misc Creature)"},
        {"Critter", "(Misc Creature)"},  {"Grunt", "(Orc Unit)"}};
    for (auto [unit, side] : cases) {
        UserChooses(List(), unit);
        EXPECT_EQ(p.Get<QLabel>("lblUnitRace")->text(), side) << unit;
    }
}

TEST_F(Units, CostsAreShownTimesTenAndStoredDividedByTen) {
    // Unit costs are held in tens to fit a byte, so 40 in the record is shown as 400.
    p.Record.UnitGoldCost[kSkeleton] = 40;
    p.Open();
    UserChooses(List(), "Skeleton");
    EXPECT_EQ(Box("GoldCost")->text(), "400");
    struct Case {
        const char* Stat;
        const char* Typed;
        int Stored;
    };
    // The division drops the remainder: 405 is stored as 40, 255 as 25 and 9 as 0. The largest
    // cost is 2550, which fills the byte with 255. The other statistics are stored as typed.
    const Case cases[] = {
        {"GoldCost", "405", 40},      {"GoldCost", "2550", 255}, {"GoldCost", "0", 0},
        {"LumberCost", "255", 25},    {"OilCost", "9", 0},       {"HitPoints", "65535", 65535},
        {"VisibleRange", "255", 255}, {"Armor", "0", 0},
    };
    for (const Case& c : cases) {
        UserTypes(Box(c.Stat), c.Typed);
        EXPECT_TRUE(p.page->Store());
        // Another row and back shows the row as stored.
        UserChooses(List(), "Footman");
        UserChooses(List(), "Skeleton");
        const QString stat = c.Stat;
        // The last arm takes every name not listed before it. A new statistic in the cases needs
        // its own arm, or it would be compared with the visible range.
        const int stored = stat == "GoldCost"     ? p.Record.UnitGoldCost[kSkeleton]
                           : stat == "LumberCost" ? p.Record.UnitLumberCost[kSkeleton]
                           : stat == "OilCost"    ? p.Record.UnitOilCost[kSkeleton]
                           : stat == "HitPoints"  ? p.Record.UnitHitPoints[kSkeleton]
                           : stat == "Armor"      ? p.Record.UnitArmor[kSkeleton]
                                                  : p.Record.UnitVisibleRange[kSkeleton];
        EXPECT_EQ(stored, c.Stored) << c.Stat << " " << c.Typed;
        // The box shows the stored value, not the typed one: after 405 it reads 400.
        const int shown = stat.endsWith("Cost") ? 10 * c.Stored : c.Stored;
        EXPECT_EQ(Box(c.Stat)->text(), QString::number(shown)) << c.Stat << " " << c.Typed;
    }
    // What the byte (a cost in tens) or the map's word cannot hold is refused, never wrapped.
    const struct {
        const char* Stat;
        const char* Typed;
        const char* Refusal;
    } refused[] = {
        {"GoldCost", "-15", "Gold Cost (Skeleton): -15 is not allowed, give 0 to 2550"},
        {"GoldCost", "2560", "Gold Cost (Skeleton): 2560 is not allowed, give 0 to 2550"},
        {"HitPoints", "70000", "Hit Points (Skeleton): 70000 is not allowed, give 0 to 65535"},
        {"VisibleRange", "300", "Visible Range (Skeleton): 300 is not allowed, give 0 to 255"},
        {"Armor", "-1", "Armor (Skeleton): -1 is not allowed, give 0 to 255"},
    };
    // The cases above left the boxes in step with this row, so even boxes stored ahead of a
    // refused one write back equal values. The whole record can therefore be compared byte for
    // byte at the end.
    const TMapSettings stored = p.Record;
    for (const auto& c : refused) {
        // Drops the messages of the round before, so that exactly one refusal is expected each
        // time.
        p.Platform.Clear();
        const QString was = Box(c.Stat)->text();
        UserTypes(Box(c.Stat), c.Typed);
        EXPECT_FALSE(p.page->Store()) << c.Stat << " " << c.Typed;
        EXPECT_EQ(p.Errors(), std::vector<QString>{c.Refusal});
        // Puts the accepted text back. If 300 stayed in the visible range box, the Armor round
        // would stop there and report the wrong box.
        UserTypes(Box(c.Stat), was);
    }
    EXPECT_EQ(std::memcmp(&stored, &p.Record, sizeof stored), 0);
}

TEST_F(Units, RandomBoxesAreStoredForTheSelectedRowWhenClicked) {
    p.Open();
    UserChooses(List(), "Ogre ");
    Rnd("Armor")->click();
    EXPECT_EQ(p.Record.RandomUnitArmor[kOgre], 1);
    EXPECT_EQ(p.Record.RandomUnitArmor[kFootman], 0);
    EXPECT_FALSE(Box("Armor")->isEnabled());
    // A Random box greys only the number box of its own statistic.
    EXPECT_TRUE(Box("BasicDamage")->isEnabled());
    UserChooses(List(), "Footman");
    EXPECT_FALSE(Rnd("Armor")->isChecked());
    EXPECT_TRUE(Box("Armor")->isEnabled());
}

// Store writes the numbers in order up to the bad box, and writes the random flags only once every
// number has been accepted. So 9 and 99 are kept, Armor keeps its default, and the flag set
// directly in the record survives the failure.
TEST_F(Units, AFailedStoreKeepsTheStatisticsBeforeItAndNoRandomField) {
    p.Open();
    UserTypes(Box("VisibleRange"), "9");
    UserTypes(Box("HitPoints"), "99");
    UserTypes(Box("MagicPoints"), "lots");
    UserTypes(Box("Armor"), "20");
    // A flag that the boxes would store back as 0.
    p.Record.RandomUnitVisibleRange[kFootman] = 1;
    EXPECT_FALSE(p.page->Store());
    EXPECT_EQ(p.Errors(), std::vector<QString>{"Magic Points (Footman): \"lots\" is not a whole "
                                               "number, give 0 to 255"});
    EXPECT_EQ(p.Record.UnitVisibleRange[kFootman], 9);
    EXPECT_EQ(p.Record.UnitHitPoints[kFootman], 99);
    EXPECT_EQ(p.Record.UnitMagicPoints[kFootman], UnitType(kFootman).Stats.MagicPoints);
    EXPECT_EQ(p.Record.UnitArmor[kFootman], UnitType(kFootman).Stats.Armor);
    EXPECT_EQ(p.Record.RandomUnitVisibleRange[kFootman], 1);
    // Only the bad box is corrected. The 20 typed earlier is still in the Armor box, so this Store
    // saves it, and the unticked box now resets the flag to 0.
    UserTypes(Box("MagicPoints"), "3");
    EXPECT_TRUE(p.page->Store());
    EXPECT_EQ(p.Record.UnitArmor[kFootman], 20);
    EXPECT_EQ(p.Record.RandomUnitVisibleRange[kFootman], 0);
}

TEST_F(Units, BulkOperationsReachEveryUnit) {
    p.Open();
    p.page->SetAllToRandom();
    // Moves away from the row that was on screen during the operation, to show that other rows
    // were changed too.
    UserChooses(List(), "Orc Cannon Tower");
    for (const char* stat : kStats) {
        EXPECT_TRUE(Rnd(stat)->isChecked()) << stat;
        EXPECT_FALSE(Box(stat)->isEnabled()) << stat;
    }
    for (int u = 1; u <= kUnitTypes; ++u) EXPECT_EQ(p.Record.RandomUnitPiercingDamage[u], 1);
    p.page->SetNoneToRandom();
    for (int u = 1; u <= kUnitTypes; ++u) EXPECT_EQ(p.Record.RandomUnitHitPoints[u], 0);
    // The boxes are enabled at once, without choosing the row again.
    for (const char* stat : kStats) EXPECT_TRUE(Box(stat)->isEnabled()) << stat;

    // A value put in every row first, so that the check below depends on the reset and not on
    // defaults already present.
    for (int u = 1; u <= kUnitTypes; ++u) p.Record.UnitHitPoints[u] = 1;
    p.page->ResetDefaults();
    for (int u = 1; u <= kUnitTypes; ++u)
        EXPECT_EQ(p.Record.UnitHitPoints[u], UnitType(u).Stats.HitPoints);
    EXPECT_EQ(Box("HitPoints")->text(), QString::number(UnitType(kOrcCannonTower).Stats.HitPoints));
}

}  // namespace
}  // namespace terrivox::ui
