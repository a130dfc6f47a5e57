/*
 * Checks how Vary turns bounds, a center, a method and an extremity into a random value, and how
 * Spread takes the percentage behind it. Several tests copy the generator and run the copy ahead
 * to learn what the next draw will be, so a copied TRandom has to repeat the original's sequence.
 * Draw counts and final seeds are compared along with values, because an extra or missing draw
 * would shift everything taken later from the same generator. Fixed seeds make each run see the
 * same sequence.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <set>

#include "settings/Vary.h"

namespace terrivox {
namespace {

// Spread's cases, worked out in exact rational arithmetic with two roundings to a 64-bit
// significand: the extended 0.01 lies just below one hundredth, so exact multiples of 100
// often come out one short.
TEST(Spread, MatchesExtendedArithmeticCaseByCase) {
    struct Case {
        int32_t distance, percent, expected;
    };
    // 20 x 10% is exactly 2 but gives 1, while 20 x 50% gives the full 10, so a plain integer
    // division would not pass. Quotients with a fraction are cut: 255 x 50% is 127.5 and gives
    // 127.
    const Case cases[] = {
        {20, 10, 1},     {20, 5, 0},        {20, 50, 10},       {20, 100, 20},       {80, 50, 40},
        {80, 24, 19},    {1000, 100, 1000}, {1000, 10, 99},     {20, 0, 0},          {0, 100, 0},
        {100, 100, 100}, {255, 50, 127},    {65535, 50, 32767}, {65535, 100, 65535}, {9, 50, 4},
        {200, 50, 100},  {30, 10, 2},       {40, 50, 20},       {70, 30, 20},        {100, 7, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Spread(c.distance, c.percent), c.expected)
            << c.distance << " x " << c.percent << "%";
    }
}

TEST(Spread, IsTheExactQuotientOrOneLessOverEveryCallersRange) {
    for (int32_t p = 0; p <= 100; ++p) {
        for (int32_t d = 0; d <= 65535; d += (d < 1000 ? 1 : 97)) {
            const int32_t exact = d * p / 100;
            const int32_t s = Spread(d, p);
            ASSERT_TRUE(s == exact || s == exact - 1) << d << " x " << p << "% gave " << s;
            // One less is possible only when the quotient is a whole number. With a remainder it
            // lies at least one hundredth above the integer, too far for the tiny shortfall to
            // cross: 255 x 50 leaves 50 over and still gives 127.
            if (d * p % 100 != 0) {
                ASSERT_EQ(s, exact) << d << " x " << p << "%";
            }
        }
    }
}

// The integer form, which the web build uses, against the extended arithmetic here: every
// caller's range, then whole 32-bit values of both signs.
TEST(Spread, InIntegersRoundsAsTheExtendedFormat) {
    for (int32_t p = 0; p <= 100; ++p)
        for (int32_t d = 0; d <= 65535; d += (d < 2000 ? 1 : 61))
            ASSERT_EQ(SpreadInIntegers(d, p), Spread(d, p)) << d << " x " << p << "%";
    std::mt19937 pick(3);
    for (int i = 0; i < 200000; ++i) {
        // The cast spreads the generator's unsigned output over negative and positive distances
        // alike.
        const auto d = int32_t(pick());
        const auto p = int32_t(pick() % 201) - 100;  // larger ones leave the int32 range
        ASSERT_EQ(SpreadInIntegers(d, p), Spread(d, p)) << d << " x " << p << "%";
    }
}

// Starts from a zeroed record, so two calls with the same pair give Vary the same settings and the
// tests differ only in these two fields.
TMapSettings Method(uint8_t method, int8_t extremity) {
    TMapSettings s = ZeroSettings();
    s.RandomMethod = method;
    s.RandomExtremity = extremity;
    return s;
}

// Every value Vary yields over many draws.
std::map<int32_t, int> Outcomes(const TMapSettings& s, int32_t low, int32_t high, int32_t center,
                                int calls = 4000, uint32_t seed = 1) {
    TRandom random(seed);
    std::map<int32_t, int> seen;
    for (int i = 0; i < calls; ++i) ++seen[Vary(s, random, low, high, center)];
    return seen;
}

// The keys are distinct, so the right first and last key together with the right count leave no
// room for a gap.
void ExpectEveryValueFrom(const std::map<int32_t, int>& seen, int32_t first, int32_t last) {
    // begin() and rbegin() may not be dereferenced on an empty map, so this check has to stop the
    // helper.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.begin()->first, first);
    EXPECT_EQ(seen.rbegin()->first, last);
    EXPECT_EQ(seen.size(), size_t(last - first + 1));
}

TEST(VaryRanged, DrawsFromZeroToTheExtremitysShareOfTheNearerBound) {
    struct Case {
        int32_t high, center;
        int8_t extremity;
        int32_t last;
    };
    // The result is the draw itself, not an offset from the center: center 80 of 100 is 20 from
    // its nearer bound and yields 0 to 20, just as center 20 does. At extremity 10 the share is
    // Spread(20, 10) = 1, at 5 it is 0.
    const Case cases[] = {
        {100, 20, 100, 20}, {100, 80, 100, 20},       {100, 20, 10, 1},      {100, 20, 5, 0},
        {100, 20, 0, 0},    {65535, 1000, 100, 1000}, {65535, 1000, 10, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "center " << c.center << " extremity " << int(c.extremity));
        // The widest case has 1001 values, about 20 hits each in 20000 draws. The default 4000
        // would give about 4 each and probably miss some, which fails the count.
        ExpectEveryValueFrom(
            Outcomes(Method(RangedMethod, c.extremity), 0, c.high, c.center, 20000), 0, c.last);
    }
}

TEST(VaryWeighted, DrawnSideOneGoesLowZeroGoesHigh) {
    const TMapSettings s = Method(WeightedMethod, 100);
    TRandom random(5);
    std::set<int32_t> lower, upper;
    for (int i = 0; i < 4000; ++i) {
        // The copy takes the coming side draw without disturbing the generator that Vary is about
        // to use.
        TRandom probe = random;
        const bool low = probe.RandInt(2) == 1;
        const int32_t v = Vary(s, random, 0, 100, 20);
        (low ? lower : upper).insert(v);
    }
    // e = Spread(20, 50) = 10, h = Spread(80, 50) = 40.
    EXPECT_EQ(*lower.begin(), 10);
    // The low side runs from e to the center and the high side from the center to h, so 20 belongs
    // to both: 10 to 20 is 11 values, 20 to 40 is 21.
    EXPECT_EQ(*lower.rbegin(), 20);
    EXPECT_EQ(lower.size(), 11u);
    EXPECT_EQ(*upper.begin(), 20);
    EXPECT_EQ(*upper.rbegin(), 40);
    EXPECT_EQ(upper.size(), 21u);
}

TEST(VaryWeighted, UpperSideBelowTheCenterCollapsesToTheCenter) {
    // Extremity 49: h = Spread(80, 24) = 19, below the center 20, so the upper side gives 20.
    const TMapSettings s = Method(WeightedMethod, 49);
    TRandom random(11);
    for (int i = 0; i < 2000; ++i) {
        TRandom probe = random;
        const bool upperSide = probe.RandInt(2) == 0;
        const int32_t v = Vary(s, random, 0, 100, 20);
        // Only the upper side is pinned to one value here; the lower side may still vary.
        if (upperSide) {
            ASSERT_EQ(v, 20);
        }
    }
}

TEST(VaryRaw, EveryValueInRangeWhateverCenterAndExtremity) {
    for (int32_t center : {0, 20, 100}) {
        for (int8_t extremity : {int8_t(0), int8_t(50), int8_t(100)}) {
            ExpectEveryValueFrom(Outcomes(Method(RawMethod, extremity), 0, 100, center, 20000), 0,
                                 100);
        }
    }
}

TEST(Vary, DrawsOncePerValueTwiceForWeightedAndOnceMoreForRandom) {
    struct Case {
        uint8_t method;
        uint64_t draws;  // for one call, when the method is fixed
    };
    for (const Case c : {Case{RangedMethod, 1}, Case{WeightedMethod, 2}, Case{RawMethod, 1}}) {
        // A new generator for each method lets Draws() be compared directly with the cost of one
        // call.
        TRandom random(3);
        Vary(Method(c.method, 60), random, 0, 100, 20);
        EXPECT_EQ(random.Draws(), c.draws) << int(c.method);
    }
}

TEST(VaryRandomMethod, DrawsTheMethodThenActsAsThatMethod) {
    std::array<int, 3> used{};
    TRandom random(17);
    for (int i = 0; i < 3000; ++i) {
        TRandom probe = random;
        // The number drawn is used unchanged as the method and as the index into the tally.
        const int method = probe.RandInt(3);
        ++used[method];
        // The probe has already spent the method draw, so it stands where the real generator will
        // be once it has chosen, and the fixed method must then give the same value.
        const int32_t expected = Vary(Method(uint8_t(method), 70), probe, 0, 100, 30);
        ASSERT_EQ(Vary(Method(RandomOfThree, 70), random, 0, 100, 30), expected);
        // Equal seeds show that both paths used up the same draws, which equal values alone would
        // not prove.
        ASSERT_EQ(random.Seed(), probe.Seed());
    }
    // The standard deviation of each tally is about 26, so a margin of 100 is nearly four of them.
    for (int n : used) EXPECT_NEAR(n, 1000, 100);
}

// Decisions for values no page can set: they must neither leave the bounds nor change the
// number of draws a call makes.
TEST(Vary, OutOfRangeMethodAndExtremityWorkAsTheNearestValidOnes) {
    struct Case {
        uint8_t method;
        int8_t extremity;
        uint8_t asMethod;
        int8_t asExtremity;
    };
    const Case cases[] = {
        {4, 50, RandomOfThree, 50},
        {255, 30, RandomOfThree, 30},
        {RangedMethod, 127, RangedMethod, 100},
        {WeightedMethod, -100, WeightedMethod, 0},
        {RangedMethod, -1, RangedMethod, 0},
    };
    for (const Case& c : cases) {
        // The two generators start alike and must stay in step for 500 calls; a clamped setting
        // that cost a different number of draws would separate them.
        TRandom a(23), b(23);
        for (int i = 0; i < 500; ++i) {
            ASSERT_EQ(Vary(Method(c.method, c.extremity), a, 0, 100, 40),
                      Vary(Method(c.asMethod, c.asExtremity), b, 0, 100, 40))
                << int(c.method) << "/" << int(c.extremity);
        }
        EXPECT_EQ(a.Seed(), b.Seed());
    }
}

TEST(Vary, CenterOutsideTheBoundsActsAsTheNearestBound) {
    for (uint8_t method : {RangedMethod, WeightedMethod, RawMethod, RandomOfThree}) {
        for (int8_t extremity : {int8_t(0), int8_t(37), int8_t(100)}) {
            const TMapSettings s = Method(method, extremity);
            // One pair of generators serves the center above the range and the other the center
            // below it, so each comparison starts from equal states.
            TRandom a(31), b(31), c(31), d(31);
            for (int i = 0; i < 300; ++i) {
                ASSERT_EQ(Vary(s, a, 0, 255, 4000), Vary(s, b, 0, 255, 255));
                ASSERT_EQ(Vary(s, c, 0, 9, -50), Vary(s, d, 0, 9, 0));
            }
        }
    }
}

TEST(Vary, ResultStaysWithinBoundsForAnyCenterExtremityAndMethod) {
    const int32_t highs[] = {0, 9, 20, 100, 255, 65535};
    const int32_t centers[] = {-128, -1,  0,   1,    5,    9,     10,   20,
                               100,  255, 256, 1200, 4000, 65535, 70000};
    const int extremities[] = {-128, -1, 0, 1, 10, 49, 50, 99, 100, 101, 127};
    TRandom random(2024);
    for (int method = 0; method <= 5; ++method) {
        for (int extremity : extremities) {
            const TMapSettings s = Method(uint8_t(method), int8_t(extremity));
            for (int32_t high : highs) {
                for (int32_t center : centers) {
                    for (int i = 0; i < 20; ++i) {
                        // The generator is shared by the whole sweep, so the cost of one call is
                        // the difference between two counts.
                        const uint64_t before = random.Draws();
                        const int32_t v = Vary(s, random, 0, high, center);
                        ASSERT_GE(v, 0)
                            << method << " " << extremity << " " << high << " " << center;
                        ASSERT_LE(v, high)
                            << method << " " << extremity << " " << high << " " << center;
                        const uint64_t made = random.Draws() - before;
                        ASSERT_GE(made, 1u);
                        // Three is the dearest call: one draw for the method, then two when that
                        // method is weighted.
                        ASSERT_LE(made, 3u);
                    }
                }
            }
        }
    }
}

TEST(Vary, CountsBelowOneStillDraw) {
    // Weighted's upper side at extremity 0: h = 0 and the count 0 - 20 + 1 is below 1; the draw
    // is made all the same and the value is the center.
    const TMapSettings s = Method(WeightedMethod, 0);
    TRandom random(8);
    for (int i = 0; i < 200; ++i) {
        TRandom probe = random;
        const bool upperSide = probe.RandInt(2) == 0;
        const uint64_t before = random.Draws();
        const int32_t v = Vary(s, random, 0, 100, 20);
        // The count here is -19, yet the side draw and the value draw both happen, so later
        // results do not depend on whether the range was empty.
        EXPECT_EQ(random.Draws() - before, 2u);
        if (upperSide) {
            EXPECT_EQ(v, 20);
        }
    }
}

TEST(Vary, UpperBoundBelowTheLowerGivesTheLowerBound) {
    // An oil patch count above 127 reads back negative and becomes the upper bound.
    for (uint8_t method : {RangedMethod, WeightedMethod, RawMethod, RandomOfThree}) {
        // A count of 200 in a signed byte reads back as 200 - 256 = -56, the bound used below. The
        // center 8 lies above it and must not come through either.
        TRandom random(4);
        for (int i = 0; i < 200; ++i) ASSERT_EQ(Vary(Method(method, 100), random, 0, -56, 8), 0);
    }
}

}  // namespace
}  // namespace terrivox
