#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "report/Balance.h"
#include "mapfile/GameUnits.h"
#include "mapfile/TileKind.h"
#include "mapfile/MapReader.h"
#include "preview/TileTerrain.h"

namespace terrivox {
namespace {

// A map drawn as text, one character per cell: '~' water, '.' coast, 'g' buildable ground,
// 'd' dark ground, 'f' forest, 'm' mountains, 's' a water-coast shore tile, '#' wall.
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
    EXPECT_EQ(p1.ReachableBuildable, 47);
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

// Water, mountains, forest and walls part the land; coast and shore tiles join it, and land
// touching only at a corner still joins (eight neighbours).
TEST(BalanceTest, WalksOnlyOverLand) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        bool joined;
    } cases[] = {
        {"water", {"ggg~ggg", "ggg~ggg"}, false},      {"mountains", {"gggmggg", "gggmggg"}, false},
        {"forest", {"gggfggg", "gggfggg"}, false},     {"wall", {"ggg#ggg", "ggg#ggg"}, false},
        {"coast", {"ggg.ggg", "ggg~ggg"}, true},       {"shore tile", {"ggg~ggg", "gggsggg"}, true},
        {"dark ground", {"gggdggg", "ggg~ggg"}, true}, {"corner", {"gg~gggg", "ggg~ggg"}, true},
    };
    for (const auto& c : cases) {
        TMapModel m = Drawn(c.rows);
        Start(m, 1, 0, 0);
        Start(m, 2, 6, 1);
        Mine(m, 4, 0);
        const TBalanceReport r = BalanceReport(m);
        ASSERT_EQ(r.Players.size(), 2u);
        EXPECT_EQ(r.Players[0].ReachablePlayers.size(), c.joined ? 1u : 0u) << c.name;
        EXPECT_EQ(r.Players[0].NearestMineReachable, c.joined) << c.name;
        EXPECT_TRUE(r.Players[1].NearestMineReachable) << c.name;
    }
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
    EXPECT_EQ(r.Players[1].ReachableBuildable, 18);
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
// uneven. Unless it names its own rows, a case is drawn on three rows of twenty ground cells.
TEST(BalanceTest, GivesAVerdictForEveryKindOfMap) {
    const std::string ground(20, 'g');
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
         {{0, 0}, {14, 0}},
         {{1, 0}, {10, 0}},
         "Fair: the nearest-mine distances differ by 1 cell at most, and the least reachable "
         "buildable land is 75% of the most.",
         false,
         {"gggggggg~gggggg", "gggggggg~gggggg"}},
        {"land ratio 50%",
         {{0, 0}, {12, 0}},
         {{1, 0}, {9, 0}},
         "Somewhat uneven: the nearest-mine distances differ by 0 cells at most, and the least "
         "reachable "
         "buildable land is 50% of the most.",
         false,
         {"gggggggg~gggg", "gggggggg~gggg"}},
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
        const std::vector<std::string> plain = {ground, ground, ground};
        TMapModel m = Drawn(c.rows.empty() ? plain : c.rows);
        int player = 1;
        for (auto [x, y] : c.starts) Start(m, player++, x, y);
        for (auto [x, y] : c.mines) Mine(m, x, y);
        if (c.blank) std::fill(m.Tiles.begin(), m.Tiles.end(), uint16_t(0x0001));
        EXPECT_EQ(BalanceReport(m).Verdict, c.verdict) << c.name;
    }
}

TEST(BalanceTest, JudgesBuildableLandBySize) {
    TMapModel m = Drawn({"gggggggg~gg", "gggggggg~gg"});
    Start(m, 1, 0, 0);
    Start(m, 2, 10, 0);
    Mine(m, 2, 0);
    Mine(m, 8, 0);  // a mine standing on both shores
    const TBalanceReport r = BalanceReport(m);
    EXPECT_EQ(r.Players[0].ReachableBuildable, 16);
    EXPECT_EQ(r.Players[1].ReachableBuildable, 4);
    EXPECT_DOUBLE_EQ(r.BuildableRatio, 0.25);
    EXPECT_EQ(r.Verdict,
              "Unfair: the nearest-mine distances differ by 2 cells at most, and the least "
              "reachable buildable land is 25% of the most.");
}

// 87 of 120 cells is a ratio of 0.725, which the double holds a little below: the printed
// ratio, the JSON and the verdict's percent must still round it the same way.
TEST(BalanceTest, PrintsTheSameBuildableFigureEverywhere) {
    const std::string row = std::string(40, 'g') + "~" + std::string(29, 'g');
    TMapModel m = Drawn({row, row, row});
    Start(m, 1, 0, 0);
    Start(m, 2, 69, 0);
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
    TMapModel m = Drawn({"gggg~", "ffff~"});
    Start(m, 1, 0, 0);
    Start(m, 3, 3, 0);
    Mine(m, 1, 0);
    const TBalanceReport r = BalanceReport(m, 2);
    EXPECT_EQ(BalanceText(r),
              "Balance:\n"
              "  Player 1 at x 0, y 0: nearest gold mine 1 cell away (x 1, y 0), reachable over "
              "land; buildable land "
              "reachable: 4 cells; lumber within reach; reaches player 3 over land; no town-hall "
              "site within reach; "
              "nearest other start 3 cells\n"
              "  Player 3 at x 3, y 0: nearest gold mine 0 cells away (x 1, y 0), reachable over "
              "land; buildable land "
              "reachable: 4 cells; lumber within reach; reaches player 1 over land; no town-hall "
              "site within reach; "
              "nearest other start 3 cells\n"
              "Shares: water 20.0%, land 40.0%, forest 40.0%, mountains 0.0%\n"
              "Fairness: nearest-mine spread 1 cell, buildable land ratio 1.00\n"
              "Score: 2 of 2 placed; mines reachable: yes; town-hall room: no; starts 3 cells "
              "apart (counted up "
              "to 1); mine spread 1; land ratio 1.00\n"
              "Verdict: Fair: the nearest-mine distances differ by 1 cell at most, and the least "
              "reachable "
              "buildable land is 100% of the most.\n");
    EXPECT_EQ(
        BalanceJson(r),
        "{\"players\": [{\"player\": 1, \"x\": 0, \"y\": 0, \"nearestMine\": {\"distance\": 1, "
        "\"x\": 1, "
        "\"y\": 0, \"reachable\": true}, \"reachableBuildable\": 4, \"lumber\": true, "
        "\"reachablePlayers\": "
        "[3], \"townHall\": false, \"townHallSite\": false, \"nearestStart\": 3}, {\"player\": 3, "
        "\"x\": 3, "
        "\"y\": 0, \"nearestMine\": {\"distance\": 0, \"x\": 1, \"y\": 0, \"reachable\": true}, "
        "\"reachableBuildable\": 4, \"lumber\": true, \"reachablePlayers\": [1], \"townHall\": "
        "false, "
        "\"townHallSite\": false, \"nearestStart\": 3}], "
        "\"shares\": {\"water\": 20.0, \"land\": 40.0, \"forest\": 40.0, \"mountains\": 0.0}, "
        "\"mineDistanceSpread\": 1, \"buildableRatio\": 1.00, \"smallestStartDistance\": 3, "
        "\"playersPresent\": 2, \"playersPlaced\": 2, \"verdict\": \"Fair: the nearest-mine "
        "distances differ by 1 cell at most, and the least reachable buildable land is 100% of the "
        "most.\", "
        "\"score\": {\"allPlayersPlaced\": true, \"allMinesReachable\": true, "
        "\"allTownHallSites\": false, "
        "\"startDistance\": 1, \"mineDistanceSpread\": 1, \"buildableRatio\": 1.00}}");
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
        {"players placed", {true, false, false, 0, 9, 0}, {false, true, true, 16, 0, 100}},
        {"mines reachable", {true, true, false, 0, 9, 0}, {true, false, true, 16, 0, 100}},
        {"town halls", {true, true, true, 0, 9, 0}, {true, true, false, 16, 0, 100}},
        {"start distance", {true, true, true, 11, 9, 0}, {true, true, true, 10, 0, 100}},
        {"mine spread", {true, true, true, 10, 1, 0}, {true, true, true, 10, 2, 100}},
        {"land ratio", {true, true, true, 10, 2, 81}, {true, true, true, 10, 2, 80}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(FairerThan(c.fairer, c.other)) << c.part;
        EXPECT_FALSE(FairerThan(c.other, c.fairer)) << c.part;
        EXPECT_FALSE(FairerThan(c.fairer, c.fairer)) << c.part;
        EXPECT_TRUE(c.fairer == c.fairer) << c.part;
    }
}

// The report walks the same land as the generator's own search on every tile the generator
// writes, so a generated map's report agrees with how it was placed.
TEST(BalanceTest, AgreesWithTheGeneratorsTileKinds) {
    std::vector<uint16_t> tiles;
    for (int t : {1, 3, 5, 7, 8})
        for (int v = 0; v < 10; ++v) tiles.push_back(uint16_t(t * 0x10 + v));
    for (int f : {2, 4, 5, 7})
        for (int p = 0; p <= 13; ++p)
            for (int v = 0; v < 16; ++v) tiles.push_back(uint16_t(f * 0x100 + p * 0x10 + v));
    for (uint16_t t : tiles) {
        TGround expected = TGround::Water;
        switch (TileKind(t).kind) {
            case TKind::Water: expected = TGround::Water; break;
            case TKind::Land: expected = TGround::Land; break;
            case TKind::Forest: expected = TGround::Forest; break;
            case TKind::Mountain: expected = TGround::Mountains; break;
        }
        EXPECT_EQ(GroundKind(t).Ground, expected) << std::hex << t;
    }
    EXPECT_TRUE(GroundKind(0x50).Buildable);
    EXPECT_TRUE(GroundKind(0x612).Buildable);
    EXPECT_FALSE(GroundKind(0x30).Buildable);
    EXPECT_FALSE(GroundKind(0x520).Buildable);
    EXPECT_EQ(GroundKind(0x120).Ground, TGround::Water);  // dark water against water
    EXPECT_EQ(GroundKind(0x340).Ground, TGround::Land);   // dark coast against coast
    EXPECT_EQ(GroundKind(0x905).Ground, TGround::Wall);
    EXPECT_EQ(GroundKind(0x0001).Ground, TGround::Blank);
}

// The whole report of two real maps. On the four islands (counted by hand from the tiles) each
// island's mine stands inside a ring of forest: nobody walks to anybody, and no mine is reached
// without chopping, so the verdict may not call it fair.
TEST(BalanceTest, ReportsOnTheRealMaps) {
    const auto maps = std::filesystem::path(TERRIVOX_SHARED_DIR) / "maps";
    if (!std::filesystem::is_directory(maps)) GTEST_SKIP() << "no shared maps";
    EXPECT_EQ(
        BalanceText(BalanceReport(ReadMapFile((maps / "4criss_cross.pud").string()))),
        "Balance:\n"
        "  Player 1 at x 12, y 13: nearest gold mine 5 cells away (x 6, y 6), reachable over "
        "land; buildable land reachable: 8119 cells; lumber within reach; reaches players 2, "
        "3, 4 over land; a town-hall site within reach; nearest other start 101 cells\n"
        "  Player 2 at x 114, y 12: nearest gold mine 4 cells away (x 118, y 6), reachable "
        "over land; buildable land reachable: 8119 cells; lumber within reach; reaches "
        "players 1, 3, 4 over land; a town-hall site within reach; nearest other start 102 "
        "cells\n"
        "  Player 3 at x 12, y 114: nearest gold mine 5 cells away (x 6, y 119), reachable "
        "over land; buildable land reachable: 8119 cells; lumber within reach; reaches "
        "players 1, 2, 4 over land; a town-hall site within reach; nearest other start 101 "
        "cells\n"
        "  Player 4 at x 113, y 115: nearest gold mine 5 cells away (x 118, y 119), "
        "reachable over land; buildable land reachable: 8119 cells; lumber within reach; "
        "reaches players 1, 2, 3 over land; a town-hall site within reach; nearest other start "
        "101 cells\n"
        "Shares: water 0.0%, land 49.7%, forest 50.3%, mountains 0.0%\n"
        "Fairness: nearest-mine spread 1 cell, buildable land ratio 1.00\n"
        "Score: 4 of 4 placed; mines reachable: yes; town-hall room: yes; starts 101 cells "
        "apart (counted up to 32); mine spread 1; land ratio 1.00\n"
        "Verdict: Fair: the nearest-mine distances differ by 1 cell at most, and the least "
        "reachable buildable land is 100% of the most.\n");
    EXPECT_EQ(BalanceText(BalanceReport(ReadMapFile((maps / "44-isl.pud").string()))),
              "Balance:\n"
              "  Player 1 at x 27, y 25: nearest gold mine 10 cells away (x 32, y 35), not "
              "reachable over land; buildable land reachable: 346 cells; lumber within reach; "
              "meets the others only by sea or air; a town-hall site within reach; nearest other "
              "start 47 cells\n"
              "  Player 2 at x 74, y 30: nearest gold mine 12 cells away (x 77, y 16), not "
              "reachable over land; buildable land reachable: 212 cells; lumber within reach; "
              "meets the others only by sea or air; a town-hall site within reach; nearest other "
              "start 47 cells\n"
              "  Player 3 at x 46, y 98: nearest gold mine 20 cells away (x 24, y 97), not "
              "reachable over land; buildable land reachable: 357 cells; lumber within reach; "
              "meets the others only by sea or air; a town-hall site within reach; nearest other "
              "start 63 cells\n"
              "  Player 4 at x 109, y 96: nearest gold mine 17 cells away (x 110, y 77), not "
              "reachable over land; buildable land reachable: 341 cells; lumber within reach; "
              "meets the others only by sea or air; a town-hall site within reach; nearest other "
              "start 63 cells\n"
              "Shares: water 58.7%, land 29.2%, forest 11.1%, mountains 1.0%\n"
              "Fairness: nearest-mine spread 10 cells, buildable land ratio 0.59\n"
              "Score: 4 of 4 placed; mines reachable: no; town-hall room: yes; starts 47 cells "
              "apart (counted up to 32); mine spread 10; land ratio 0.59\n"
              "Verdict: Every start cut off: no player's nearest gold mine can be reached over "
              "land; the nearest-mine distances differ by 10 cells at most, and the least "
              "reachable buildable land is 59% of the most.\n");
}

}  // namespace
}  // namespace terrivox
