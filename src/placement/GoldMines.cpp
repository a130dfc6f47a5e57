// Gold mines go down before any player, on 3 by 3 blocks of the land class. Each mine tries a
// random spot, then a random rectangle of spots, then scans forward and backward from the
// random spot; the scans restart every row at the spot's column, so they do not cover the whole
// map, and a mine that all four searches miss is simply left out. The count is a signed byte:
// a stored 128 or more means none.
#include "placement/GoldMines.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "generation/SymmetricStages.h"
#include "placement/PlaceNear.h"
#include "placement/UnitList.h"

namespace terrivox {

namespace {

constexpr int kMineSize = 3;

// Which cells are the top-left corner of a mine-sized block of land lying wholly on the map. A
// mine is a unit and writes no tile, so the blocks stay the same while the mines go down and
// are found once for all the searches of all the mines. Each row is kept as a set of bits, so
// that the scans step from one block to the next instead of over every cell between.
class TLandBlocks {
    static constexpr int kWords = kGridStride / 64;
    using TRowBits = std::array<uint64_t, kWords>;

public:
    explicit TLandBlocks(const TGenerationRun& run)
        : last_(std::min(run.W(), kGridStride) - (kMineSize - 1)) {
        const int w = last_ + (kMineSize - 1);
        const uint16_t land = LandClass(run);
        // Each row's land as bits, then those with land in the next two columns too...
        std::array<TRowBits, kGridStride> across{};
        for (int r = 1; r <= w; ++r) {
            const uint16_t* tiles = &run.TileMap[size_t(TGenerationRun::Index(r, 1))];
            std::array<uint8_t, kGridStride> isLand{};
            for (int q = 0; q < w; ++q) isLand[size_t(q)] = uint8_t(tiles[q] == land);
            TRowBits bits{};
            for (int word = 0; word < kWords; ++word)
                bits[size_t(word)] = PackBits(isLand.data() + 64 * word);
            TRowBits& row = across[size_t(r - 1)];
            for (int word = 0; word < kWords; ++word) {
                const uint64_t next = word + 1 < kWords ? bits[size_t(word + 1)] : 0;
                row[size_t(word)] = bits[size_t(word)] & (bits[size_t(word)] >> 1 | next << 63) &
                                    (bits[size_t(word)] >> 2 | next << 62);
            }
        }
        // ...then each of those with two more below it. The columns past the map hold no land,
        // so no block starts past the last column it can.
        for (int r = 1; r <= last_; ++r)
            for (int word = 0; word < kWords; ++word)
                bits_[size_t(r - 1)][size_t(word)] = across[size_t(r - 1)][size_t(word)] &
                                                     across[size_t(r)][size_t(word)] &
                                                     across[size_t(r + 1)][size_t(word)];
    }

    // The first block start in row r at columns from..to, or 0 when there is none.
    int First(int r, int from, int to) const {
        if (r < 1 || r > last_) return 0;
        from = std::max(from, 1);
        to = std::min(to, last_);
        for (int bit = from - 1; bit < to; bit = (bit | 63) + 1) {
            const uint64_t left = bits_[size_t(r - 1)][size_t(bit >> 6)] >> (bit & 63);
            if (left == 0) continue;
            const int found = bit + std::countr_zero(left);
            return found < to ? found + 1 : 0;
        }
        return 0;
    }

    // The last block start in row r at columns from..to, or 0 when there is none.
    int Last(int r, int from, int to) const {
        if (r < 1 || r > last_) return 0;
        from = std::max(from, 1);
        to = std::min(to, last_);
        for (int bit = to - 1; bit >= from - 1; bit = (bit & ~63) - 1) {
            const uint64_t right = bits_[size_t(r - 1)][size_t(bit >> 6)] << (63 - (bit & 63));
            if (right == 0) continue;
            const int found = bit - std::countl_zero(right);
            return found >= from - 1 ? found + 1 : 0;
        }
        return 0;
    }

private:
    // Eight 0-or-1 bytes to eight bits, the first byte the lowest bit: the multiplier moves
    // byte i to bit 56 + i, and no two of its products meet or carry.
    static uint64_t PackBits(const uint8_t* bytes) {
        uint64_t bits = 0;
        for (int group = 0; group < 8; ++group) {
            uint64_t eight = 0;
            for (int i = 0; i < 8; ++i) eight |= uint64_t(bytes[8 * group + i]) << (8 * i);
            bits |= ((eight * 0x0102040810204080ull) >> 56) << (8 * group);
        }
        return bits;
    }

    int last_;
    std::array<TRowBits, kGridStride> bits_{};
};

bool TryMine(TGenerationRun& run, int r, int q) {
    const bool placed = AddUnit(run, r, q, kOwnerNeutral, kTypeGoldMine, kMineSize);
    run.Settings.StageCount = placed ? 1 : 0;
    return placed;
}

// Tries the blocks of row r at columns from..to, left to right; returns whether one took the
// mine.
bool TryRowForward(TGenerationRun& run, const TLandBlocks& blocks, int r, int from, int to) {
    for (int q = blocks.First(r, from, to); q != 0; q = blocks.First(r, q + 1, to))
        if (TryMine(run, r, q)) return true;
    return false;
}

// The same, right to left.
bool TryRowBackward(TGenerationRun& run, const TLandBlocks& blocks, int r, int from, int to) {
    for (int q = blocks.Last(r, from, to); q != 0; q = blocks.Last(r, from, q - 1))
        if (TryMine(run, r, q)) return true;
    return false;
}

bool PlaceOneMine(TGenerationRun& run, const TLandBlocks& blocks) {
    const int w = run.W();
    int r = run.Random.RandInt(w - 3) + 1;
    int q = run.Random.RandInt(w - 3) + 1;
    IntoDomain(run, r, q, kMineSize);
    if (blocks.First(r, q, q) != 0 && TryMine(run, r, q)) return true;

    const int r1 = run.Random.RandInt(w - 3) + 1;
    const int r2 = run.Random.RandInt(w - 3) + 1;
    const int q1 = run.Random.RandInt(w - 3) + 1;
    const int q2 = run.Random.RandInt(w - 3) + 1;
    for (int rr = std::min(r1, r2); rr <= std::max(r1, r2); ++rr)
        if (TryRowForward(run, blocks, rr, std::min(q1, q2), std::max(q1, q2))) return true;

    for (int rr = r; rr <= w - 2; ++rr)
        if (TryRowForward(run, blocks, rr, q, w - 2)) return true;

    for (int rr = r; rr >= 1; --rr)
        if (TryRowBackward(run, blocks, rr, 1, q)) return true;
    return false;
}

}  // namespace

void PlaceGoldMines(TGenerationRun& run) {
    const int count = run.Settings.ResGoldMine;
    const TLandBlocks blocks(run);
    for (int n = 0; n < count; ++n) PlaceOneMine(run, blocks);
}

}  // namespace terrivox
