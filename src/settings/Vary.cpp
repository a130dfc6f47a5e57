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

namespace {

// A number as Significand times two to the Exponent.
struct TBinary {
    unsigned __int128 Significand;
    int Exponent;
};

// Rounded to 64 significant bits, to nearest with ties to even, as the extended format rounds.
TBinary ToExtended(TBinary x) {
    int bits = 0;
    for (unsigned __int128 v = x.Significand; v != 0; v >>= 1) ++bits;
    if (bits <= 64) return x;
    const int drop = bits - 64;
    const unsigned __int128 one = 1;
    const unsigned __int128 rest = x.Significand & ((one << drop) - 1);
    const unsigned __int128 half = one << (drop - 1);
    unsigned __int128 kept = x.Significand >> drop;
    if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
    return {kept, x.Exponent + drop};
}

// 0.01 as the nearest extended value: round(2^70 / 100) times 2^-70, just below one hundredth.
constexpr TBinary kHundredth = {11805916207174113034ull, -70};

}  // namespace

int32_t SpreadInIntegers(int32_t distance, int32_t percent) {
    if (distance == 0 || percent == 0) return 0;
    const bool negative = (distance < 0) != (percent < 0);
    const auto magnitude = [](int32_t v) { return uint64_t(v < 0 ? -int64_t(v) : int64_t(v)); };
    const TBinary share =
        ToExtended({kHundredth.Significand * magnitude(percent), kHundredth.Exponent});
    const TBinary product = ToExtended({share.Significand * magnitude(distance), share.Exponent});
    // Toward zero. With a percent of at most 100, as every caller's, the product fits.
    unsigned __int128 whole = 0;
    if (product.Exponent >= 0)
        whole = product.Exponent < 64 ? product.Significand << product.Exponent : 0;
    else if (product.Exponent > -128)
        whole = product.Significand >> -product.Exponent;
    const int64_t value = int64_t(uint64_t(whole));
    return static_cast<int32_t>(negative ? -value : value);
}

int32_t Spread(int32_t distance, int32_t percent) {
    if constexpr (std::numeric_limits<long double>::digits != 64) {
        return SpreadInIntegers(distance, percent);
    } else {
        // Two roundings, in this order: percent times 0.01, then that times the distance.
        const long double share = static_cast<long double>(percent) * 0.01L;
        const long double product = share * static_cast<long double>(distance);
        return static_cast<int32_t>(product);
    }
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
