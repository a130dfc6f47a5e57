/*
 * Checks which startup units a player receives, in what order, and what is paid back for units
 * that find no room. Starts are set by hand, so no search for them takes part. On open land the
 * records are compared with a list built from the placement table itself. The refund tests use
 * terrain where nothing owed can stand and read the player's gold, lumber and oil instead.
 */
#include <gtest/gtest.h>

#include "PlacementFixture.h"
#include "common/RowName.h"
#include "placement/StartLocations.h"
#include "placement/StartupUnits.h"

namespace terrivox::testkit {
namespace {

class StartupUnits : public PlacementTest {
protected:
    // Has to come before placement, which looks for room around this point. The index counts
    // players from 1, whereas the records use k - 1 as owner.
    void StartAt(int k, int r, int q) { run->StartLocations[k] = {uint8_t(r), uint8_t(q)}; }

    // Every unit of a table a player of `level` receives, in placing order.
    static std::vector<int> Expected(std::span<const TStartupUnit> table, int level, bool orc) {
        // Levels add up, so level 2 also includes level 1. Going through the table once per level
        // makes the table's own order count only within a level.
        std::vector<int> types;
        for (int l = 1; l <= level; ++l)
            for (const TStartupUnit& e : table)
                if (e.level == l)
                    for (int n = 0; n < e.count; ++n)
                        types.push_back(orc ? e.orcType : e.humanType);
        return types;
    }

    // Keeps the order of the unit list, so a comparison with Expected checks the order of
    // placement too.
    std::vector<int> TypesOf(int owner) const {
        std::vector<int> types;
        for (const auto& u : RecordsOfOwner(owner)) types.push_back(u.type);
        return types;
    }
};

TEST_F(StartupUnits, TheLandTableHoldsTwentySevenUnitsAndTheIslandTableTwentySix) {
    EXPECT_EQ(Expected(LandStartupUnits(), 10, false).size(), 27u);
    EXPECT_EQ(Expected(IslandStartupUnits(), 10, false).size(), 26u);
    // Level 2 alternates worker and farm.
    const std::vector<int> level2 = {74, 2, 58, 2, 58};
    // Entries with a count of 2 would give 2, 2, 58, 58 instead, so the alternation depends on
    // separate entries in the table.
    EXPECT_EQ(Expected(LandStartupUnits(), 2, false), level2);
}

// The count is written out and not taken from the table, so a changed table cannot alter both
// sides of the comparison unnoticed.
struct TLevelCase {
    const char* name;
    int level, race;
    size_t count;
};

class StartupLevel : public StartupUnits, public testing::WithParamInterface<TLevelCase> {};

TEST_P(StartupLevel, GivesTheLandUnitsUpToItAndAlwaysTheHallFirst) {
    const TLevelCase& c = GetParam();
    settings.MapSize = 64;
    Fill(kBuildableLand);
    SetPlayers(1, c.level, c.race);
    StartAt(1, 32, 32);
    ASSERT_TRUE(PlaceStartupUnits(*run));
    const auto types = TypesOf(0);
    EXPECT_EQ(types.size(), c.count);
    EXPECT_EQ(types, Expected(LandStartupUnits(), c.level, c.race == 1));
    EXPECT_EQ(types.front(), c.race ? 75 : 74);
}

// Level 10 receives every land unit, level 1 only its hall.
INSTANTIATE_TEST_SUITE_P(Levels, StartupLevel,
                         testing::Values(TLevelCase{"TenHuman", 10, 0, 27},
                                         TLevelCase{"TenOrc", 10, 1, 27},
                                         TLevelCase{"OneHuman", 1, 0, 1},
                                         TLevelCase{"OneOrc", 1, 1, 1},
                                         TLevelCase{"FourHuman", 4, 0, 11}),
                         RowName);

TEST_F(StartupUnits, UnitsArePlacedLevelFirstAcrossPlayers) {
    settings.MapSize = 64;
    Fill(kBuildableLand);
    SetPlayers(2, 2);
    // Player 2 is owed only a hall. Its record still comes before player 1's workers and farms,
    // because level 1 is finished for both players before level 2 begins.
    run->Players.GenDiff[2] = 1;
    StartAt(1, 15, 15);
    StartAt(2, 45, 45);
    PlaceStartupUnits(*run);
    std::vector<std::pair<int, int>> order;
    for (const auto& u : Records()) order.emplace_back(u.owner, u.type);
    const std::vector<std::pair<int, int>> expected = {{0, 74}, {1, 74}, {0, 2},
                                                       {0, 58}, {0, 2},  {0, 58}};
    EXPECT_EQ(order, expected);
}

TEST_F(StartupUnits, AbsentPlayersGetNothing) {
    settings.MapSize = 64;
    Fill(kBuildableLand);
    // SetPlayers writes the level for all eight players, present or not, so player 3 is already at
    // level 10 when its controller is switched on below.
    SetPlayers(1, 10);
    run->Players.GenController[3] = ControllerComputer;
    run->Players.GenController[1] = ControllerNone;
    StartAt(3, 30, 30);
    PlaceStartupUnits(*run);
    EXPECT_TRUE(RecordsOfOwner(0).empty());
    EXPECT_EQ(RecordsOfOwner(2).size(), 27u);
}

// The town hall (settings unit 58) cannot go down on open water.
class Compensation : public StartupUnits {
protected:
    void SetUp() override {
        // The base call replaces the settings and the run, so players, start and costs must be set
        // after it.
        StartupUnits::SetUp();
        SetPlayers(1, 1);
        StartAt(1, 16, 16);
        // Costs are indexed by settings unit, not by the game type in a record: the halls are
        // types 74 and 75 there, but units 58 and 59 here.
        settings.UnitGoldCost[58] = 120;
        settings.UnitLumberCost[58] = 80;
        settings.UnitOilCost[58] = 3;
        settings.UnitGoldCost[59] = 40;  // the Great Hall
        settings.UnitLumberCost[59] = 20;
        settings.UnitOilCost[59] = 0;
    }
};

TEST_F(Compensation, AddsTenTimesTheUnplacedUnitsCostsOnlyWhenTheSwitchIsOn) {
    struct Case {
        bool on;
        int race;
        int32_t gold, lumber, oil;
        int32_t expectGold, expectLumber, expectOil;
    };
    // A human hall adds 10 × 120 gold, so 1000 becomes 2200, and 10 × 80 lumber turns 500 into
    // 1300. With the switch on, sums above 65000 are cut to it; with it off, even 80000 stays.
    const Case cases[] = {
        {true, 0, 1000, 500, 0, 2200, 1300, 30},
        {true, 1, 1000, 500, 7, 1400, 700, 7},
        {false, 0, 1000, 500, 0, 1000, 500, 0},
        {true, 0, 64000, 70000, 80000, 65000, 65000, 65000},
        {false, 0, 64000, 70000, 80000, 64000, 70000, 80000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "switch " << c.on << " race " << c.race << " gold " << c.gold);
        settings.UnitListLength = 0;
        run->Players.GenRace[1] = static_cast<uint8_t>(c.race);
        run->Options.Compensate = c.on;
        settings.StartGold[1] = c.gold;
        settings.StartLumber[1] = c.lumber;
        settings.StartOil[1] = c.oil;
        settings.Compensate = !c.on;  // the record byte is not the switch
        PlaceStartupUnits(*run);
        // An empty list confirms that the hall was refused, without which no refund would be due.
        EXPECT_EQ(settings.UnitListLength, 0);
        EXPECT_EQ(settings.StartGold[1], c.expectGold);
        EXPECT_EQ(settings.StartLumber[1], c.expectLumber);
        EXPECT_EQ(settings.StartOil[1], c.expectOil);
    }
}

TEST_F(Compensation, TheSwitchAlsoCapsPlayersWithNothingOwed) {
    run->Options.Compensate = true;
    settings.StartGold[5] = 90000;  // absent player
    settings.StartOil[5] = 100;
    PlaceStartupUnits(*run);
    EXPECT_EQ(settings.StartGold[5], 65000);
    EXPECT_EQ(settings.StartOil[5], 100);
}

TEST_F(Compensation, AnUnplacedShipIsPaidBackAtItsOwnSettingsCosts) {
    // Destroyers are game types 30 and 31, settings units 23 and 24.
    settings.UnitGoldCost[23] = 70;
    settings.UnitLumberCost[23] = 35;
    settings.UnitOilCost[23] = 70;
    settings.UnitGoldCost[24] = 90;
    run->Options.Compensate = true;
    Fill(0x80);  // no water for the ship
    for (const int race : {0, 1}) {
        SCOPED_TRACE(race);
        run->Players.GenRace[1] = static_cast<uint8_t>(race);
        // Starting from zero leaves just the refund in the totals, and keeps the first race's
        // refund out of the second's.
        settings.StartGold[1] = settings.StartLumber[1] = settings.StartOil[1] = 0;
        PlaceIslandStartupUnits(*run);
        // One destroyer is owed at level 1, so the refund is 10 × 70 or 10 × 90. The hall costs
        // from SetUp do not show up, and the orc ship has no lumber or oil cost set.
        EXPECT_EQ(settings.StartGold[1], race ? 900 : 700);
        EXPECT_EQ(settings.StartLumber[1], race ? 0 : 350);
        EXPECT_EQ(settings.StartOil[1], race ? 0 : 700);
    }
}

TEST_F(Compensation, LandSumsWrapAtSixteenBitsWhileIslandSumsDoNot) {
    // At this cost each unplaced unit is worth 2550 gold, enough for either full table to pass
    // 65535.
    for (int u = 1; u <= kUnitTypes; ++u) settings.UnitGoldCost[u] = 255;
    run->Options.Compensate = true;
    SetPlayers(1, 10);
    StartAt(1, 16, 16);
    Fill(0x80);  // mountains: neither ships nor land units find room

    settings.StartGold[1] = 0;
    PlaceStartupUnits(*run);
    // The wrap comes before the cap, so the sum that reaches the cap is already small and 65000
    // plays no part.
    EXPECT_EQ(settings.StartGold[1], (27 * 2550) % 65536);  // 68850 wraps to 3314

    settings.StartGold[1] = 0;
    PlaceIslandStartupUnits(*run);
    // The 26 island units make 26 × 2550, which would have left 764 had it wrapped at 65536.
    EXPECT_EQ(settings.StartGold[1], 65000);  // 66300, capped
}

}  // namespace
}  // namespace terrivox::testkit
