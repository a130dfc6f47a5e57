#include "report/LandIndex.h"

#include <array>
#include <bit>
#include <cstring>

#include "mapfile/GameUnits.h"
#include "preview/TileTerrain.h"
#include "report/TownHallSites.h"

namespace terrivox {

namespace {

// A cell's ground as bits: the first three are walked (their rows of bits are kept), the last
// three only counted.
enum : uint8_t {
    kLandFlag = 1,
    kBuildableFlag = 2,
    kForestFlag = 4,
    kWaterFlag = 8,
    kMountainsFlag = 16,
    kBlankFlag = 32,
};
constexpr int kWalkedFlags = 3;
constexpr int kCountedFlags = 3;  // bits 3, 4, 5
constexpr TGround kCountedGround[kCountedFlags] = {TGround::Water, TGround::Mountains,
                                                   TGround::Blank};

// GroundKind reads only a tile's upper twelve bits; a table of their flags saves a branchy call
// per cell, which counts when a search scores thousands of candidates.
const std::array<uint8_t, 4096>& FlagTable() {
    static const std::array<uint8_t, 4096> table = [] {
        std::array<uint8_t, 4096> t{};
        for (std::size_t k = 0; k < t.size(); ++k) {
            const TGroundKind g = GroundKind(uint16_t(k << 4));
            uint8_t f = g.Buildable ? kBuildableFlag : 0;
            if (g.Ground == TGround::Land) f |= kLandFlag;
            if (g.Ground == TGround::Forest) f |= kForestFlag;
            if (g.Ground == TGround::Water) f |= kWaterFlag;
            if (g.Ground == TGround::Mountains) f |= kMountainsFlag;
            if (g.Ground == TGround::Blank) f |= kBlankFlag;
            t[k] = f;
        }
        return t;
    }();
    return table;
}

// Eight bytes, the first in the lowest bits, whatever the machine's byte order.
uint64_t LoadBytes(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    if constexpr (std::endian::native == std::endian::big) {
        v = 0;
        for (int j = 7; j >= 0; --j) v = (v << 8) | p[j];
    }
    return v;
}

constexpr uint64_t kLowBits = 0x0101010101010101u;  // bit 0 of every byte

// Four movement words as the four 16-bit lanes of one number, the first lowest (on a machine
// whose byte order puts them so; the callers check).
uint64_t LoadWords(const uint16_t* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Bit j of the result is bit 0 of lane j: the multiplier moves lane j's bit to bit 48 + j, and
// no other product reaches bits 48..51.
uint64_t GatherLanes(uint64_t lanes) {
    constexpr uint64_t kLaneBits = 0x0001000100010001u;
    constexpr uint64_t kToTop =
        (uint64_t(1) << 3) | (uint64_t(1) << 18) | (uint64_t(1) << 33) | (uint64_t(1) << 48);
    return (((lanes & kLaneBits) * kToTop) >> 48) & 0xF;
}

// Bit j of the result is bit `bit` of byte j of `bytes`: eight cells' flags to eight cells' bits.
uint64_t GatherBit(uint64_t bytes, int bit) {
    return (((bytes >> bit) & kLowBits) * 0x0102040810204080u) >> 56;
}

// Set bits of a word, without a library call on machines whose baseline has no instruction.
int CountOnes(uint64_t v) {
    v -= (v >> 1) & 0x5555555555555555u;
    v = (v & 0x3333333333333333u) + ((v >> 2) & 0x3333333333333333u);
    v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return int((v * kLowBits) >> 56);
}

// The bits of cells x0..x1 within word `word` of a row.
uint64_t SpanInWord(int word, int x0, int x1) {
    const int lo = std::max(x0 - word * 64, 0), hi = std::min(x1 - word * 64, 63);
    const uint64_t upTo = hi == 63 ? ~uint64_t(0) : (uint64_t(1) << (hi + 1)) - 1;
    return upTo & (~uint64_t(0) << lo);
}

}  // namespace

TLandIndex::TLandIndex(const TMapModel& map)
    : w(map.Width), h(map.Height), land(w, h), buildableCells(w, h), forest(w, h) {
    const int words = land.Words;
    const std::array<uint8_t, 4096>& table = FlagTable();
    TCellRows* walked[kWalkedFlags] = {&land, &buildableCells, &forest};
    std::vector<uint16_t> keys(std::size_t(w), 0);
    for (int y = 0; y < h; ++y) {
        const uint16_t* tiles = map.Tiles.data() + std::size_t(y) * std::size_t(w);
        // The table's keys of the row first: the compiler shifts many tiles at once.
        for (int x = 0; x < w; ++x) keys[std::size_t(x)] = uint16_t(tiles[x] >> 4);
        uint64_t word[kWalkedFlags] = {};
        // Per byte, how many of the word's cells have each counted flag.
        uint64_t tally[kCountedFlags] = {};
        for (int x0 = 0; x0 < w; x0 += 8) {
            // Eight cells' flags, the first in the lowest byte; none past the width.
            uint8_t eight[8] = {};
            if (x0 + 8 <= w) {
                for (int k = 0; k < 8; ++k) eight[k] = table[keys[std::size_t(x0 + k)]];
            } else {
                for (int k = 0; k < w - x0; ++k) eight[k] = table[keys[std::size_t(x0 + k)]];
            }
            const uint64_t bytes = LoadBytes(eight);
            const int j = (x0 >> 3) & 7;
            for (int b = 0; b < kWalkedFlags; ++b) word[b] |= GatherBit(bytes, b) << (8 * j);
            for (int b = 0; b < kCountedFlags; ++b)
                tally[b] += (bytes >> (kWalkedFlags + b)) & kLowBits;
            if (j < 7 && x0 + 8 < w) continue;
            // The word is full, or the row ends.
            for (int b = 0; b < kWalkedFlags; ++b) {
                walked[b]->Row(y)[x0 >> 6] = word[b];
                word[b] = 0;
            }
            for (int b = 0; b < kCountedFlags; ++b) {
                counts[int(kCountedGround[b])] += int((tally[b] * kLowBits) >> 56);
                tally[b] = 0;
            }
            counts[int(TGround::Land)] += CountOnes(walked[0]->Row(y)[x0 >> 6]);
            counts[int(TGround::Forest)] += CountOnes(walked[2]->Row(y)[x0 >> 6]);
        }
    }
    // The shares above are the terrain's; where a land unit walks and builds, the movement
    // words say when the map has them (they carry the generator's shallow water, secret passes,
    // impassable land and reversed land and water, which the tiles do not show).
    if (map.Movement.size() == map.Tiles.size()) {
        for (int y = 0; y < h; ++y) {
            const uint16_t* row = map.Movement.data() + std::size_t(y) * std::size_t(w);
            for (int i = 0; i < words; ++i) {
                const int x0 = i * 64, n = std::min(64, w - x0);
                uint64_t walk = 0, build = 0;
                int k = 0;
                if constexpr (std::endian::native == std::endian::little) {
                    for (; k + 4 <= n; k += 4) {
                        const uint64_t four = LoadWords(row + x0 + k);
                        walk |= GatherLanes(four & ~(four >> 7)) << k;
                        build |= GatherLanes(four & ~(four >> 7) & ~(four >> 4)) << k;
                    }
                }
                for (; k < n; ++k) {
                    walk |= uint64_t(WalkableWord(row[x0 + k])) << k;
                    build |= uint64_t(BuildableWord(row[x0 + k])) << k;
                }
                land.Row(y)[i] = walk;
                buildableCells.Row(y)[i] = build;
            }
        }
    }
    // Buildings stand on the ground counted above and block walking and building over it.
    ClearBuildings(map, land);
    ClearBuildings(map, buildableCells);
    for (const TMapUnit& u : map.Units)
        if (IsBuilding(u.Type)) {
            const int size = UnitFootprint(u.Type);
            buildings.push_back({u.X, u.Y, u.X + size - 1, u.Y + size - 1});
        }
    const TCellRows sites = TownHallSites(map, buildableCells);

    // Cut each row into runs, with its buildable cells, forest beside it and sites on it.
    std::vector<uint64_t> forestNear(std::size_t(words), 0);
    rowFirst.assign(std::size_t(h) + 1, 0);
    runs.reserve(std::size_t(h) * 8);
    for (int y = 0; y < h; ++y) {
        rowFirst[std::size_t(y)] = int(runs.size());
        const uint64_t* row = land.Row(y);
        // Forest in this row or the ones above and below, spread one cell to either side.
        for (int i = 0; i < words; ++i) {
            uint64_t f = forest.Row(y)[i];
            if (y > 0) f |= forest.Row(y - 1)[i];
            if (y + 1 < h) f |= forest.Row(y + 1)[i];
            forestNear[std::size_t(i)] = f;
        }
        uint64_t carry = 0;
        for (int i = 0; i < words; ++i) {
            const uint64_t f = forestNear[std::size_t(i)];
            const uint64_t next = i + 1 < words ? forestNear[std::size_t(i) + 1] : 0;
            forestNear[std::size_t(i)] = f | (f << 1) | carry | (f >> 1) | (next << 63);
            carry = f >> 63;
        }
        const uint64_t* buildRow = buildableCells.Row(y);
        const uint64_t* siteRow = sites.Row(y);
        auto addRun = [&](int x0, int x1) {
            uint64_t lumber = 0, site = 0;
            int count = 0;
            for (int i = x0 >> 6; i <= x1 >> 6; ++i) {
                const uint64_t span = SpanInWord(i, x0, x1);
                // Runs all buildable or not at all are common, and need no count.
                const uint64_t b = buildRow[i] & span;
                count += b == 0 ? 0 : b == span ? CountOnes(span) : CountOnes(b);
                lumber |= forestNear[std::size_t(i)] & span;
                site |= siteRow[i] & span;
            }
            runs.push_back({x0, x1, int(runs.size()), count, lumber != 0, site != 0});
        };
        // A run starts at a land cell whose left neighbour is not land, and ends at one
        // whose right neighbour is not; the k-th start and the k-th end make a run.
        int open = -1;
        for (int i = 0; i < words; ++i) {
            const uint64_t v = row[i];
            const uint64_t before = i > 0 ? row[i - 1] >> 63 : 0;
            const uint64_t after = i + 1 < words ? row[i + 1] << 63 : 0;
            uint64_t starts = v & ~((v << 1) | before);
            uint64_t ends = v & ~((v >> 1) | after);
            for (;;) {
                if (open < 0) {
                    if (starts == 0) break;
                    open = i * 64 + std::countr_zero(starts);
                    starts &= starts - 1;
                } else {
                    if (ends == 0) break;
                    addRun(open, i * 64 + std::countr_zero(ends));
                    ends &= ends - 1;
                    open = -1;
                }
            }
        }
    }
    rowFirst[std::size_t(h)] = int(runs.size());

    // Join each run to the runs above it that it touches, corners included, by the smaller
    // run number: a mass's first run stands for it.
    TLandRun* piece = runs.data();
    auto root = [&](int r) {
        while (piece[r].Parent != r) {
            piece[r].Parent = piece[piece[r].Parent].Parent;
            r = piece[r].Parent;
        }
        return r;
    };
    for (int y = 1; y < h; ++y) {
        int above = rowFirst[std::size_t(y) - 1];
        const int aboveEnd = rowFirst[std::size_t(y)], end = rowFirst[std::size_t(y) + 1];
        for (int r = aboveEnd; r < end; ++r) {
            const int x0 = piece[r].X0, x1 = piece[r].X1;
            while (above < aboveEnd && piece[above].X1 < x0 - 1) ++above;
            int joined = r;  // the root of r's mass so far
            for (int q = above; q < aboveEnd && piece[q].X0 <= x1 + 1; ++q) {
                const int a = root(q);
                if (a < joined) {
                    piece[joined].Parent = a;
                    joined = a;
                } else if (a > joined) {
                    piece[a].Parent = joined;
                }
            }
        }
    }

    // Number the masses in the order of their first runs, and add up their runs.
    const std::size_t pieces = runs.size();
    massOfRun.assign(pieces, 0);
    // A run's parent comes before it and is of its mass.
    for (std::size_t r = 0; r < pieces; ++r) {
        const int parent = piece[r].Parent;
        if (parent == int(r)) {
            massOfRun[r] = int(buildable.size());
            buildable.push_back(0);
            lumber.push_back(0);
            site.push_back(0);
        } else {
            massOfRun[r] = massOfRun[std::size_t(parent)];
        }
        const std::size_t m = std::size_t(massOfRun[r]);
        buildable[m] += piece[r].Buildable;
        lumber[m] |= piece[r].Lumber;
        site[m] |= piece[r].Site;
    }
}

}  // namespace terrivox
