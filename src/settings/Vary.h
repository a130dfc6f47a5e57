// The variance methods: how a value marked Random is drawn around a center, within bounds, by
// the method and extremity the user chose on the Random Method page.
#pragma once

#include <cstdint>

#include "settings/MapSettings.h"
#include "settings/Random.h"

namespace terrivox {

// d times p percent, truncated toward zero, formed the way the generator always formed it: in
// 80-bit extended arithmetic with 0.01 as the nearest extended value (just below one hundredth),
// so an exact multiple of 100 often comes out one short (10 percent of 20 gives 1).
int32_t Spread(int32_t distance, int32_t percent);
// The same two roundings in integers, for targets whose long double is not the 80-bit one
// (WebAssembly's is 128 bits wide); Spread is this there.
int32_t SpreadInIntegers(int32_t distance, int32_t percent);

// A value drawn between low and high around center by the record's RandomMethod and
// RandomExtremity. Draws one value for Ranged and Raw, two for Weighted, and one more before
// them with the method "Random". Never fails: the result always lies in [low, high] (an empty
// range, high below low, yields low).
int32_t Vary(const TMapSettings& settings, TRandom& random, int32_t low, int32_t high,
             int32_t center);

}  // namespace terrivox
