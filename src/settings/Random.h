// The program's one random generator: a 32-bit linear congruential generator whose draws are
// part of every map's identity. A run's driver owns it and seeds it; nothing else draws from it.
#pragma once

#include <cstdint>

namespace terrivox {

class TRandom {
public:
    explicit TRandom(uint32_t seed = 0) : seed_(seed) {}

    // A uniform integer in 0..n-1, and 0 when n is 0 or 1. Every call advances the seed, whatever
    // n is; a negative n is read as a large unsigned count, which every seed's maps rely on.
    int32_t RandInt(int32_t n) {
        seed_ = seed_ * 134775813u + 1u;
        ++draws_;
        uint64_t product = uint64_t(uint32_t(n)) * uint64_t(seed_);
        return int32_t(uint32_t(product >> 32));
    }

    uint32_t Seed() const { return seed_; }
    void SetSeed(uint32_t seed) { seed_ = seed; }
    // Draws made since construction; for diagnostics and tests.
    uint64_t Draws() const { return draws_; }

    // The start-up seed: milliseconds since midnight of the local clock.
    static uint32_t ClockSeed();

private:
    uint32_t seed_;
    uint64_t draws_ = 0;
};

}  // namespace terrivox
