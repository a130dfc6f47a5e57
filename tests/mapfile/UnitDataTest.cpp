/*
 * Builds whole map files from first-run settings and checks the bytes of their unit and upgrade
 * sections, UDTA and UGRD. A test changes the settings first, then has the file written, split
 * into sections and read at the table offsets below. The settings count units and upgrades from 1,
 * while the file's tables count types from 0. Some values come from the settings and others from
 * fixed game constants, and the tests tell the two apart by putting unusual numbers in the record.
 */
#include <gtest/gtest.h>

#include <vector>

#include "mapfile/MapWriter.h"
#include "WriterTestKit.h"
#include "pipeline/RunRecord.h"

namespace terrivox {
namespace {

using writertest::DWord;
using writertest::Find;
using writertest::Sections;
using writertest::TWriterRun;
using writertest::Word;

// Where each table of the unit data starts.
constexpr std::size_t kSight = 1238, kHitPoints = 1678, kMagic = 1898, kBuildTime = 2008,
                      kGold = 2118, kLumber = 2228, kOil = 2338, kUnitSize = 2448, kBoxSize = 2888,
                      kAttackRange = 3328, kArmor = 3658, kBasicDamage = 3988, kPiercing = 4098,
                      kRightButton = 4868, kPoints = 4926, kFlags = 5256;
// Where each table of the upgrade data starts.
constexpr std::size_t kStep = 2, kUpGold = 54, kUpLumber = 158, kUpOil = 262, kIcon = 366,
                      kGroup = 470, kUpFlags = 574;

// Each call writes the file anew, so settings must be changed before it. Find gives null for a tag
// that is absent, so the tag must be one the file has; the bytes are returned as a copy.
std::vector<uint8_t> SectionOf(TWriterRun& w, const char* tag) {
    const auto sections = Sections(RunMapFileBytes(*w.run));
    return Find(sections, tag)->data;
}

TEST(UnitData, FirstRunStatisticsGoToTheirGameTypes) {
    TWriterRun w(128);
    const std::vector<uint8_t> d = SectionOf(w, "UDTA");
    // The tables cover 110 types: the flags start at 5256 and take 4 bytes each, and 5256 + 440 =
    // 5696.
    ASSERT_EQ(d.size(), 5696u);
    EXPECT_EQ(Word(d, 0), 0);
    // Footman, type 0: sight 4, 60 hit points, 60 gold in tens, range 1, armor 2, damage 6 and 3.
    EXPECT_EQ(DWord(d, kSight + 4 * 0), 4u);
    EXPECT_EQ(Word(d, kHitPoints + 2 * 0), 60);
    EXPECT_EQ(d[kBuildTime + 0], 60);
    EXPECT_EQ(d[kGold + 0], 60);
    EXPECT_EQ(d[kAttackRange + 0], 1);
    EXPECT_EQ(d[kArmor + 0], 2);
    EXPECT_EQ(d[kBasicDamage + 0], 6);
    EXPECT_EQ(d[kPiercing + 0], 3);
    // Mage, type 10, casts spells; ballista, type 4, costs 300 lumber.
    EXPECT_EQ(d[kMagic + 10], 1);
    EXPECT_EQ(d[kLumber + 4], 30);
    // Settings unit 19, the human oil tanker, is game type 26.
    EXPECT_EQ(Word(d, kHitPoints + 2 * 26), 90);
    EXPECT_EQ(d[kArmor + 26], 10);
    // Types without a settings unit take the game's constants: type 18, the gold mine 92, the wall
    // 103.
    EXPECT_EQ(DWord(d, kSight + 4 * 18), 6u);
    EXPECT_EQ(d[kAttackRange + 18], 4);
    EXPECT_EQ(Word(d, kHitPoints + 2 * 92), 25500);
    EXPECT_EQ(d[kBuildTime + 92], 150);
    EXPECT_EQ(d[kArmor + 92], 20);
    EXPECT_EQ(d[kGold + 103], 2);
    EXPECT_EQ(Word(d, kHitPoints + 2 * 20), 0);
    // A few of the game's own constants.
    EXPECT_EQ(Word(d, 2 + 2 * 78), 13);        // overlap frame of type 78
    EXPECT_EQ(Word(d, 222 + 2 * 12), 0x841B);  // the word block
    // The block runs from 222 to the sight table at 1238, which makes 508 words, and this is the
    // last.
    EXPECT_EQ(Word(d, 222 + 2 * 507), 0x04FC);
    EXPECT_EQ(Word(d, kUnitSize + 4 * 74), 4);  // width and height alike
    EXPECT_EQ(Word(d, kUnitSize + 4 * 74 + 2), 4);
    EXPECT_EQ(Word(d, kBoxSize + 4 * 43), 71);
    EXPECT_EQ(d[kRightButton + 57], 2);
    EXPECT_EQ(Word(d, kPoints + 2 * 90), 1500);
    EXPECT_EQ(DWord(d, kFlags + 4 * 92), 0x00400020u);
    EXPECT_EQ(DWord(d, kFlags + 4 * 109), 0x00002020u);
}

TEST(UnitData, ChoGallsLumberCostFollowsTheMapSizeWhateverTheRecordHolds) {
    struct TCase {
        int W;
        uint8_t lumber;
    };
    for (TCase c : {TCase{32, 5}, TCase{64, 5}, TCase{96, 5}, TCase{128, 100}}) {
        TWriterRun w(c.W);
        w.settings.UnitLumberCost[34] = 77;
        // This must run after the record is changed and before the file is written: it puts the
        // cost for the map's width into the settings themselves, which the second check below
        // confirms.
        PrepareRunRecord(w.settings);
        // Cho'gall is settings unit 34 and type 49, because 16 lower types have no settings unit:
        // 34 - 1 + 16 = 49.
        EXPECT_EQ(SectionOf(w, "UDTA")[kLumber + 49], c.lumber) << c.W;
        EXPECT_EQ(w.settings.UnitLumberCost[34], c.lumber) << c.W;
    }
    // Another width keeps the record's value.
    TWriterRun odd(50);
    odd.settings.UnitLumberCost[34] = 77;
    PrepareRunRecord(odd.settings);
    EXPECT_EQ(SectionOf(odd, "UDTA")[kLumber + 49], 77);
    EXPECT_EQ(odd.settings.UnitLumberCost[34], 77);
}

TEST(UnitData, BuildingsHaveNoAttackRangeAndTowersTheirOwnWhateverTheRecordHolds) {
    TWriterRun w(64);
    // No expected constant is 9, so a 9 in the table can only have come from the record.
    for (int u = 1; u <= kUnitTypes; ++u) w.settings.UnitAttackRange[u] = 9;
    w.settings.UnitArmor[76] = 33;  // the first tower's other statistics still come from the record
    const std::vector<uint8_t> d = SectionOf(w, "UDTA");
    for (int t = 0; t <= 57; ++t) {
        // These are the types up to 57 without a settings unit, 17 in all; they must show the
        // game's constants instead of the 9.
        const bool settingsUnit = !(t >= 18 && t <= 25) && !(t >= 34 && t <= 37) && t != 44 &&
                                  !(t >= 46 && t <= 48) && t != 54;
        EXPECT_EQ(d[kAttackRange + std::size_t(t)], settingsUnit ? 9
                                                                 : (t == 18 || t == 19   ? 4
                                                                    : t == 36 || t == 37 ? 1
                                                                                         : 0))
            << t;
    }
    for (int t = 58; t <= 95; ++t) EXPECT_EQ(d[kAttackRange + std::size_t(t)], 0) << t;
    // The end of the range is exclusive, so this compares types 96 to 99, which are settings units
    // 76 to 79.
    EXPECT_EQ(std::vector<uint8_t>(d.begin() + kAttackRange + 96, d.begin() + kAttackRange + 100),
              (std::vector<uint8_t>{6, 6, 7, 7}));
    EXPECT_EQ(d[kArmor + 96], 33);
}

TEST(UnitData, RecordValuesAreWrittenInTheirOwnFormAndHitPointsKeepTheirLow16Bits) {
    TWriterRun w(32);
    w.settings.UnitGoldCost[1] = 60;      // a footman set to 600 gold
    w.settings.UnitHitPoints[1] = 70000;  // above what a word holds
    w.settings.UnitOilCost[79] = 255;     // the orc cannon tower, type 99
    w.settings.UnitVisibleRange[79] = 250;
    const std::vector<uint8_t> d = SectionOf(w, "UDTA");
    EXPECT_EQ(d[kGold + 0], 60);
    // 70000 - 65536 leaves 4464; the value wraps and is not capped at 65535.
    EXPECT_EQ(Word(d, kHitPoints), 70000 & 0xFFFF);
    EXPECT_EQ(d[kOil + 99], 255);
    EXPECT_EQ(DWord(d, kSight + 4 * 99), 250u);
}

TEST(UpgradeData, CostsComeFromTheRecordAndTheRestFromTheGame) {
    TWriterRun w(64);
    // Upgrade numbers drop by one in the file: upgrade 1 is entry 0, and upgrade 52 is the last,
    // entry 51.
    w.settings.UpgradeStepCost[1] = 200;
    w.settings.UpgradeGoldCost[1] = 800;
    w.settings.UpgradeLumberCost[52] = 70000;
    w.settings.UpgradeOilCost[2] = 123;
    const std::vector<uint8_t> d = SectionOf(w, "UGRD");
    ASSERT_EQ(d.size(), 782u);
    EXPECT_EQ(Word(d, 0), 0);
    EXPECT_EQ(d[kStep + 0], 200);
    EXPECT_EQ(Word(d, kUpGold), 800);
    EXPECT_EQ(Word(d, kUpLumber + 2 * 51), 70000 & 0xFFFF);
    EXPECT_EQ(Word(d, kUpOil + 2 * 1), 123);
    EXPECT_EQ(Word(d, kIcon), 117);
    EXPECT_EQ(Word(d, kIcon + 2 * 51), 108);
    EXPECT_EQ(Word(d, kGroup + 2 * 32), 20);
    EXPECT_EQ(DWord(d, kUpFlags), 0x4u);
    EXPECT_EQ(DWord(d, kUpFlags + 4 * 51), 0x80000u);
}

TEST(UnitData, SectionLengthsNeverDependOnTheSettings) {
    TWriterRun w(96);
    for (int u = 1; u <= kUnitTypes; ++u) w.settings.UnitHitPoints[u] = -1;
    for (int g = 1; g <= kUpgrades; ++g) w.settings.UpgradeGoldCost[g] = -1;
    const auto sections = Sections(RunMapFileBytes(*w.run));
    EXPECT_EQ(Find(sections, "UDTA")->length, 5696u);
    // The length field and the bytes are checked separately, because Sections keeps only the bytes
    // that exist when a length runs past the end of the file.
    EXPECT_EQ(Find(sections, "UDTA")->data.size(), 5696u);
    EXPECT_EQ(Find(sections, "UGRD")->length, 782u);
    EXPECT_EQ(Find(sections, "UGRD")->data.size(), 782u);
}

}  // namespace
}  // namespace terrivox
