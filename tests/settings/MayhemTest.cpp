/*
 * Checks the preset that sets most of the map settings to random: what it must set, what it must
 * leave alone, and that applying it again changes nothing more. The tests run ApplyMayhemPreset on
 * a prepared record, then inspect it through its members, through the field table or byte by byte.
 * The name prefixes RandomUnit and RandomUpgrade select whole groups of fields, so a new field
 * with such a name is expected to be set by the preset too.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "common/FirstRunRecord.h"
#include "settings/Defaults.h"
#include "settings/FieldTable.h"
#include "settings/Mayhem.h"

namespace terrivox {
namespace {

TMapSettings FirstRun() {
    TMapSettings s = testkit::FirstRunRecord();
    return s;
}

TEST(MayhemPreset, MarksNearlyEverythingRandomWithRawAtFullExtremity) {
    TMapSettings s = FirstRun();
    // Set beforehand, so that the check below can tell a kept strategy from one the preset has
    // written.
    s.AI[1] = AIPassive;
    ApplyMayhemPreset(s);
    EXPECT_EQ(s.MapSize, 0);
    EXPECT_EQ(s.Climate, 4);
    EXPECT_EQ(s.RandomMethod, RawMethod);
    EXPECT_EQ(s.RandomExtremity, 100);
    EXPECT_EQ(s.AI[1], AIPassive) << "player 1 keeps its strategy";
    for (int k = 1; k <= kPlayers; ++k) {
        EXPECT_EQ(s.Race[k], 2);
        if (k > 1) {
            EXPECT_EQ(s.AI[k], AIRandom);
        }
        EXPECT_EQ(s.DiffRandom[k], 1);
        // Tests three markers at once: the combined value is 1 only if all of them are set, and a
        // single 0 makes it 0.
        EXPECT_EQ(s.RandomStartGold[k] & s.RandomStartLumber[k] & s.RandomStartOil[k], 1);
    }
    for (const char* flag : {"RandomLandWater", "RandomBuildableLand", "RandomRivers",
                             "RandomLakes", "RandomForest", "RandomMountains", "ResRanGoldMine",
                             "ResRanOilPat", "RandomResGoldAmt", "RandomResOilAmt"})
        EXPECT_EQ(GetFieldText(s, ParseFieldRef(flag)), "1") << flag;
    for (const TSettingsField& f : SettingsFields()) {
        std::string name = f.Name;
        // rfind with position 0 can match only at the start of the name, so this is a test for a
        // prefix.
        if (name.rfind("RandomUnit", 0) != 0 && name.rfind("RandomUpgrade", 0) != 0) continue;
        for (std::size_t k = 1; k <= f.Count; ++k)
            ASSERT_EQ(GetFieldText(s, {&f, k}), "1") << name << k;
    }
}

TEST(MayhemPreset, LeavesEverythingElseAsItWas) {
    // From a record of 0x5A everywhere, only the preset's own fields may change.
    TMapSettings before;
    // 0x5A is 90, which differs from the values the first test expects of the preset, such as 0,
    // 1, 2, 4 and 100. Writing one of those in the wrong place therefore shows.
    std::memset(&before, 0x5A, sizeof before);
    TMapSettings s = before;
    ApplyMayhemPreset(s);
    std::set<std::string> preset = {"MapSize",
                                    "Climate",
                                    "RandomLandWater",
                                    "Race",
                                    "AI",
                                    "ResRanGoldMine",
                                    "ResRanOilPat",
                                    "RandomResGoldAmt",
                                    "RandomResOilAmt",
                                    "RandomStartGold",
                                    "RandomStartLumber",
                                    "RandomStartOil",
                                    "DiffRandom",
                                    "RandomBuildableLand",
                                    "RandomRivers",
                                    "RandomLakes",
                                    "RandomForest",
                                    "RandomMountains",
                                    "RandomMethod",
                                    "RandomExtremity"};
    // Offsets of the bytes that the preset may change; each byte not in this set must keep its old
    // value, including those that belong to no field.
    std::set<std::size_t> owned;
    for (const TSettingsField& f : SettingsFields()) {
        std::string name = f.Name;
        bool marker = name.rfind("RandomUnit", 0) == 0 || name.rfind("RandomUpgrade", 0) == 0;
        if (!marker && !preset.count(name)) continue;
        // AI elements are one byte wide, so skipping one byte leaves out exactly the first
        // player's entry.
        std::size_t first = f.Offset + (name == "AI" ? 1 : 0);  // AI[1] is kept
        for (std::size_t i = first; i < f.Offset + ElementSize(f) * f.Count; ++i) owned.insert(i);
    }
    const auto* a = reinterpret_cast<const unsigned char*>(&before);
    const auto* b = reinterpret_cast<const unsigned char*>(&s);
    for (std::size_t i = 0; i < kSettingsImageSize; ++i)
        if (!owned.count(i)) {
            ASSERT_EQ(a[i], b[i]) << "byte " << i << " changed";
        }
}

// The preset must not depend on what it finds in the fields it sets, for instance by toggling a
// marker; a second run would then differ from the first.
TEST(MayhemPreset, TwiceLeavesTheSameRecordAsOnce) {
    TMapSettings once = FirstRun();
    ApplyMayhemPreset(once);
    TMapSettings twice = once;
    ApplyMayhemPreset(twice);
    EXPECT_EQ(std::memcmp(&once, &twice, sizeof once), 0);
}

}  // namespace
}  // namespace terrivox
