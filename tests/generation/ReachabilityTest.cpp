/*
 * Checks IsReachable on small maps drawn as text, where the right answer can be read off the
 * picture. A grid is built from rows of characters, codes are written into its separate mark
 * layer, and the search then runs from a start cell towards a target code. The rule under test is
 * that a neighbour in any of eight directions is tested against the target whatever its tile is,
 * but the walk goes on only from land, shore included. Further tests cover the mode names,
 * searches repeated on one run and a map of 128 by 128.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "TileGrid.h"
#include "generation/Reachability.h"

namespace terrivox {
namespace {

using tilegrid::TTileGrid;

constexpr uint8_t kGoldMine = 0x5C;
// As a target this is met by a mark of the same value or by a forest tile, while kGoldMine is met
// by a mark alone.
constexpr uint8_t kForest = 0x70;

struct TMarked {
    int r, q;
    uint8_t code;
};

// Code put on the cells a placed unit covers.
void MarkCells(TTileGrid& g, std::initializer_list<TMarked> marks) {
    // Only the mark layer changes, so a marked cell keeps its tile and still blocks or carries the
    // walk as before.
    for (const TMarked& m : marks) g.run->Mark(m.r, m.q) = m.code;
}

TEST(IsReachable, LandSearchCases) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<TMarked> marks;
        // The start, counted from 1. It may lie off the map: from (0, 0) the neighbour (1, 1) is
        // still tested, while (-50, 200) has no neighbour on the map.
        int r, q;
        uint8_t target;
        bool expected;
    };
    // Diagonal steps decide several cases. In the shore case the walk goes (1,1), (1,2), (2,3),
    // (3,4) and then tests the mark at (3,5). A river one column wide is enough to stop it, since
    // its water cells are tested but not walked on from, so column 4 is never reached.
    const Case cases[] = {
        {"mine on the far side of open land",
         {".....", ".....", ".....", ".....", "....."},
         {{5, 5, kGoldMine}},
         1,
         1,
         kGoldMine,
         true},
        {"mine diagonal to the start",
         {"~~~~~", "~.~~~", "~~.~~", "~~~~~", "~~~~~"},
         {{3, 3, kGoldMine}},
         2,
         2,
         kGoldMine,
         true},
        {"mine on water next to the start is tested",
         {"~~~", "~.~", "~~~"},
         {{1, 2, kGoldMine}},
         2,
         2,
         kGoldMine,
         true},
        {"start enclosed by water, mine beyond",
         {"~~~~~", "~~~~~", "~~.~~", "~~~~~", ".~~~~"},
         {{5, 1, kGoldMine}},
         3,
         3,
         kGoldMine,
         false},
        {"start enclosed by mountains, mine beyond",
         {"^^^..", "^.^..", "^^^..", ".....", "....."},
         {{1, 5, kGoldMine}},
         2,
         2,
         kGoldMine,
         false},
        {"start enclosed by forest, mine beyond",
         {"TTT..", "T.T..", "TTT..", ".....", "....."},
         {{1, 5, kGoldMine}},
         2,
         2,
         kGoldMine,
         false},
        {"mine across a river",
         {"..~..", "..~..", "..~..", "..~..", "..~.."},
         {{3, 5, kGoldMine}},
         3,
         1,
         kGoldMine,
         false},
        {"mine across a wide river",
         {".~~~.", ".~~~.", ".~~~.", ".~~~.", ".~~~."},
         {{3, 5, kGoldMine}},
         3,
         1,
         kGoldMine,
         false},
        {"shore is walked through",
         {".s~~~", "~~s~~", "~~~sb", "~~~~~", "~~~~~"},
         {{3, 5, kGoldMine}},
         1,
         1,
         kGoldMine,
         true},
        {"the start cell itself is never tested",
         {"~~~", "~.~", "~~~"},
         {{2, 2, kGoldMine}},
         2,
         2,
         kGoldMine,
         false},
        {"start on water is still expanded",
         {"~~~", "~~~", "~~."},
         {{3, 3, kGoldMine}},
         2,
         2,
         kGoldMine,
         true},
        {"forest tile counts for the lumber target",
         {".....", ".~~~~", ".~~~~", ".~~~~", "....T"},
         {},
         1,
         5,
         kForest,
         true},
        {"forest beyond water is not found", {"..~", "~~~", "~~f"}, {}, 1, 1, kForest, false},
        {"forest boundary tile next to land", {"..~", ".f~", "~~~"}, {}, 1, 1, kForest, true},
        {"a mark of 0x70 counts for the lumber target",
         {"...", "...", "..."},
         {{3, 3, kForest}},
         1,
         1,
         kForest,
         true},
        {"forest is no gold mine", {"...", "..T", "..."}, {}, 1, 1, kGoldMine, false},
        {"mountain boundary is not walked",
         {".m.", "mmm", "..."},
         {{3, 3, kGoldMine}},
         1,
         1,
         kGoldMine,
         false},
        {"start on the map edge",
         {".~~", "..~", "~.."},
         {{3, 3, kGoldMine}},
         1,
         1,
         kGoldMine,
         true},
        {"start in the far corner",
         {"..~", "~..", "~.."},
         {{1, 1, kGoldMine}},
         3,
         3,
         kGoldMine,
         true},
        {"start just off the map tests the corner",
         {".~~", "~~~", "~~~"},
         {{1, 1, kGoldMine}},
         0,
         0,
         kGoldMine,
         true},
        {"start beyond the last row",
         {"~~~", "~~~", "~~."},
         {{3, 3, kGoldMine}},
         4,
         4,
         kGoldMine,
         true},
        {"start far off the map",
         {"...", "...", "..."},
         {{1, 1, kGoldMine}},
         -50,
         200,
         kGoldMine,
         false},
        {"start at the extremes of the row type",
         {"...", "...", "..."},
         {{1, 1, kGoldMine}},
         INT32_MIN,
         INT32_MAX,
         kGoldMine,
         false},
    };
    for (const Case& c : cases) {
        // A new grid for each case keeps marks and search state from leaking into the next one.
        TTileGrid g(c.rows);
        for (const TMarked& m : c.marks) g.run->Mark(m.r, m.q) = m.code;
        EXPECT_EQ(IsReachable(*g.run, "SIMPLE", c.r, c.q, c.target), c.expected) << c.name;
        EXPECT_EQ(IsReachable(*g.run, "EXPANDED", c.r, c.q, c.target), c.expected)
            << c.name << " (EXPANDED)";
    }
}

TEST(IsReachable, OnlyTheTwoExactModeNamesSearch) {
    TTileGrid g({"...", "...", "..."});
    MarkCells(g, {{3, 3, kGoldMine}});
    EXPECT_TRUE(IsReachable(*g.run, "SIMPLE", 1, 1, kGoldMine));
    EXPECT_TRUE(IsReachable(*g.run, "EXPANDED", 1, 1, kGoldMine));
    // The mark was just found from this same start, so a false here can come only from the mode
    // name. The list covers case, stray spaces, an empty name, a longer name and a shortened one.
    for (const char* mode : {"simple", "Simple", "expanded", "Expanded", "", "SIMPLE ", " SIMPLE",
                             "SIMPLEX", "EXPAND"})
        EXPECT_FALSE(IsReachable(*g.run, mode, 1, 1, kGoldMine)) << '"' << mode << '"';
}

TEST(IsReachable, RepeatedSearchesOnOneRunGiveFreshAnswers) {
    // Placement asks many times per run; what one search visited must not hide cells from the next.
    TTileGrid g({".....", ".....", "~~~~~", ".....", "....."});
    MarkCells(g, {{1, 5, kGoldMine}, {5, 1, kForest}});
    for (int round = 0; round < 3; ++round) {
        EXPECT_TRUE(IsReachable(*g.run, "SIMPLE", 2, 1, kGoldMine)) << round;
        // Water in row 3 cuts this start off from the mine, so the search uses up the whole lower
        // land before it fails. The next line starts from the same cell and would fail too if
        // those visited cells were remembered.
        EXPECT_FALSE(IsReachable(*g.run, "SIMPLE", 4, 5, kGoldMine)) << round;
        EXPECT_TRUE(IsReachable(*g.run, "SIMPLE", 4, 5, kForest)) << round;
        EXPECT_FALSE(IsReachable(*g.run, "nope", 2, 1, kGoldMine)) << round;
        EXPECT_TRUE(IsReachable(*g.run, "SIMPLE", 1, 1, kGoldMine)) << round;
    }
}

TEST(IsReachable, SearchesTheWholeLargestMap) {
    TTileGrid g(128);
    g.Fill(0x50);
    for (int r = 1; r <= 127; ++r)
        g.run->Tile(r, 64) = 0x10;  // a wall of water open at the bottom row
    g.run->Mark(1, 128) = kGoldMine;
    // The only way round is through (128, 64), so the walk must go down to the last row and back
    // up to row 1.
    EXPECT_TRUE(IsReachable(*g.run, "SIMPLE", 1, 1, kGoldMine));
    g.run->Tile(128, 64) = 0x10;
    EXPECT_FALSE(IsReachable(*g.run, "SIMPLE", 1, 1, kGoldMine));
    // Same side of the wall as the mark, which shows that the mark can still be found and that the
    // closed gap alone caused the false above.
    EXPECT_TRUE(IsReachable(*g.run, "SIMPLE", 128, 128, kGoldMine));
}

}  // namespace
}  // namespace terrivox
