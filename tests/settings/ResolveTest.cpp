/*
 * Checks the pass that turns every setting marked Random into a concrete value. A test builds a
 * record with FirstRun or Mayhem, sets the markers it cares about, and hands it to Resolve, which
 * runs the pass on a copy with a fixed seed. It then reads the resolved settings, the player table
 * and the generator together, because the number of draws tells which steps used randomness.
 * Several tests run a second generator from the same seed to predict the values, so they depend on
 * the exact order and count of draws, not just on the ranges.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <vector>

#include "common/FirstRunRecord.h"
#include "settings/Defaults.h"
#include "settings/Mayhem.h"
#include "settings/Resolve.h"

namespace terrivox {
namespace {

// The first-run record: every value concrete, nothing marked Random.
TMapSettings FirstRun() {
    TMapSettings s = testkit::FirstRunRecord();
    s.NumberOfPlayers = 2;
    s.HumanControlled = 1;
    return s;
}

// What one pass leaves behind. The members are filled by position in Resolve, so their order must
// match its initializer.
struct Resolved {
    TMapSettings settings;
    TGenPlayerTable players;
    TRandom random;
};

// Works on its own copy of the settings, so a test can resolve one record again under many seeds.
// The default seed serves the tests that expect no draw at all.
Resolved Resolve(const TMapSettings& s, uint32_t seed = 1) {
    Resolved r{s, {}, TRandom(seed)};
    ResolveRandomSettings(r.settings, r.random, r.players);
    return r;
}

TEST(ResolveRandomSettings, NothingMarkedDrawsNothingAndTouchesOnlyTheWorkingValues) {
    TMapSettings s = FirstRun();
    // The switches are set against their amounts on purpose: rivers 10 with the switch off, lakes
    // 0 and forest -3 with the switch on. The pass has to correct each from the amount, so a
    // switch merely left alone would fail.
    s.Rivers = 10;
    s.Lakes = 0;
    s.Forest = -3;  // a signed amount below zero makes no forest
    s.Mountains = 100;
    s.RiversEnable = 0;
    s.LakesEnable = 1;
    s.ForestEnable = 1;
    s.Race[2] = 1;
    s.AI[2] = AISeaAttack;
    s.Diff[1] = 4;
    s.Diff[2] = 9;
    s.DiffRandom[3] = 1;  // player 3 is None: its marker is never read
    const Resolved r = Resolve(s);
    EXPECT_EQ(r.random.Draws(), 0u);

    // Starts from the input and changes only what the pass may write with nothing marked: the
    // decoration chance and the four switches. The memcmp covers the whole image, so a change to
    // any other field fails too.
    TMapSettings expected = s;
    expected.DecorationChance = 7;
    expected.RiversEnable = 1;
    expected.LakesEnable = 0;
    expected.ForestEnable = 0;
    expected.MountainsEnable = 1;
    EXPECT_EQ(std::memcmp(&r.settings, &expected, sizeof expected), 0);
    for (int k = 1; k <= kPlayers; ++k) {
        EXPECT_EQ(r.players.GenController[k], s.Controller[k]);
        EXPECT_EQ(r.players.GenRace[k], s.Race[k]);
        // The level is a signed byte in the record and is compared here as an unsigned one: a
        // level of -1 would be expected as 255 in the table.
        EXPECT_EQ(r.players.GenDiff[k], uint8_t(s.Diff[k]));
        EXPECT_EQ(r.players.GenAI[k], s.AI[k]);
    }
}

TEST(ResolveRandomSettings, RandomMapSizeAndClimateSpreadEvenlyAndNeverSwamp) {
    TMapSettings s = FirstRun();
    // A map size of 0 is the mark for a random size; the climate has a code of its own for that.
    s.MapSize = 0;
    s.Climate = kClimateRandom;
    std::map<int32_t, int> sizes, climates;
    const int runs = 4000;
    for (int i = 0; i < runs; ++i) {
        // A new seed for each run, so the spread is measured over the first two draws of
        // neighbouring seeds and not along one long sequence.
        const Resolved r = Resolve(s, 1000 + i);
        ++sizes[r.settings.MapSize];
        ++climates[r.settings.Climate];
        ASSERT_EQ(r.random.Draws(), 2u);
    }
    // The number of distinct values is asserted before the lookups, because indexing a map inserts
    // a missing key. With 4000 runs each size is expected 1000 times and each climate 1333 times,
    // give or take 200.
    ASSERT_EQ(sizes.size(), 4u);
    for (int32_t size : {32, 64, 96, 128}) EXPECT_NEAR(sizes[size], runs / 4, runs / 20) << size;
    ASSERT_EQ(climates.size(), 3u);
    for (int32_t climate : {0, 1, 2})
        EXPECT_NEAR(climates[climate], runs / 3, runs / 20) << climate;
}

TEST(ResolveRandomSettings, MapSizeFollowsItsDraw) {
    TMapSettings s = FirstRun();
    s.MapSize = 0;
    for (uint32_t seed = 0; seed < 64; ++seed) {
        // With only the size marked, the probe's first draw is the one the pass uses. A draw of 2
        // gives 32 * 3 = 96.
        TRandom probe(seed);
        const int32_t i = probe.RandInt(4);
        EXPECT_EQ(Resolve(s, seed).settings.MapSize, 32 * (i + 1));
    }
}

TEST(ResolveRandomSettings, RandomRacesEndHumanOrOrcInRecordAndTable) {
    TMapSettings s = FirstRun();
    // All eight races are marked although the record has two players, and eight draws are
    // expected: the race step does not stop at the player count.
    for (int k = 1; k <= kPlayers; ++k) s.Race[k] = kRaceRandom;
    std::array<int, 2> counts{};
    for (uint32_t seed = 0; seed < 200; ++seed) {
        const Resolved r = Resolve(s, seed);
        EXPECT_EQ(r.random.Draws(), 8u);
        for (int k = 1; k <= kPlayers; ++k) {
            // Must stay ahead of the count below, which indexes an array of two; a failed ASSERT
            // leaves the test before that.
            ASSERT_LE(r.settings.Race[k], 1);
            ASSERT_EQ(r.players.GenRace[k], r.settings.Race[k]);
            ++counts[r.settings.Race[k]];
        }
    }
    // 200 seeds with eight players give 1600 races, about 800 a side, so 600 leaves ample room for
    // chance.
    EXPECT_GT(counts[0], 600);
    EXPECT_GT(counts[1], 600);
}

TEST(ResolveRandomSettings, RescueRndBecomesPassiveOrActiveAndTakesPart) {
    TMapSettings s = FirstRun();
    // Two draws are expected for this player, one for the controller and one for the level. The
    // level starts at 0, outside 1 to 10, so leaving it undrawn would show.
    s.Controller[3] = ControllerRescueRandom;
    s.DiffRandom[3] = 1;
    s.Diff[3] = 0;
    std::map<int, int> controllers;
    for (uint32_t seed = 0; seed < 200; ++seed) {
        const Resolved r = Resolve(s, seed);
        const uint8_t c = r.settings.Controller[3];
        ASSERT_TRUE(c == ControllerRescuePassive || c == ControllerRescueActive);
        ASSERT_EQ(r.players.GenController[3], c);
        ++controllers[c];
        // A rescue player is no None: its level is drawn.
        ASSERT_GE(r.settings.Diff[3], 1);
        ASSERT_LE(r.settings.Diff[3], 10);
        ASSERT_EQ(r.random.Draws(), 2u);
        EXPECT_EQ(r.settings.NumberOfPlayers, s.NumberOfPlayers);
    }
    EXPECT_EQ(controllers.size(), 2u);
}

TEST(ResolveRandomSettings, RandomStrategyIsOneOfTheFour) {
    TMapSettings s = FirstRun();
    for (int k = 1; k <= kPlayers; ++k) s.AI[k] = AIRandom;
    std::map<int, int> seen;
    for (uint32_t seed = 0; seed < 100; ++seed) {
        const Resolved r = Resolve(s, seed);
        for (int k = 1; k <= kPlayers; ++k) {
            ++seen[r.settings.AI[k]];
            ASSERT_EQ(r.players.GenAI[k], r.settings.AI[k]);
        }
    }
    // Exactly four distinct codes from 800 draws, about 200 of each. The count is checked before
    // the loop because indexing the map would add a missing code.
    EXPECT_EQ(seen.size(), 4u);
    for (int code : {AILandAttack, AIPassive, AISeaAttack, AIAirAttack})
        EXPECT_GT(seen[code], 100) << code;
}

TEST(ResolveRandomSettings, AllPlayersLevelsApplyWithoutRandomMarkersAndNoneIsLeftAlone) {
    TMapSettings s = FirstRun();
    s.Controller = {{ControllerHuman, ControllerComputer, ControllerNone, ControllerHuman,
                     ControllerComputer, ControllerRescuePassive, ControllerNone, ControllerNone}};
    s.Diff = {{1, 2, 3, 4, 5, 6, 7, 8}};
    s.AllHumanPlayers = 1;
    s.AllHumanDiff = 9;
    s.AllComputerPlayers = 1;
    s.AllCompDiff = 2;
    s.DiffRandom[3] = 1;  // None: untouched even though marked
    s.DiffRandom[4] = 1;  // the all-human level wins over the marker, without a draw
    const Resolved r = Resolve(s);
    EXPECT_EQ(r.random.Draws(), 0u);
    // Humans 1 and 4 take 9; computers 2 and 5 and the rescue player 6 take 2, so a rescue player
    // follows the computer level. Players 3, 7 and 8 are None and keep their own numbers. Player 2
    // already had level 2, so it is players 5 and 6 that show the computer level being written.
    const int8_t expected[kPlayers] = {9, 2, 3, 9, 2, 2, 7, 8};
    for (int k = 1; k <= kPlayers; ++k) {
        EXPECT_EQ(r.settings.Diff[k], expected[k - 1]) << k;
        EXPECT_EQ(r.players.GenDiff[k], uint8_t(expected[k - 1])) << k;
    }
}

TEST(ResolveRandomSettings, MarkedLevelsAreDrawnOneToTenForTheirSideOnly) {
    TMapSettings s = FirstRun();
    s.Controller[1] = ControllerHuman;
    s.Controller[2] = ControllerComputer;
    s.DiffRandom[1] = 1;
    s.DiffRandom[2] = 1;
    s.AllHumanPlayers = 1;  // player 1 takes the all-human level, player 2 draws
    s.AllHumanDiff = 6;
    for (uint32_t seed = 0; seed < 100; ++seed) {
        // Player 1 is marked as well but must not draw, so the first number of the seed belongs to
        // player 2. If player 1 used it up, player 2's level and the draw count would both be off.
        TRandom probe(seed);
        const int8_t drawn = int8_t(probe.RandInt(10) + 1);
        const Resolved r = Resolve(s, seed);
        EXPECT_EQ(r.settings.Diff[1], 6);
        EXPECT_EQ(r.settings.Diff[2], drawn);
        EXPECT_EQ(r.random.Draws(), 1u);
    }
}

TEST(ResolveRandomSettings, RiversSwitchFollowsTheDrawnAmount) {
    TMapSettings s = FirstRun();
    s.Rivers = 0;
    s.RandomRivers = 1;
    s.RandomMethod = RawMethod;
    // Raw draws the rivers from 0 to 100, so a zero turns up about once in 101 seeds. The loop
    // ends once both outcomes have been seen, and 2000 seeds make missing one of them practically
    // impossible.
    bool sawZero = false, sawMore = false;
    for (uint32_t seed = 0; seed < 2000 && !(sawZero && sawMore); ++seed) {
        const Resolved r = Resolve(s, seed);
        EXPECT_EQ(r.settings.RiversEnable, r.settings.Rivers > 0 ? 1 : 0);
        (r.settings.Rivers > 0 ? sawMore : sawZero) = true;
    }
    EXPECT_TRUE(sawZero);
    EXPECT_TRUE(sawMore);
}

// The first-run record under the Mayhem preset: every Vary call of the pass is made.
TMapSettings Mayhem(uint8_t method, int8_t extremity) {
    // The method and extremity are set after the preset, so the caller's choice stands whatever
    // the preset writes. The oil patch count of 12 matters as a limit: the pass uses the current
    // count as the upper bound of its draw.
    TMapSettings s = FirstRun();
    ApplyMayhemPreset(s);
    s.NumberOfPlayers = 8;
    s.Controller = {{ControllerHuman, ControllerComputer, ControllerComputer, ControllerComputer,
                     ControllerComputer, ControllerComputer, ControllerComputer,
                     ControllerComputer}};
    s.ResOilPat = 12;
    s.RandomMethod = method;
    s.RandomExtremity = extremity;
    return s;
}

TEST(ResolveRandomSettings, RawMethodKeepsEveryMarkedValueWithinItsBounds) {
    const TMapSettings s = Mayhem(RawMethod, 100);
    for (uint32_t seed = 0; seed < 20; ++seed) {
        const Resolved r = Resolve(s, seed);
        const TMapSettings& v = r.settings;
        for (int u = 1; u <= kUnitTypes; ++u) {
            // The statistics have different widths, and a braced list in a range-for needs one
            // element type, hence the casts. All of them share the bound 9, hit points and costs
            // included.
            for (int32_t stat :
                 {int32_t(v.UnitVisibleRange[u]), v.UnitHitPoints[u], int32_t(v.UnitMagicPoints[u]),
                  int32_t(v.UnitBuildTime[u]), int32_t(v.UnitGoldCost[u]),
                  int32_t(v.UnitLumberCost[u]), int32_t(v.UnitOilCost[u]),
                  int32_t(v.UnitAttackRange[u]), int32_t(v.UnitArmor[u]),
                  int32_t(v.UnitBasicDamage[u]), int32_t(v.UnitPiercingDamage[u])}) {
                ASSERT_GE(stat, 0) << u;
                ASSERT_LE(stat, 9) << u;
            }
        }
        for (int g = 1; g <= kUpgrades; ++g) {
            // Costs are held to 0 to 255 even though their fields are wider and the first-run
            // values can lie far above that.
            for (int32_t cost : {int32_t(v.UpgradeStepCost[g]), v.UpgradeGoldCost[g],
                                 v.UpgradeLumberCost[g], v.UpgradeOilCost[g]}) {
                ASSERT_GE(cost, 0) << g;
                ASSERT_LE(cost, 255) << g;
            }
        }
        for (int k = 1; k <= kPlayers; ++k) {
            for (int32_t amount : {v.StartGold[k], v.StartLumber[k], v.StartOil[k]}) {
                ASSERT_GE(amount, 0);
                ASSERT_LE(amount, 65535);
            }
            ASSERT_GE(v.Diff[k], 1);
            ASSERT_LE(v.Diff[k], 10);
        }
        for (int8_t amount :
             {v.LandWater, v.Lakes, v.Mountains, v.BuildableLand, v.Forest, v.Rivers}) {
            ASSERT_GE(amount, 0);
            ASSERT_LE(amount, 100);
        }
        // Gold mines have the fixed bound 20, while the 12 for oil patches is the count set in
        // Mayhem; the two must change together. The amounts below start at 1, since a drawn 0 is
        // raised.
        EXPECT_GE(v.ResGoldMine, 0);
        EXPECT_LE(v.ResGoldMine, 20);
        EXPECT_GE(v.ResOilPat, 0);
        EXPECT_LE(v.ResOilPat, 12);
        EXPECT_GE(v.ResGoldAmt, 1);
        EXPECT_LE(v.ResGoldAmt, 255);
        EXPECT_GE(v.ResOilAmt, 1);
        EXPECT_LE(v.ResOilAmt, 255);
    }
}

TEST(ResolveRandomSettings, EveryMethodKeepsCentersAboveTheirBoundsInside) {
    // First-run upgrade gold costs reach 4000 against 255, hit points 1200 and more against 9.
    const uint8_t methods[] = {RangedMethod, WeightedMethod, RawMethod, RandomOfThree, 9};
    // Centers above their bound are the hard case for the count min(center, high - center) + 1.
    // For a cost of 4000 against 255 it would come to -3744, and RandInt reads a negative count as
    // a huge unsigned one. The bare 9 in the list and the extremity -20 below check that odd
    // method codes and negative extremities stay within bounds too.
    for (uint8_t method : methods) {
        for (int8_t extremity : {int8_t(0), int8_t(15), int8_t(50), int8_t(100), int8_t(-20)}) {
            const Resolved r = Resolve(Mayhem(method, extremity), 77);
            for (int u = 1; u <= kUnitTypes; ++u) {
                ASSERT_GE(r.settings.UnitHitPoints[u], 0);
                ASSERT_LE(r.settings.UnitHitPoints[u], 9);
                ASSERT_LE(r.settings.UnitVisibleRange[u], 9);
            }
            for (int g = 1; g <= kUpgrades; ++g) {
                ASSERT_GE(r.settings.UpgradeGoldCost[g], 0);
                ASSERT_LE(r.settings.UpgradeGoldCost[g], 255);
            }
        }
    }
}

TEST(ResolveRandomSettings, RangedAtExtremityZeroGivesZeroAndAmountsAtLeastOne) {
    // A Ranged value is the draw itself and not an offset from its center, so with no extremity
    // the result is 0 and not the center: land water gives 0, not 20.
    const Resolved r = Resolve(Mayhem(RangedMethod, 0), 5);
    const TMapSettings& v = r.settings;
    for (int8_t amount : {v.LandWater, v.Lakes, v.Mountains, v.BuildableLand, v.Forest, v.Rivers}) {
        EXPECT_EQ(amount, 0);
    }
    EXPECT_EQ(v.ResGoldMine, 0);
    EXPECT_EQ(v.ResOilPat, 0);
    // A mine and a patch hold at least 1.
    EXPECT_EQ(v.ResGoldAmt, 1);
    EXPECT_EQ(v.ResOilAmt, 1);
    for (int g = 1; g <= kUpgrades; ++g) {
        EXPECT_EQ(v.UpgradeStepCost[g], 0);
        EXPECT_EQ(v.UpgradeGoldCost[g], 0);
        EXPECT_EQ(v.UpgradeLumberCost[g], 0);
        EXPECT_EQ(v.UpgradeOilCost[g], 0);
    }
    for (int k = 1; k <= kPlayers; ++k) {
        EXPECT_EQ(v.StartGold[k], 0);
        EXPECT_EQ(v.StartLumber[k], 0);
        EXPECT_EQ(v.StartOil[k], 0);
    }
    for (int u = 1; u <= kUnitTypes; ++u) {
        // Units have no floor of 1, unlike mines and patches, so even hit points may come out as
        // 0.
        EXPECT_EQ(v.UnitHitPoints[u], 0);
        EXPECT_EQ(v.UnitArmor[u], 0);
        EXPECT_EQ(v.UnitGoldCost[u], 0);
    }
    // The switches follow the resolved amounts, so four zero amounts turn all four off, whatever
    // the preset had.
    EXPECT_EQ(v.RiversEnable, 0);
    EXPECT_EQ(v.LakesEnable, 0);
    EXPECT_EQ(v.ForestEnable, 0);
    EXPECT_EQ(v.MountainsEnable, 0);
}

TEST(ResolveRandomSettings, OilPatchesBoundedByZeroGiveZero) {
    // The current patch count is the upper bound, so 0 leaves only the value 0, even though the
    // four players would put the center above it. The step still draws once: RandInt(1) gives 0
    // but advances the generator, which shifts every later draw.
    TMapSettings s = FirstRun();
    s.RandomMethod = RawMethod;
    s.ResRanOilPat = 1;
    s.ResOilPat = 0;
    s.NumberOfPlayers = 4;
    for (uint32_t seed = 0; seed < 50; ++seed) {
        const Resolved r = Resolve(s, seed);
        EXPECT_EQ(r.settings.ResOilPat, 0);
        EXPECT_EQ(r.random.Draws(), 1u);
    }
}

TEST(ResolveRandomSettings, GoldAndOilAmountsDrawnOnlyWhenMarked) {
    TMapSettings s = FirstRun();
    s.RandomMethod = RawMethod;
    s.ResGoldAmt = 70;
    s.ResOilAmt = 80;
    // Only the oil amount is marked. Gold must keep its 70 and use no draw, or the probe's first
    // number would no longer be the oil amount.
    s.RandomResOilAmt = 1;
    for (uint32_t seed = 0; seed < 50; ++seed) {
        TRandom probe(seed);
        const int32_t drawn = std::max(1, probe.RandInt(256));
        const Resolved r = Resolve(s, seed);
        EXPECT_EQ(r.settings.ResGoldAmt, 70);
        EXPECT_EQ(r.settings.ResOilAmt, drawn);
    }
}

// With the Raw method each Vary is one draw of a known count, so one marker per step shows the
// order of the steps: every count the pass hands the generator, in order.
TEST(ResolveRandomSettings, DrawsInTheOrderOfItsSteps) {
    // The markers are set in an order unlike that of the draws. Within a group, a high index is
    // marked in an earlier array and a low index in a later one, such as step cost 52 and oil cost
    // 3. A pass that went upgrade by upgrade would reach oil cost 3 first and swap the two values;
    // the expected order finishes one array before it starts the next. Start resources and unit
    // statistics are laid out the same way.
    TMapSettings s = FirstRun();
    s.RandomMethod = RawMethod;
    s.NumberOfPlayers = 3;
    s.MapSize = 0;
    s.Climate = kClimateRandom;
    s.RandomRivers = 1;
    s.RandomForest = 1;
    s.RandomBuildableLand = 1;
    s.RandomMountains = 1;
    s.RandomLakes = 1;
    s.RandomLandWater = 1;
    s.Race[8] = kRaceRandom;
    s.Controller[2] = ControllerRescueRandom;
    s.AI[5] = AIRandom;
    s.ResRanGoldMine = 1;
    s.ResRanOilPat = 1;
    s.ResOilPat = 6;
    s.RandomResGoldAmt = 1;
    s.RandomResOilAmt = 1;
    s.DiffRandom[1] = 1;
    s.RandomUpgradeOilCost[3] = 1;
    s.RandomUpgradeStepCost[52] = 1;
    s.RandomStartOil[1] = 1;
    s.RandomStartGold[8] = 1;
    s.RandomUnitArmor[1] = 1;
    s.RandomUnitPiercingDamage[79] = 1;
    s.RandomUnitVisibleRange[40] = 1;

    const std::vector<int32_t> counts = {
        4,     3,           // map size, climate
        101,   101,   101,  // land water, lakes, mountains,
        101,   101,   101,  // buildable land, forest, rivers
        2,     2,     4,    // race 8, rescue controller 2, strategy 5
        21,    7,           // gold mines (0..20), oil patches (0..6)
        256,   256,         // gold and oil amounts
        10,                 // level of player 1
        256,   256,         // step cost 52 before oil cost 3
        65536, 65536,       // start gold 8 before start oil 1
        10,    10,    10,   // visible range 40, piercing damage 79, armor 1
    };
    // Replays the counts through a second generator; any step out of place changes a value.
    TRandom replay(42);
    // Entry i is what draw i must produce. The checks below use these positions, so inserting a
    // count means renumbering all the later ones.
    std::vector<int32_t> values;
    for (int32_t n : counts) values.push_back(replay.RandInt(n));

    const Resolved r = Resolve(s, 42);
    const TMapSettings& v = r.settings;
    // These two show only that the number of draws is right, since the seed advances the same way
    // whatever count is passed. The order is proved by the values that follow.
    EXPECT_EQ(r.random.Draws(), counts.size());
    EXPECT_EQ(r.random.Seed(), replay.Seed());
    EXPECT_EQ(v.MapSize, 32 * (values[0] + 1));
    EXPECT_EQ(v.Climate, values[1]);
    EXPECT_EQ(v.LandWater, values[2]);
    EXPECT_EQ(v.Lakes, values[3]);
    EXPECT_EQ(v.Mountains, values[4]);
    EXPECT_EQ(v.BuildableLand, values[5]);
    EXPECT_EQ(v.Forest, values[6]);
    EXPECT_EQ(v.Rivers, values[7]);
    EXPECT_EQ(v.Race[8], values[8]);
    // The two concrete rescue controllers are the codes 6 and 7, picked by a draw of 0 or 1.
    EXPECT_EQ(v.Controller[2], 6 + values[9]);
    // The strategy codes are not consecutive, so the draw picks from a table: a draw of 2 gives
    // 25.
    const uint8_t strategies[4] = {0, 1, 25, 26};
    EXPECT_EQ(v.AI[5], strategies[values[10]]);
    EXPECT_EQ(v.ResGoldMine, values[11]);
    EXPECT_EQ(v.ResOilPat, values[12]);
    EXPECT_EQ(v.ResGoldAmt, std::max(1, values[13]));
    EXPECT_EQ(v.ResOilAmt, std::max(1, values[14]));
    EXPECT_EQ(v.Diff[1], values[15] + 1);
    EXPECT_EQ(v.UpgradeStepCost[52], values[16]);
    EXPECT_EQ(v.UpgradeOilCost[3], values[17]);
    EXPECT_EQ(v.StartGold[8], values[18]);
    EXPECT_EQ(v.StartOil[1], values[19]);
    EXPECT_EQ(v.UnitVisibleRange[40], values[20]);
    EXPECT_EQ(v.UnitPiercingDamage[79], values[21]);
    EXPECT_EQ(v.UnitArmor[1], values[22]);
}

// With the Ranged method at extremity 100 a Vary call draws once, with the count
// min(center, high - center) + 1, so the count shows which center and bound a step uses. Each
// current value is chosen so that using it as the center, or another bound, changes the count.
TEST(ResolveRandomSettings, VariesEachStepAroundItsOwnCenterAndBound) {
    // One step under test: mark sets its marker and current value, value reads the result back,
    // and count is the number the step must pass to the generator. Plain function pointers are
    // enough because the lambdas capture nothing.
    struct Case {
        const char* name;
        void (*mark)(TMapSettings&);
        int32_t (*value)(const TMapSettings&);
        int32_t count;
        bool atLeastOne = false;  // a mine or patch holds at least 1
    };
    // Land water has center 20 and bound 100, so min(20, 80) + 1 = 21; its current value 95 would
    // give min(95, 5) + 1 = 6. Buildable land at 80 is limited from above: min(80, 20) + 1 = 21.
    // Oil patches with five players and a limit of 6 give min(5, 1) + 1 = 2, and an upgrade cost
    // of 200 gives min(200, 55) + 1 = 56.
    const Case cases[] = {
        {"LandWater around 20", [](TMapSettings& s) { s.RandomLandWater = 1, s.LandWater = 95; },
         [](const TMapSettings& s) { return int32_t(s.LandWater); }, 21},
        {"Lakes around 30", [](TMapSettings& s) { s.RandomLakes = 1, s.Lakes = 95; },
         [](const TMapSettings& s) { return int32_t(s.Lakes); }, 31},
        {"Mountains around 20", [](TMapSettings& s) { s.RandomMountains = 1, s.Mountains = 95; },
         [](const TMapSettings& s) { return int32_t(s.Mountains); }, 21},
        {"BuildableLand around 80",
         [](TMapSettings& s) { s.RandomBuildableLand = 1, s.BuildableLand = 95; },
         [](const TMapSettings& s) { return int32_t(s.BuildableLand); }, 21},
        {"Forest around 40", [](TMapSettings& s) { s.RandomForest = 1, s.Forest = 95; },
         [](const TMapSettings& s) { return int32_t(s.Forest); }, 41},
        {"Rivers around 30", [](TMapSettings& s) { s.RandomRivers = 1, s.Rivers = 95; },
         [](const TMapSettings& s) { return int32_t(s.Rivers); }, 31},
        {"gold mines 0..20 around the player count",
         [](TMapSettings& s) { s.ResRanGoldMine = 1, s.ResGoldMine = 15, s.NumberOfPlayers = 5; },
         [](const TMapSettings& s) { return int32_t(s.ResGoldMine); }, 6},
        {"oil patches up to the count set",
         [](TMapSettings& s) { s.ResRanOilPat = 1, s.ResOilPat = 6, s.NumberOfPlayers = 5; },
         [](const TMapSettings& s) { return int32_t(s.ResOilPat); }, 2},
        {"gold amount 0..255 around 100",
         [](TMapSettings& s) { s.RandomResGoldAmt = 1, s.ResGoldAmt = 250; },
         [](const TMapSettings& s) { return s.ResGoldAmt; }, 101, true},
        {"upgrade cost 0..255 around its current value",
         [](TMapSettings& s) { s.RandomUpgradeGoldCost[5] = 1, s.UpgradeGoldCost[5] = 200; },
         [](const TMapSettings& s) { return s.UpgradeGoldCost[5]; }, 56},
        {"start resource around 1000, not its current value",
         [](TMapSettings& s) { s.RandomStartLumber[3] = 1, s.StartLumber[3] = 5000; },
         [](const TMapSettings& s) { return s.StartLumber[3]; }, 1001},
        {"hit points bounded by 9 like every statistic",
         [](TMapSettings& s) { s.RandomUnitHitPoints[41] = 1, s.UnitHitPoints[41] = 5; },
         [](const TMapSettings& s) { return s.UnitHitPoints[41]; }, 5},
        {"armor around its current value",
         [](TMapSettings& s) { s.RandomUnitArmor[1] = 1, s.UnitArmor[1] = 2; },
         [](const TMapSettings& s) { return int32_t(s.UnitArmor[1]); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record for each case, so no marker carries over and the single draw belongs to
        // the step under test.
        TMapSettings s = FirstRun();
        s.RandomMethod = RangedMethod;
        s.RandomExtremity = 100;
        c.mark(s);
        // Two different counts can yield the same number for one seed, so a wrong count is only
        // caught reliably over many seeds.
        for (uint32_t seed = 0; seed < 40; ++seed) {
            TRandom replay(seed);
            const int32_t drawn = replay.RandInt(c.count);
            const Resolved r = Resolve(s, seed);
            ASSERT_EQ(r.random.Draws(), 1u);
            ASSERT_EQ(c.value(r.settings), c.atLeastOne ? std::max(1, drawn) : drawn) << seed;
        }
    }
}

}  // namespace
}  // namespace terrivox
