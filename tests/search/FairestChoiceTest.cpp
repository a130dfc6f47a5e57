// Which candidate the fairest-of-N search keeps, and which it names as the runner-up: the
// choice over scores given in order, and the whole search over real candidates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/FirstRunRecord.h"
#include "generation/RunObserver.h"
#include "search/FairestOf.h"

namespace terrivox {
namespace {

// A score that ranks by one figure alone: the higher `fair`, the fairer.
TBalanceScore Score(int fair) {
    TBalanceScore s;
    s.AllPlaced = s.AllMinesReachable = s.AllTownHalls = s.StartsApart = true;
    s.VerdictRank = 2;
    s.BuildablePercent = fair;
    return s;
}

// Each case: the candidates' scores in the order made, and the indexes the tally must name.
TEST(FairestTally, KeepsTheFairestAndTheNextFairestTiesGoingToTheEarlier) {
    const struct {
        const char* name;
        std::vector<int> scores;
        int chosen, runnerUp;
    } cases[] = {
        {"one candidate", {5}, 0, -1},
        {"best first, then worse", {9, 7, 3}, 0, 1},
        {"best last", {3, 7, 9}, 2, 1},
        {"the first is the runner-up", {7, 9}, 1, 0},
        {"the first is the runner-up, a worse one last", {7, 9, 2}, 1, 0},
        {"a tie at the top", {9, 9}, 0, 1},
        {"a tie at the top after a worse one", {4, 9, 9, 1}, 1, 2},
        {"a tie for second", {9, 5, 5}, 0, 1},
        {"all equal", {6, 6, 6, 6}, 0, 1},
        {"the runner-up in the middle", {2, 9, 8, 1, 3}, 1, 2},
    };
    for (const auto& c : cases) {
        TFairestTally tally;
        int fairestSoFar = -1;
        for (std::size_t i = 0; i < c.scores.size(); ++i) {
            const bool now = tally.Offer(int(i), Score(c.scores[i]));
            if (now) fairestSoFar = int(i);
            EXPECT_EQ(now, tally.Chosen == int(i)) << c.name << ", candidate " << i;
        }
        EXPECT_EQ(tally.Chosen, c.chosen) << c.name;
        EXPECT_EQ(tally.RunnerUp, c.runnerUp) << c.name;
        EXPECT_EQ(fairestSoFar, c.chosen) << c.name;
    }
}

TFairestResult Search(const TMapSettings& record, uint32_t seed, int candidates) {
    TRandom random(seed);
    TSilentObserver observer;
    TFixedAnswer ignore(TUnplacedAnswer::Ignore);
    TRunOptions options;
    options.ShowWarnings = true;
    return FairestOfRoad(record, random, options, observer, ignore, candidates);
}

// The first-run settings make maps with no players: every candidate scores the same, so the
// first is chosen and the second is the runner-up.
TEST(FairestOfRoad, GivesATieToTheEarlierCandidate) {
    const TFairestResult r = Search(testkit::FirstRunRecord(), 3, 3);
    ASSERT_EQ(r.Candidates.size(), 3u);
    EXPECT_TRUE(r.Candidates[0].Report.Score == r.Candidates[1].Report.Score);
    EXPECT_TRUE(r.Candidates[1].Report.Score == r.Candidates[2].Report.Score);
    EXPECT_EQ(r.Chosen, 0);
    EXPECT_EQ(r.RunnerUp, 1);
    EXPECT_EQ(r.ChosenCandidate().Number, 1);
}

// Over candidates that differ, the chosen one and the runner-up are the fairest and the next
// fairest of the reports the search kept, and the chosen map is the one it keeps.
TEST(FairestOfRoad, ChoosesTheFairestAndNamesTheNextFairest) {
    TMapSettings record = testkit::FirstRunRecord();
    record.MapSize = 64;
    record.LandWater = 60;
    record.BuildableLand = 80;
    record.Rivers = 20;
    record.Lakes = 10;
    record.Forest = 30;
    record.Mountains = 20;
    record.NumberOfPlayers = 4;
    record.HumanControlled = 1;
    for (int k = 2; k <= 4; ++k) record.Controller[k] = 4;
    for (int k = 5; k <= 8; ++k) record.Controller[k] = 3;
    record.ResGoldMine = 6;
    record.ResGoldAmt = 100;
    const TFairestResult r = Search(record, 20, 12);
    std::vector<int> order;  // indexes, fairest first, ties in the order made
    for (int i = 0; i < int(r.Candidates.size()); ++i) {
        if (!r.Candidates[std::size_t(i)].Road.Written()) continue;
        auto at = order.begin();
        while (at != order.end() && !FairerThan(r.Candidates[std::size_t(i)].Report.Score,
                                                r.Candidates[std::size_t(*at)].Report.Score))
            ++at;
        order.insert(at, i);
    }
    ASSERT_GE(order.size(), 3u);
    EXPECT_TRUE(FairerThan(r.Candidates[std::size_t(order[0])].Report.Score,
                           r.Candidates[std::size_t(order.back())].Report.Score))
        << "the candidates all score the same: the case cannot tell a good choice";
    EXPECT_EQ(r.Chosen, order[0]);
    EXPECT_EQ(r.RunnerUp, order[1]);
    EXPECT_NE(r.Chosen, int(r.Candidates.size()) - 1) << "pick a seed whose fairest is not last";
    EXPECT_EQ(BalanceReport(r.Map, 4).Score, r.ChosenCandidate().Report.Score);
}

}  // namespace
}  // namespace terrivox
