// Vary draws one value for a setting marked Random. The caller names the bounds and a center;
// the user's method decides how the center matters:
//
//   Ranged   draws uniformly from low up to low + k, where k is the extremity's share of the
//            center's distance to the nearer bound. The center moves only the width of the
//            range, not its position, so a typical value of 20 and of 80 behave alike.
//   Weighted picks a side with one draw, then a value between the center and a position on
//            that side: half the extremity's share of the distance to that bound, read as a
//            position on the scale rather than an offset from the center. On the upper side
//            that position usually lies below the center, and the draw then collapses to the
//            center itself.
//   Raw      draws uniformly over the whole range and ignores center and extremity.
//   Random   draws which of the three to use, afresh for every value.
//
// The draw sequence is part of every map, so the rules that keep results in range never skip
// or add a draw: a center outside the bounds is brought inside first, a count below 1 is handed
// to the generator as 0 (which draws and yields 0), and a method code above 3, which only a
// hand-made file can hold, works as "Random". An extremity outside 0..100 is clamped.
#include "settings/Vary.h"

#include <algorithm>
#include <limits>

namespace terrivox {

static_assert(std::numeric_limits<long double>::digits == 64,
              "Spread needs the 80-bit extended format (64-bit significand) for long double");

int32_t Spread(int32_t distance, int32_t percent) {
    // Two roundings, in this order: percent times 0.01, then that times the distance.
    const long double share = static_cast<long double>(percent) * 0.01L;
    const long double product = share * static_cast<long double>(distance);
    return static_cast<int32_t>(product);
}

namespace {

// A count handed to the generator; below 1 it becomes 0, which still draws and yields 0.
int32_t Draw(TRandom& random, int64_t count) {
    return random.RandInt(count < 1 ? 0 : static_cast<int32_t>(count));
}

int64_t Ranged(TRandom& random, int32_t extremity, int64_t low, int64_t high, int64_t center) {
    const int64_t d = std::min(center - low, high - center);
    const int64_t k = Spread(static_cast<int32_t>(d), extremity);
    return Draw(random, low + k + 1);
}

int64_t Weighted(TRandom& random, int32_t extremity, int64_t low, int64_t high, int64_t center) {
    const int32_t half = extremity / 2;
    if (random.RandInt(2) == 1) {
        const int64_t e = Spread(static_cast<int32_t>(center - low), half);
        return e + Draw(random, center - e + 1);
    }
    const int64_t h = Spread(static_cast<int32_t>(high - center), half);
    return center + Draw(random, h - center + 1);
}

int64_t Raw(TRandom& random, int64_t low, int64_t high) {
    return low + Draw(random, high - low + 1);
}

}  // namespace

int32_t Vary(const TMapSettings& settings, TRandom& random, int32_t low, int32_t high,
             int32_t center) {
    const int32_t extremity = std::clamp<int32_t>(settings.RandomExtremity, 0, 100);
    const int64_t lo = low;
    const int64_t hi = std::max(low, high);
    const int64_t c = std::clamp<int64_t>(center, lo, hi);

    int method = std::min<int>(settings.RandomMethod, RandomOfThree);
    if (method == RandomOfThree) method = random.RandInt(3);

    int64_t result = 0;
    switch (method) {
        case RangedMethod: result = Ranged(random, extremity, lo, hi, c); break;
        case WeightedMethod: result = Weighted(random, extremity, lo, hi, c); break;
        default: result = Raw(random, lo, hi); break;
    }
    // Every caller passes low = 0, where the methods stay in range by themselves; the clamp
    // keeps the promise for any other low too (Ranged counts from 0, not from low).
    return static_cast<int32_t>(std::clamp(result, lo, hi));
}

}  // namespace terrivox
