#include <gtest/gtest.h>

#include <cstdint>

#include "settings/Random.h"

namespace terrivox {
namespace {

// Worked by hand from seed := seed * 134775813 + 1 (mod 2^32) and result := high 32 bits of
// n * seed, starting from seed 12.
TEST(RandInt, FollowsTheLinearCongruentialSequence) {
    struct Step {
        int32_t n;
        uint32_t seedAfter;
        uint32_t result;
    };
    const Step steps[] = {
        {100, 0x6066303Du, 37},          // 100 * 1617309757 / 2^32 = 37.66
        {0, 0xFCC66532u, 0},             // n = 0 gives 0 but advances
        {1, 0xF59DC1FBu, 0},             // n = 1 likewise
        {10, 0x0BF235E8u, 0},            // 10 * 200422888 / 2^32 = 0.47
        {-1, 0x0EC6AD89u, 0x0EC6AD88u},  // -1 reads as 2^32 - 1: the result is seed - 1
        {256, 0x6FA407AEu, 111},         // 256 * 0x6FA407AE / 2^32 = 0x6F
    };
    TRandom random(12);
    uint64_t draws = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.n);
        EXPECT_EQ(uint32_t(random.RandInt(step.n)), step.result);
        EXPECT_EQ(random.Seed(), step.seedAfter);
        EXPECT_EQ(random.Draws(), ++draws);
    }
}

TEST(RandInt, StaysBelowItsCount) {
    TRandom random(7);
    for (int i = 0; i < 10000; ++i) {
        const int32_t n = 1 + i % 300;
        const int32_t r = random.RandInt(n);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, n);
    }
}

TEST(RandInt, SetSeedRestartsTheSequence) {
    TRandom a(99);
    const int32_t first = a.RandInt(1000);
    a.RandInt(1000);
    a.SetSeed(99);
    EXPECT_EQ(a.RandInt(1000), first);
}

TEST(RandInt, ClockSeedIsMillisecondsOfTheDay) {
    EXPECT_LT(TRandom::ClockSeed(), 24u * 60 * 60 * 1000);
}

}  // namespace
}  // namespace terrivox
