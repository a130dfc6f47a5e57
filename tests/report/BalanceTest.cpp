#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "generation/RunObserver.h"
#include "mapfile/GameUnits.h"
#include "mapfile/MapReader.h"
#include "pipeline/GenerateMapRoad.h"
#include "preview/TileTerrain.h"
#include "report/Balance.h"
#include "report/TownHallSites.h"
#include "common/RandomRecord.h"
#include "common/RoadMap.h"
#include "generation/CheckRecord.h"

namespace terrivox {
namespace {

// A map drawn as text, one character per cell: '~' water, '.' coast, 'g' buildable ground,
// 'd' dark ground, 'f' forest, 'm' mountains, '#' wall, and the mixed tiles: 's' water against
// coast (the shore), 'c' dark against light coast, 'k' coast against ground, 'D' dark against
// light ground, 'r' mountains against coast, 'F' forest against ground.
TMapModel Drawn(const std::vector<std::string>& rows) {
    TMapModel m;
    m.Height = int(rows.size());
    m.Width = int(rows[0].size());
    for (const std::string& row : rows)
        for (char c : row) {
            switch (c) {
                case '~': m.Tiles.push_back(0x10); break;
                case '.': m.Tiles.push_back(0x30); break;
                case 'g': m.Tiles.push_back(0x50); break;
                case 'd': m.Tiles.push_back(0x60); break;
                case 'f': m.Tiles.push_back(0x70); break;
                case 'm': m.Tiles.push_back(0x80); break;
                case 's': m.Tiles.push_back(0x221); break;
                case 'c': m.Tiles.push_back(0x340); break;
                case 'k': m.Tiles.push_back(0x520); break;
                case 'D': m.Tiles.push_back(0x612); break;
                case 'r': m.Tiles.push_back(0x4D0); break;
                case 'F': m.Tiles.push_back(0x705); break;
                case '#': m.Tiles.push_back(0x90); break;
                default: ADD_FAILURE() << "unknown cell " << c;
            }
        }
    return m;
}

void Start(TMapModel& m, int player, int x, int y) {
    m.Units.push_back(
        {uint16_t(x), uint16_t(y), player % 2 ? kHumanStart : kOrcStart, uint8_t(player - 1), 0});
}
void Mine(TMapModel& m, int x, int y) {
    m.Units.push_back({uint16_t(x), uint16_t(y), kGoldMine, kNeutralOwner, 100});
}
void Farm(TMapModel& m, int x, int y) { m.Units.push_back({uint16_t(x), uint16_t(y), 58, 0, 0}); }

TEST(BalanceTest, MeasuresMineDistanceLandAndLumberOnOneContinent) {
    TMapModel m = Drawn({
        "gggggggggggg",
        "gggggggggggg",
        "gggggggggggf",
        "gggggggggggg",
        "~~~~~~~~~~~~",
    });
    Start(m, 1, 0, 0);
    Start(m, 2, 11, 3);
    Mine(m, 4, 1);  // covers columns 4..6, rows 1..3
    const TBalanceReport r = BalanceReport(m);
    ASSERT_EQ(r.Players.size(), 2u);
    const TPlayerBalance& p1 = r.Players[0];
    EXPECT_EQ(p1.Player, 1);
    EXPECT_EQ(p1.X, 0);
    EXPECT_EQ(p1.NearestMineDistance, 4);
    EXPECT_EQ(p1.NearestMineX, 4);
    EXPECT_EQ(p1.NearestMineY, 1);
    EXPECT_TRUE(p1.NearestMineReachable);
    EXPECT_EQ(p1.ReachableBuildable, 47 - 9);  // not under the mine
    EXPECT_TRUE(p1.LumberReachable);
    EXPECT_EQ(p1.ReachablePlayers, std::vector<int>{2});
    EXPECT_EQ(r.Players[1].NearestMineDistance, 5);
    EXPECT_EQ(r.Players[1].ReachablePlayers, std::vector<int>{1});
    EXPECT_EQ(r.MineDistanceSpread, 1);
    EXPECT_DOUBLE_EQ(r.BuildableRatio, 1.0);
    EXPECT_DOUBLE_EQ(r.WaterShare, 100.0 * 12 / 60);
    EXPECT_DOUBLE_EQ(r.LandShare, 100.0 * 47 / 60);
    EXPECT_DOUBLE_EQ(r.ForestShare, 100.0 / 60);
    EXPECT_DOUBLE_EQ(r.MountainShare, 0.0);
    EXPECT_EQ(r.Verdict,
              "Fair: the nearest-mine distances differ by 1 cell at most, and the least reachable "
              "buildable land is 100% of the most.");
}

// What parts the land and what joins it, drawn in the fifth column (or, for a diagonal step,
// around it) between player 1's land on the left and player 2's with its mine on the right. A
// land unit steps to any of its eight neighbours, between two blocked cells too.
TEST(BalanceTest, WalksOnlyWhereALandUnitCan) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        bool joined;
    } cases[] = {
        {"water", {"ggggg~gggggg", "ggggg~gggggg", "ggggg~gggggg"}, false},
        {"mountains", {"gggggmgggggg", "gggggmgggggg", "gggggmgggggg"}, false},
        {"forest", {"gggggfgggggg", "gggggfgggggg", "gggggfgggggg"}, false},
        {"wall", {"ggggg#gggggg", "ggggg#gggggg", "ggggg#gggggg"}, false},
        {"shore of water against coast", {"gggggsgggggg", "gggggsgggggg", "gggggsgggggg"}, false},
        {"mountains against coast", {"gggggrgggggg", "gggggrgggggg", "gggggrgggggg"}, false},
        {"forest against ground", {"gggggFgggggg", "gggggFgggggg", "gggggFgggggg"}, false},
        {"coast", {"ggggg.gggggg", "ggggg~gggggg", "ggggg~gggggg"}, true},
        {"dark ground", {"ggggg~gggggg", "gggggdgggggg", "ggggg~gggggg"}, true},
        {"dark against light coast", {"ggggg~gggggg", "ggggg~gggggg", "gggggcgggggg"}, true},
        {"coast against ground", {"gggggkgggggg", "ggggg~gggggg", "ggggg~gggggg"}, true},
        {"dark against light ground", {"gggggDgggggg", "ggggg~gggggg", "ggggg~gggggg"}, true},
        {"diagonal past water", {"ggggg~gggggg", "gggggg~ggggg", "ggggg~~ggggg"}, true},
        {"diagonal past forest", {"gggggfgggggg", "ggggggfggggg", "gggggffggggg"}, true},
    };
    for (const auto& c : cases) {
        TMapModel m = Drawn(c.rows);
        Start(m, 1, 0, 0);
        Start(m, 2, 7, 1);
        Mine(m, 9, 0);
        const TBalanceReport r = BalanceReport(m);
        ASSERT_EQ(r.Players.size(), 2u);
        EXPECT_EQ(r.Players[0].ReachablePlayers,
                  c.joined ? std::vector<int>{2} : std::vector<int>{})
            << c.name;
        EXPECT_EQ(r.Players[1].ReachablePlayers,
                  c.joined ? std::vector<int>{1} : std::vector<int>{})
            << c.name;
        EXPECT_EQ(r.Players[0].NearestMineReachable, c.joined) << c.name;
        EXPECT_TRUE(r.Players[1].NearestMineReachable) << c.name;
    }
}

// A start on a pocket of ground ringed by shore tiles: the tiles look like land at a glance, but
// no land unit crosses them, so the start has no gold, nobody to walk to and only its pocket to
// build on.
TEST(BalanceTest, StrandsAStartOnAPocketClosedByShoreTiles) {
    TMapModel m = Drawn({
        "~~~~~~~~~~~~",
        "~sssss~ggggg",
        "~sgggs~ggggg",
        "~sgggs~ggggg",
        "~sssss~ggggg",
        "~~~~~~~ggggg",
    });
    Start(m, 1, 3, 2);
    Start(m, 2, 11, 5);
    Mine(m, 7, 1);
    const TBalanceReport r = BalanceReport(m);
    const TPlayerBalance& p1 = r.Players.at(0);
    EXPECT_EQ(p1.ReachableBuildable, 6);
    EXPECT_FALSE(p1.NearestMineReachable);
    EXPECT_TRUE(p1.ReachablePlayers.empty());
    EXPECT_TRUE(r.Players.at(1).ReachablePlayers.empty());
    EXPECT_EQ(r.Players.at(1).ReachableBuildable, 25 - 9);
    EXPECT_DOUBLE_EQ(r.WaterShare, 100.0 * (72 - 6 - 25) / 72);
    EXPECT_EQ(r.Verdict, "Unfair: the nearest gold mine of player 1 cannot be reached over land.");
    EXPECT_FALSE(r.Score.AllMinesReachable);
}

// Buildings block walking: farms around a mine's open sides wall it off; take one away and the
// mine can be reached again. A worker stands aside and blocks nothing.
TEST(BalanceTest, BuildingsBlockTheWayToAMine) {
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> farms;
        bool worker;
        bool reachable;
    } cases[] = {
        {"walled by farms", {{3, 0}, {3, 2}, {0, 3}, {2, 3}}, false, false},
        {"a gap at the corner", {{3, 0}, {3, 2}, {0, 3}}, false, true},
        {"a worker in the gap", {{3, 0}, {3, 2}, {0, 3}}, true, true},
    };
    for (const auto& c : cases) {
        TMapModel m = Drawn(std::vector<std::string>(6, "gggggggggg"));
        Mine(m, 0, 0);
        for (auto [x, y] : c.farms) Farm(m, x, y);
        if (c.worker) m.Units.push_back({2, 3, 2, 0, 0});
        Start(m, 1, 8, 4);
        const TBalanceReport r = BalanceReport(m);
        EXPECT_EQ(r.Players.at(0).NearestMineReachable, c.reachable) << c.name;
        const int covered = 9 + 4 * int(c.farms.size()) - (c.farms.size() == 4 ? 1 : 0);
        EXPECT_EQ(r.Players.at(0).ReachableBuildable, 60 - covered) << c.name;
    }
}

// A start under its own town hall (as startup town halls stand): its units come out around the
// hall, so it reaches what the land around the hall reaches, and the others reach it.
TEST(BalanceTest, WalksFromAroundTheTownHallThatCoversAStart) {
    TMapModel m = Drawn(std::vector<std::string>(8, "gggggggg~ggggggg"));
    m.Tiles[std::size_t(7) * 16 + 8] = 0x50;  // a land bridge in the last row
    m.Units.push_back({1, 1, 74, 0, 0});      // player 1's town hall over x 1..4, y 1..4
    Start(m, 1, 2, 2);
    Start(m, 2, 14, 6);
    Mine(m, 10, 0);
    const TBalanceReport r = BalanceReport(m);
    const TPlayerBalance& p1 = r.Players.at(0);
    EXPECT_TRUE(p1.TownHall);
    EXPECT_TRUE(p1.NearestMineReachable);
    EXPECT_EQ(p1.ReachablePlayers, std::vector<int>{2});
    EXPECT_EQ(r.Players.at(1).ReachablePlayers, std::vector<int>{1});
    EXPECT_EQ(p1.ReachableBuildable, 8 * 15 + 1 - 16 - 9);
}

TEST(BalanceTest, CallsAStartUnfairWhenItsNearestMineIsOverTheWater) {
    TMapModel m = Drawn({
        "gggg~~gggggg",
        "gggg~~gggggg",
        "gggg~~gggggg",
        "gggg~~ffffff",
    });
    Start(m, 1, 0, 0);
    Start(m, 2, 11, 0);
    Mine(m, 6, 0);
    const TBalanceReport r = BalanceReport(m);
    EXPECT_EQ(r.Players[0].NearestMineDistance, 6);
    EXPECT_FALSE(r.Players[0].NearestMineReachable);
    EXPECT_FALSE(r.Players[0].LumberReachable);
    EXPECT_EQ(r.Players[0].ReachableBuildable, 16);
    EXPECT_TRUE(r.Players[0].ReachablePlayers.empty());
    EXPECT_EQ(r.Players[1].NearestMineDistance, 3);
    EXPECT_TRUE(r.Players[1].LumberReachable);
    EXPECT_EQ(r.Players[1].ReachableBuildable, 18 - 9);
    EXPECT_EQ(r.Verdict, "Unfair: the nearest gold mine of player 1 cannot be reached over land.");
}

// Two mines four cells away, the first listed across the water: the report names the one the
// player can walk to, and does not call the start cut off.
TEST(BalanceTest, PrefersAReachableMineAmongTheEquallyNear) {
    TMapModel m = Drawn({
        "ggg~~gggggggg",
        "ggg~~gggggggg",
        "ggg~~gggggggg",
    });
    Start(m, 1, 6, 0);
    Start(m, 2, 12, 2);
    Mine(m, 0, 0);
    Mine(m, 10, 0);
    const TBalanceReport r = BalanceReport(m);
    EXPECT_EQ(r.Players[0].NearestMineDistance, 4);
    EXPECT_EQ(r.Players[0].NearestMineX, 10);
    EXPECT_TRUE(r.Players[0].NearestMineReachable);
    EXPECT_EQ(r.Verdict.rfind("Unfair: the nearest gold mine", 0), std::string::npos) << r.Verdict;
}

// Each threshold from both sides: a spread of 3 cells is still fair and 4 is not, 6 is still
// somewhat uneven and 7 is not; a land ratio of exactly 75% is fair and of exactly 50% somewhat
// uneven (the mines stand in the water above the land there, so that they cover none of it).
// Unless it names its own rows, a case is drawn on four rows of twenty ground cells.
TEST(BalanceTest, GivesAVerdictForEveryKindOfMap) {
    const std::string ground(20, 'g');
    const std::vector<std::string> waterAbove(3, std::string(15, '~'));
    auto below = [&](const std::string& row) {
        std::vector<std::string> rows = waterAbove;
        rows.push_back(row);
        rows.push_back(row);
        return rows;
    };
    const std::string sea = "ggg" + std::string(14, '~') + "ggg";
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> starts;  // x, y of players 1, 2, ...
        std::vector<std::pair<int, int>> mines;
        const char* verdict;
        bool blank = false;  // every tile the "Black Map" tile 0x0001
        std::vector<std::string> rows = {};
    } cases[] = {
        {"no starts", {}, {{0, 0}}, "Nothing to compare: fewer than two start locations."},
        {"black map",
         {{0, 0}, {19, 0}},
         {{3, 0}, {10, 0}},
         "Nothing to judge: every tile of the map is blank.",
         true},
        {"one start", {{0, 0}}, {{5, 0}}, "Nothing to compare: fewer than two start locations."},
        {"no mines", {{0, 0}, {19, 0}}, {}, "Even but poor: the map has no gold mine."},
        {"even",
         {{0, 0}, {19, 0}},
         {{3, 0}, {14, 0}},
         "Fair: the nearest-mine distances differ by 0 cells at most, and the least reachable "
         "buildable land is 100% of the most."},
        {"spread of 3",
         {{0, 0}, {19, 0}},
         {{3, 0}, {11, 0}},
         "Fair: the nearest-mine distances differ by 3 cells at most, and the least reachable "
         "buildable land is 100% of the most."},
        {"uneven",
         {{0, 0}, {19, 0}},
         {{3, 0}, {10, 0}},
         "Somewhat uneven: the nearest-mine distances differ by 4 cells at most, and the least "
         "reachable buildable land is 100% of the most."},
        {"spread of 6",
         {{0, 0}, {19, 0}},
         {{2, 0}, {9, 0}},
         "Somewhat uneven: the nearest-mine distances differ by 6 cells at most, and the least "
         "reachable "
         "buildable land is 100% of the most."},
        {"spread of 7",
         {{0, 0}, {19, 0}},
         {{1, 0}, {9, 0}},
         "Unfair: the nearest-mine distances differ by 7 cells at most, and the least reachable "
         "buildable land is 100% of the most."},
        {"far apart",
         {{0, 0}, {19, 0}},
         {{2, 0}},
         "Unfair: the nearest-mine distances differ by 13 cells at most, and the least reachable "
         "buildable land is 100% of the most."},
        {"land ratio 75%",
         {{0, 3}, {14, 3}},
         {{1, 0}, {10, 0}},
         "Fair: the nearest-mine distances differ by 1 cell at most, and the least reachable "
         "buildable land is 75% of the most.",
         false,
         below("gggggggg~gggggg")},
        {"land ratio 50%",
         {{0, 3}, {12, 3}},
         {{1, 0}, {9, 0}},
         "Somewhat uneven: the nearest-mine distances differ by 0 cells at most, and the least "
         "reachable "
         "buildable land is 50% of the most.",
         false,
         below("gggggggg~gggg~~")},
        // Even figures, but nobody walks to gold: that is not a fair start.
        {"every start cut off",
         {{0, 0}, {19, 0}},
         {{8, 0}},
         "Every start cut off: no player's nearest gold mine can be reached over land; the "
         "nearest-mine distances differ by 1 cell at most, and the least reachable buildable land "
         "is 100% of the most.",
         false,
         {sea, sea, sea}},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> plain = {ground, ground, ground, ground};
        TMapModel m = Drawn(c.rows.empty() ? plain : c.rows);
        int player = 1;
        for (auto [x, y] : c.starts) Start(m, player++, x, y);
        for (auto [x, y] : c.mines) Mine(m, x, y);
        if (c.blank) std::fill(m.Tiles.begin(), m.Tiles.end(), uint16_t(0x0001));
        EXPECT_EQ(BalanceReport(m).Verdict, c.verdict) << c.name;
    }
}

// A mine in a channel as wide as itself, reached from both shores, which stay apart.
TEST(BalanceTest, JudgesBuildableLandBySize) {
    TMapModel m = Drawn({"gggggggg~~~gg", "gggggggg~~~gg"});
    Start(m, 1, 0, 0);
    Start(m, 2, 12, 0);
    Mine(m, 8, 0);
    const TBalanceReport r = BalanceReport(m);
    EXPECT_EQ(r.Players[0].ReachableBuildable, 16);
    EXPECT_EQ(r.Players[1].ReachableBuildable, 4);
    EXPECT_TRUE(r.Players[0].NearestMineReachable);
    EXPECT_TRUE(r.Players[1].NearestMineReachable);
    EXPECT_TRUE(r.Players[0].ReachablePlayers.empty());
    EXPECT_DOUBLE_EQ(r.BuildableRatio, 0.25);
    EXPECT_EQ(r.Verdict,
              "Unfair: the nearest-mine distances differ by 6 cells at most, and the least "
              "reachable buildable land is 25% of the most.");
}

// 87 of 120 cells is a ratio of 0.725, which the double holds a little below: the printed
// ratio, the JSON and the verdict's percent must still round it the same way. The mines stand
// in the water above, covering no land.
TEST(BalanceTest, PrintsTheSameBuildableFigureEverywhere) {
    const std::string row = std::string(40, 'g') + "~" + std::string(29, 'g');
    const std::string sea(row.size(), '~');
    TMapModel m = Drawn({sea, sea, sea, row, row, row});
    Start(m, 1, 0, 3);
    Start(m, 2, 69, 3);
    Mine(m, 4, 0);
    Mine(m, 62, 0);
    const TBalanceReport r = BalanceReport(m);
    EXPECT_EQ(r.Players[1].ReachableBuildable, 87);
    EXPECT_NE(BalanceText(r).find("buildable land ratio 0.73\n"), std::string::npos)
        << BalanceText(r);
    EXPECT_NE(BalanceJson(r).find("\"buildableRatio\": 0.73,"), std::string::npos)
        << BalanceJson(r);
    EXPECT_EQ(r.Verdict,
              "Somewhat uneven: the nearest-mine distances differ by 1 cell at most, and the least "
              "reachable buildable land is 73% of the most.");
}

TEST(BalanceTest, PrintsTheReportAsTextAndJson) {
    TMapModel m = Drawn({"gggggg~", "gggggg~", "gggggg~", "ffffff~"});
    Start(m, 1, 0, 0);
    Start(m, 3, 5, 0);
    Mine(m, 2, 1);
    const TBalanceReport r = BalanceReport(m, 2);
    EXPECT_EQ(
        BalanceText(r),
        "Balance:\n"
        "  Player 1 at x 0, y 0: nearest gold mine 2 cells away (x 2, y 1), "
        "reachable over land; buildable land reachable: 12 cells; lumber within reach; "
        "reaches player 3 over land; no town-hall site within reach; nearest other start 5 "
        "cells\n"
        "  Player 3 at x 5, y 0: nearest gold mine 1 cell away (x 2, y 1), reachable "
        "over land; buildable land reachable: 12 cells; lumber within reach; reaches player "
        "1 over land; no town-hall site within reach; nearest other start 5 cells\n"
        "Shares: water 14.3%, land 64.3%, forest 21.4%, mountains 0.0%\n"
        "Fairness: nearest-mine spread 1 cell, buildable land ratio 1.00\n"
        "Score: 2 of 2 placed; mines reachable: "
        "yes; town-hall room: no; starts at least 1 cell apart: yes; verdict Fair; mine spread 1; "
        "land ratio 1.00; nearest starts 5 cells (counted up to 1)\n"
        "Verdict: Fair: the "
        "nearest-mine distances differ by 1 cell at most, and the least reachable buildable "
        "land is 100% of the most.\n");
    EXPECT_EQ(
        BalanceJson(r),
        "{\"players\": [{\"player\": 1, \"x\": 0, \"y\": 0, \"nearestMine\": {\"distance\": 2, "
        "\"x\": 2, \"y\": 1, \"reachable\": true}, \"reachableBuildable\": 12, \"lumber\": true, "
        "\"reachablePlayers\": [3], \"townHall\": false, \"townHallSite\": false, "
        "\"nearestStart\": 5}, {\"player\": 3, \"x\": 5, \"y\": 0, \"nearestMine\": "
        "{\"distance\": 1, \"x\": 2, \"y\": 1, \"reachable\": true}, \"reachableBuildable\": 12, "
        "\"lumber\": true, \"reachablePlayers\": [1], \"townHall\": false, \"townHallSite\": "
        "false, \"nearestStart\": 5}], \"shares\": {\"water\": 14.3, \"land\": 64.3, \"forest\": "
        "21.4, \"mountains\": 0.0}, \"mineDistanceSpread\": 1, \"buildableRatio\": 1.00, "
        "\"smallestStartDistance\": 5, \"playersPresent\": 2, \"playersPlaced\": 2, \"verdict\": "
        "\"Fair: the nearest-mine distances differ by 1 cell at most, and the least reachable "
        "buildable land is 100% of the most.\", \"score\": {\"allPlayersPlaced\": true, "
        "\"allMinesReachable\": true, \"allTownHallSites\": false, \"startsApart\": true, "
        "\"verdictRank\": 2, \"mineDistanceSpread\": 1, \"buildableRatio\": 1.00, "
        "\"startDistance\": 1}}");
    TMapModel lonely = Drawn({"g~"});
    Start(lonely, 1, 0, 0);
    const std::string text = BalanceText(BalanceReport(lonely));
    EXPECT_NE(text.find("no gold mine on the map; buildable land reachable: 1 cell; no lumber "
                        "within reach; meets "
                        "the others only by sea or air"),
              std::string::npos)
        << text;
    EXPECT_NE(BalanceJson(BalanceReport(lonely)).find("\"nearestMine\": null"), std::string::npos);
}

// A town hall needs a 4 by 4 block of light or dark ground, clear of buildings, with at least
// three cells between it and every gold mine, that the player can walk to.
TEST(BalanceTest, FindsATownHallSiteOnlyWhereTheGameAllowsOne) {
    const std::vector<std::string> open4(4, "gggggggggggg");
    const struct {
        const char* name;
        std::vector<std::string> rows;
        std::vector<TMapUnit> units;  // besides player 1's start at x 0, y 0
        bool site;
    } cases[] = {
        {"open ground", open4, {}, true},
        {"dark ground", std::vector<std::string>(4, "dddd"), {}, true},
        {"three cells clear of a mine", open4, {{7, 0, kGoldMine, kNeutralOwner, 100}}, true},
        {"two cells clear of a mine", open4, {{6, 0, kGoldMine, kNeutralOwner, 100}}, false},
        {"only three rows", std::vector<std::string>(3, "gggggggggggg"), {}, false},
        {"coast is walked on, not built on", std::vector<std::string>(4, "gg.ggg"), {}, false},
        {"only across the water", std::vector<std::string>(4, "ggg~gggggggg"), {}, false},
        {"a farm in the way", std::vector<std::string>(4, "gggg"), {{1, 1, 58, 0, 0}}, false},
        {"a worker does not count", std::vector<std::string>(4, "gggg"), {{1, 1, 2, 0, 0}}, true},
    };
    for (const auto& c : cases) {
        TMapModel m = Drawn(c.rows);
        Start(m, 1, 0, 0);
        m.Units.insert(m.Units.end(), c.units.begin(), c.units.end());
        const TBalanceReport r = BalanceReport(m);
        ASSERT_EQ(r.Players.size(), 1u) << c.name;
        EXPECT_EQ(r.Players[0].TownHallSite, c.site) << c.name;
        EXPECT_FALSE(r.Players[0].TownHall) << c.name;
        EXPECT_EQ(r.Score.AllTownHalls, c.site) << c.name;
    }
    EXPECT_EQ(GameUnitName(74), "Town Hall");
    EXPECT_EQ(GameUnitName(91), "Fortress");

    // A player who already owns a town hall needs no site; another player's hall is not his.
    TMapModel m = Drawn(std::vector<std::string>(3, "gggggggggggg"));
    Start(m, 1, 0, 0);
    Start(m, 2, 11, 0);
    m.Units.push_back({4, 0, 75, 0, 0});  // Great Hall of player 1
    const TBalanceReport r = BalanceReport(m);
    EXPECT_TRUE(r.Players[0].TownHall);
    EXPECT_FALSE(r.Players[1].TownHall);
    EXPECT_FALSE(r.Score.AllTownHalls);
}

// The game's distance between a town hall's footprint and a mine's: the gaps plus one, squared,
// summed, integer square root; 3 or less is refused. Each case puts the hall's corner at
// (10, 10) on open ground and the mine beside it: straight, three clear cells are enough and two
// are not; diagonally, two clear cells each way are enough, which a square box around the mine
// would refuse.
TEST(BalanceTest, KeepsTownHallsAsFarFromMinesAsTheGameDoes) {
    const struct {
        const char* name;
        int mineX, mineY;
        int distance;
        bool site;
    } cases[] = {
        {"three clear to the right", 17, 10, 4, true},
        {"two clear to the right", 16, 10, 3, false},
        {"three clear to the left", 4, 10, 4, true},
        {"two clear to the left", 5, 10, 3, false},
        {"three clear below", 10, 17, 4, true},
        {"two clear above", 10, 5, 3, false},
        {"two by two clear below right", 16, 16, 4, true},
        {"two by two clear above left", 5, 5, 4, true},
        {"two by two clear above right", 16, 5, 4, true},
        {"two across, one down", 16, 15, 3, false},
        {"one across, two up", 15, 5, 3, false},
        {"three across, one down", 17, 15, 4, true},
        {"touching", 14, 10, 1, false},
        {"overlapping rows, far", 30, 11, 17, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TownHallMineDistance(10, 10, c.mineX, c.mineY), c.distance) << c.name;
        TMapModel m = Drawn(std::vector<std::string>(40, std::string(40, 'g')));
        Mine(m, c.mineX, c.mineY);
        EXPECT_EQ(TownHallSites(m).Test(10, 10), c.site) << c.name;
    }
}

TEST(BalanceTest, MeasuresTheNearestOtherStartAndCountsPresentPlayersFromTheSlots) {
    TMapModel m = Drawn({std::string(64, 'g'), std::string(64, 'g'), std::string(64, 'g')});
    m.Owner.fill(3);  // "None"
    m.Owner[0] = 5;
    m.Owner[1] = 4;
    m.Owner[2] = 4;
    Start(m, 1, 0, 0);
    Start(m, 2, 30, 2);
    Start(m, 3, 63, 0);
    TBalanceReport r = BalanceReport(m);
    EXPECT_EQ(r.Players[0].NearestStartDistance, 30);
    EXPECT_EQ(r.Players[1].NearestStartDistance, 30);
    EXPECT_EQ(r.Players[2].NearestStartDistance, 33);
    EXPECT_EQ(r.SmallestStartDistance, 30);
    // Beyond a quarter of the width (16 cells) a start is far enough.
    EXPECT_EQ(r.Score.StartDistance, 16);
    EXPECT_EQ(r.PlayersPresent, 3);
    EXPECT_EQ(r.PlayersPlaced, 3);
    EXPECT_TRUE(r.Score.AllPlaced);
    // The maker of the map may know better: it was made for four.
    r = BalanceReport(m, 4);
    EXPECT_EQ(r.PlayersPresent, 4);
    EXPECT_FALSE(r.Score.AllPlaced);
}

// Each row: the first score is the fairer because of the part named, although every later part
// favours the second.
TEST(BalanceTest, RanksScoresPartByPartInTheirOrder) {
    const struct {
        const char* part;
        TBalanceScore fairer, other;
    } cases[] = {
        {"players placed",
         {true, false, false, false, 0, 9, 0, 0},
         {false, true, true, true, 2, 0, 100, 16}},
        {"mines reachable",
         {true, true, false, false, 0, 9, 0, 0},
         {true, false, true, true, 2, 0, 100, 16}},
        {"town halls",
         {true, true, true, false, 0, 9, 0, 0},
         {true, true, false, true, 2, 0, 100, 16}},
        {"starts apart",
         {true, true, true, true, 0, 9, 0, 0},
         {true, true, true, false, 2, 0, 100, 16}},
        {"fair verdict",
         {true, true, true, true, 2, 9, 0, 0},
         {true, true, true, true, 1, 0, 100, 16}},
        {"uneven verdict",
         {true, true, true, true, 1, 9, 0, 0},
         {true, true, true, true, 0, 0, 100, 16}},
        {"mine spread",
         {true, true, true, true, 2, 1, 0, 0},
         {true, true, true, true, 2, 2, 100, 16}},
        {"land ratio",
         {true, true, true, true, 2, 2, 81, 0},
         {true, true, true, true, 2, 2, 80, 16}},
        {"start distance",
         {true, true, true, true, 2, 2, 80, 11},
         {true, true, true, true, 2, 2, 80, 10}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(FairerThan(c.fairer, c.other)) << c.part;
        EXPECT_FALSE(FairerThan(c.other, c.fairer)) << c.part;
        EXPECT_FALSE(FairerThan(c.fairer, c.fairer)) << c.part;
        EXPECT_TRUE(c.fairer == c.fairer) << c.part;
        EXPECT_FALSE(c.fairer == c.other) << c.part;
    }
}

// The score's own parts from a report: starts at least an eighth of the width apart (8 cells on
// a 64-wide map, from both sides), and the verdict's rank.
TEST(BalanceTest, ScoresStartsApartAndTheVerdict) {
    const struct {
        int secondX;
        std::vector<std::pair<int, int>> mines;
        bool apart;
        int rank;
    } cases[] = {
        {8, {}, true, 0},  // no gold mine: "Even but poor"
        {7, {}, false, 0},
        {40, {{30, 0}}, true, 0},          // spread 22: "Unfair"
        {40, {{4, 0}, {30, 0}}, true, 1},  // spread 4: "Somewhat uneven"
        {40, {{4, 0}, {36, 0}}, true, 2},  // spread 2: "Fair"
    };
    for (const auto& c : cases) {
        TMapModel m = Drawn(std::vector<std::string>(4, std::string(64, 'g')));
        Start(m, 1, 0, 0);
        Start(m, 2, c.secondX, 0);
        for (auto [x, y] : c.mines) Mine(m, x, y);
        const TBalanceReport r = BalanceReport(m);
        EXPECT_EQ(r.StartDistanceMinimum, 8);
        EXPECT_EQ(r.Score.StartsApart, c.apart) << c.secondX << " " << r.Verdict;
        EXPECT_EQ(r.Score.VerdictRank, c.rank) << r.Verdict;
    }
}

// The game's ground, tile family by tile family: where a land unit stands, where it builds.
TEST(BalanceTest, JudgesEveryTileByTheGamesRules) {
    const struct {
        uint16_t first, last;  // every tile number in between
        TGround ground;
        bool buildable;
    } cases[] = {
        {0x0010, 0x002F, TGround::Water, false},     {0x0030, 0x004F, TGround::Land, false},
        {0x0050, 0x006F, TGround::Land, true},       {0x0070, 0x007F, TGround::Forest, false},
        {0x0080, 0x008F, TGround::Mountains, false}, {0x0090, 0x00CF, TGround::Wall, false},
        {0x0000, 0x000F, TGround::Blank, false},     {0x00D0, 0x00FF, TGround::Blank, false},
        {0x0100, 0x02FF, TGround::Water, false},     {0x0300, 0x03FF, TGround::Land, false},
        {0x0400, 0x04FF, TGround::Mountains, false}, {0x0500, 0x05FF, TGround::Land, false},
        {0x0600, 0x06FF, TGround::Land, true},       {0x0700, 0x07FF, TGround::Forest, false},
        {0x0800, 0x0BFF, TGround::Wall, false},      {0x0C00, 0xFFFF, TGround::Blank, false},
    };
    for (const auto& c : cases)
        for (uint32_t t = c.first; t <= c.last; ++t) {
            const TGroundKind g = GroundKind(uint16_t(t));
            ASSERT_EQ(g.Ground, c.ground) << std::hex << t;
            ASSERT_EQ(g.Buildable, c.buildable) << std::hex << t;
        }
}

// Where a map has movement words, they decide where land units walk and build: the
// generator's shallow water (water tiles a land unit wades, 0x11), secret mountain passes
// (0x11 on mountains), impassable land (ground with a ship's word, 0x40) and reversed land and
// water live only there. The
// tiles are those of the water case of WalksOnlyWhereALandUnitCan, or all ground.
TEST(BalanceTest, FollowsTheMovementWordsWhereTheMapHasThem) {
    const struct {
        const char* name;
        char divider;   // the fifth column's tiles
        uint16_t word;  // the fifth column's movement words
        bool joined;
        int buildable;  // player 1's
    } cases[] = {
        {"shallow water", '~', 0x11, true, 36 - 3 - 9},
        {"a secret pass", 'm', 0x11, true, 36 - 3 - 9},
        {"water as the tiles say", '~', 0x40, false, 15},
        {"impassable land", 'g', 0x40, false, 15},
        {"ground that cannot be built on", 'g', 0x11, true, 36 - 3 - 9},
        {"a blocked shore", 's', 0x82, false, 15},
    };
    for (const auto& c : cases) {
        const std::string row = std::string("ggggg") + c.divider + "gggggg";
        TMapModel m = Drawn({row, row, row});
        m.Movement.assign(m.Tiles.size(), 0);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 12; ++x)
                m.Movement[std::size_t(y) * 12 + x] = x == 5 ? c.word : 0x01;
        Start(m, 1, 0, 0);
        Start(m, 2, 7, 1);
        Mine(m, 9, 0);
        const TBalanceReport r = BalanceReport(m);
        EXPECT_EQ(r.Players.at(0).ReachablePlayers.size(), c.joined ? 1u : 0u) << c.name;
        EXPECT_EQ(r.Players.at(0).NearestMineReachable, c.joined) << c.name;
        EXPECT_EQ(r.Players.at(0).ReachableBuildable, c.buildable) << c.name;
    }
}

// Without those switches (and without reversed land and water, which swaps the words of water
// and ground) a made map's movement words say, cell for cell, what its tiles
// say (land: bit 0x01 set and 0x80 clear; buildable: 0x10 clear too), so a map file that has
// no movement section is judged by its tiles alone and loses nothing.
TEST(BalanceTest, TileRulesAgreeWithTheMovementWordsOfMadeMaps) {
    std::mt19937 pick(419);
    int maps = 0;
    for (int k = 0; k < 12; ++k) {
        TMapSettings record = testkit::RandomRecord(pick);
        record.EnableShallowWater = 0;
        record.EnableSecretMountainPasses = 0;
        record.EnableImpassibleLand = 0;
        record.ReverseLandAndWaterProperties = 0;
        const std::optional<TRoadResult> made = testkit::RoadMapOf(record, pick());
        if (!made) continue;
        const TRoadResult& road = *made;
        ++maps;
        const TMapModel& map = road.Map;
        ASSERT_EQ(map.Movement.size(), map.Tiles.size());
        int differing = 0;
        for (std::size_t i = 0; i < map.Tiles.size(); ++i) {
            const TGroundKind g = GroundKind(map.Tiles[i]);
            differing += (g.Ground == TGround::Land) != WalkableWord(map.Movement[i]) ||
                         g.Buildable != BuildableWord(map.Movement[i]);
        }
        EXPECT_EQ(differing, 0) << "made map " << k;
        TMapModel tilesOnly = map;
        tilesOnly.Movement.clear();
        EXPECT_EQ(BalanceText(BalanceReport(tilesOnly)), BalanceText(BalanceReport(map)))
            << "made map " << k;
    }
    EXPECT_GT(maps, 6);
}

// The whole report of two real maps. On the four islands (counted by hand from the tiles) each
// island's mine stands inside a ring of forest: nobody walks to anybody, and no mine is reached
// without chopping, so the verdict may not call it fair.
TEST(BalanceTest, ReportsOnTheRealMaps) {
    const auto maps = std::filesystem::path(TERRIVOX_SHARED_DIR) / "maps";
    if (!std::filesystem::is_directory(maps)) GTEST_SKIP() << "no shared maps";
    EXPECT_EQ(BalanceText(BalanceReport(ReadMapFile((maps / "4criss_cross.pud").string()))),
              "Balance:\n"
              "  Player 1 at x 12, y 13: nearest gold mine 5 cells away (x 6, y 6), "
              "reachable over land; buildable land reachable: 7939 cells; lumber within reach; "
              "reaches players 2, 3, 4 over land; a town-hall site within reach; nearest other "
              "start 101 cells\n"
              "  Player 2 at x 114, y 12: nearest gold mine 4 cells away (x 118, "
              "y 6), reachable over land; buildable land reachable: 7939 cells; lumber within "
              "reach; reaches players 1, 3, 4 over land; a town-hall site within reach; nearest "
              "other start 102 cells\n"
              "  Player 3 at x 12, y 114: nearest gold mine 5 cells away "
              "(x 6, y 119), reachable over land; buildable land reachable: 7939 cells; lumber "
              "within reach; reaches players 1, 2, 4 over land; a town-hall site within reach; "
              "nearest other start 101 cells\n"
              "  Player 4 at x 113, y 115: nearest gold mine 5 "
              "cells away (x 118, y 119), reachable over land; buildable land reachable: 7939 "
              "cells; lumber within reach; reaches players 1, 2, 3 over land; a town-hall site "
              "within reach; nearest other start 101 cells\n"
              "Shares: water 0.0%, land 49.7%, forest 50.3%, mountains 0.0%\n"
              "Fairness: nearest-mine spread 1 cell, buildable land ratio 1.00\n"
              "Score: 4 of 4 placed; mines reachable: yes; town-hall room: yes; "
              "starts at least 16 cells apart: yes; verdict Fair; mine spread 1; land ratio 1.00; "
              "nearest "
              "starts 101 cells (counted up to 32)\n"
              "Verdict: Fair: the nearest-mine distances "
              "differ by 1 cell at most, and the least reachable buildable land is 100% of the "
              "most.\n");
    EXPECT_EQ(
        BalanceText(BalanceReport(ReadMapFile((maps / "44-isl.pud").string()))),
        "Balance:\n"
        "  Player 1 at x 27, y 25: nearest gold mine 10 cells away (x 32, y 35), "
        "not reachable over land; buildable land reachable: 346 cells; lumber within reach; "
        "meets the others only by sea or air; a town-hall site within reach; nearest other "
        "start 47 cells\n"
        "  Player 2 at x 74, y 30: nearest gold mine 12 cells away (x 77, y "
        "16), not reachable over land; buildable land reachable: 212 cells; lumber within "
        "reach; meets the others only by sea or air; a town-hall site within reach; nearest "
        "other start 47 cells\n"
        "  Player 3 at x 46, y 98: nearest gold mine 20 cells away (x "
        "24, y 97), not reachable over land; buildable land reachable: 357 cells; lumber "
        "within reach; meets the others only by sea or air; a town-hall site within reach; "
        "nearest other start 63 cells\n"
        "  Player 4 at x 109, y 96: nearest gold mine 17 "
        "cells away (x 110, y 77), not reachable over land; buildable land reachable: 341 "
        "cells; lumber within reach; meets the others only by sea or air; a town-hall site "
        "within reach; nearest other start 63 cells\n"
        "Shares: water 67.3%, land 20.6%, forest 11.1%, mountains 1.0%\n"
        "Fairness: nearest-mine spread 10 cells, buildable land ratio 0.59\n"
        "Score: 4 of 4 placed; mines reachable: no; town-hall room: yes; "
        "starts at least 16 cells apart: yes; verdict Every start cut off; mine spread 10; land "
        "ratio 0.59; nearest starts 47 cells (counted up to 32)\n"
        "Verdict: Every start cut "
        "off: no player's nearest gold mine can be reached over land; the nearest-mine "
        "distances differ by 10 cells at most, and the least reachable buildable land is "
        "59% of the most.\n");
}

}  // namespace
}  // namespace terrivox
