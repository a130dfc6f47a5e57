/*
 * Checks the list of unit statistics against the field table, which describes the same record
 * independently. The first test compares names and marker positions; the second writes through
 * each entry and reads back through the table.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "settings/FieldTable.h"
#include "settings/UnitStatistics.h"

namespace terrivox {
namespace {

// The list is the only place that names the statistics, so it must name every per-unit array
// of the record: the eleven statistics and their markers, and the side letters besides.
TEST(UnitStatistics, NameEveryPerUnitArrayOfTheRecordOnce) {
    std::set<std::string> listed{"UnitRace"};
    for (const TUnitStatistic& stat : kUnitStatistics) {
        const std::string marker = "Random" + std::string(stat.Field);
        ASSERT_NE(FindSettingsField(stat.Field), nullptr) << stat.Field;
        ASSERT_NE(FindSettingsField(marker), nullptr) << marker;
        const TMapSettings s = ZeroSettings();
        // The marker is a member pointer and the table stores byte offsets, so the pointer is
        // applied to a record and turned into its distance from the start.
        const auto markerOffset = std::size_t(reinterpret_cast<const char*>(&(s.*stat.Marker)) -
                                              reinterpret_cast<const char*>(&s));
        EXPECT_EQ(FindSettingsField(marker)->Offset, markerOffset) << stat.Caption << "'s marker";
        EXPECT_TRUE(listed.insert(stat.Field).second) << stat.Field << " listed twice";
        EXPECT_TRUE(listed.insert(marker).second) << marker << " listed twice";
    }
    // Comparing whole sets works both ways: a per-unit array absent from the list fails, and so
    // does a listed one of another length.
    std::set<std::string> perUnit;
    for (const TSettingsField& f : SettingsFields())
        if (f.Count == kUnitTypes) perUnit.insert(f.Name);
    EXPECT_EQ(listed, perUnit);
}

TEST(UnitStatistics, ReachTheirOwnArrayAndKeepTheLowByteOfAByteStatistic) {
    for (const TUnitStatistic& stat : kUnitStatistics) {
        TMapSettings s = ZeroSettings();
        // 0x1234 needs two bytes, so a one-byte statistic keeps 0x34. Unit 39 must stay 0, which
        // would expose an index off by one.
        stat.Set(s, 40, 0x1234);
        const TFieldRef ref{FindSettingsField(stat.Field), 40};
        const long long expected = ElementSize(*ref.Field) == 1 ? 0x34 : 0x1234;
        EXPECT_EQ(GetFieldNumber(s, ref), expected) << stat.Caption;
        EXPECT_EQ(stat.Get(s, 40), expected) << stat.Caption;
        EXPECT_EQ(stat.Get(s, 39), 0) << stat.Caption;
    }
}

}  // namespace
}  // namespace terrivox
