#include "mapfile/Symmetry.h"

#include <algorithm>

#include "mapfile/GameUnits.h"

namespace terrivox {

namespace {

struct TKindRow {
    TSymmetry kind;
    const char* name;
    const char* caption;
};

// Both lookups scan this table, while AllSymmetries returns kAll; a new kind needs a row here, an
// entry there and a case in each switch below.
constexpr TKindRow kKinds[] = {
    {TSymmetry::None, "none", "None"},
    {TSymmetry::Mirror, "mirror", "Mirror (left onto right)"},
    {TSymmetry::Flip, "flip", "Flip (top onto bottom)"},
    {TSymmetry::Diagonal, "diagonal", "Diagonal"},
    {TSymmetry::HalfTurn, "half-turn", "Half turn"},
    {TSymmetry::QuarterTurn, "quarter-turn", "Quarter turn"},
    {TSymmetry::Eightfold, "eightfold", "Eightfold"},
};

constexpr std::array<TSymmetry, 7> kAll = {
    TSymmetry::None,     TSymmetry::Mirror,      TSymmetry::Flip,     TSymmetry::Diagonal,
    TSymmetry::HalfTurn, TSymmetry::QuarterTurn, TSymmetry::Eightfold};

// A value outside the enum gets the "none" row, matching the fallback in Copies.
const TKindRow& RowOf(TSymmetry kind) {
    for (const TKindRow& row : kKinds)
        if (row.kind == kind) return row;
    return kKinds[0];
}

// The signs act on centred coordinates: with W = 128, x = 10 gives u = -107, negated 107, and so x
// = 117.
constexpr TSquareMap kMirror{-1, 0, 0, 1};
constexpr TSquareMap kFlip{1, 0, 0, -1};
constexpr TSquareMap kDiagonal{0, 1, 1, 0};
constexpr TSquareMap kHalfTurn{-1, 0, 0, -1};
// (x, y) to (W - 1 - y, x), and its inverse.
constexpr TSquareMap kQuarter{0, -1, 1, 0};
constexpr TSquareMap kThreeQuarters{0, 1, -1, 0};
// Each octant's mirror image across the vertical axis is its neighbour around the centre.
constexpr TSquareMap kQuarterMirror{0, -1, -1, 0};      // kQuarter after kMirror
// Same matrix as kFlip, and the next equals kDiagonal; these names give their place in the ring of
// octants.
constexpr TSquareMap kHalfMirror{1, 0, 0, -1};          // kHalfTurn after kMirror
constexpr TSquareMap kThreeQuartersMirror{0, 1, 1, 0};  // kThreeQuarters after kMirror

constexpr TSquareMap kNone[] = {kIdentity};
constexpr TSquareMap kMirrorCopies[] = {kIdentity, kMirror};
constexpr TSquareMap kFlipCopies[] = {kIdentity, kFlip};
constexpr TSquareMap kDiagonalCopies[] = {kIdentity, kDiagonal};
constexpr TSquareMap kHalfCopies[] = {kIdentity, kHalfTurn};
constexpr TSquareMap kQuarterCopies[] = {kIdentity, kQuarter, kHalfTurn, kThreeQuarters};
// Octants in turn around the centre, starting above it on the left.
constexpr TSquareMap kEightCopies[] = {
    kIdentity, kMirror,     kQuarter,       kQuarterMirror,
    kHalfTurn, kHalfMirror, kThreeQuarters, kThreeQuartersMirror};
// Players spread evenly: opposite copies for two, every other octant for four.
constexpr TSquareMap kTwoOfFour[] = {kIdentity, kHalfTurn};
constexpr TSquareMap kFourOfEight[] = {kIdentity, kQuarter, kHalfTurn, kThreeQuarters};

}  // namespace

std::span<const TSymmetry> AllSymmetries() { return kAll; }
std::string SymmetryName(TSymmetry kind) { return RowOf(kind).name; }
std::string SymmetryCaption(TSymmetry kind) { return RowOf(kind).caption; }

std::optional<TSymmetry> ParseSymmetry(const std::string& name) {
    for (const TKindRow& row : kKinds)
        if (name == row.name) return row.kind;
    return std::nullopt;
}

std::string SymmetryNamesText() {
    std::string text;
    for (const TKindRow& row : kKinds) {
        if (!text.empty()) text += ", ";
        text += row.name;
    }
    return text;
}

std::span<const TSquareMap> Copies(TSymmetry kind) {
    switch (kind) {
        case TSymmetry::None: return kNone;
        case TSymmetry::Mirror: return kMirrorCopies;
        case TSymmetry::Flip: return kFlipCopies;
        case TSymmetry::Diagonal: return kDiagonalCopies;
        case TSymmetry::HalfTurn: return kHalfCopies;
        case TSymmetry::QuarterTurn: return kQuarterCopies;
        case TSymmetry::Eightfold: return kEightCopies;
    }
    return kNone;
}

int CopyCount(TSymmetry kind) { return int(Copies(kind).size()); }

// With n = 128, Mirror keeps columns 0..63, and column 64 is the image of 63. A half turn also
// swaps top and bottom rows, so it shares Flip's test. The diagonal kinds keep y == x, since those
// cells have no other image across the diagonal.
bool InDomain(TSymmetry kind, TCell c, int n) {
    const int half = n / 2;
    switch (kind) {
        case TSymmetry::None: return true;
        case TSymmetry::Mirror: return c.x < half;
        case TSymmetry::Flip:
        case TSymmetry::HalfTurn: return c.y < half;
        case TSymmetry::Diagonal: return c.y <= c.x;
        case TSymmetry::QuarterTurn: return c.x < half && c.y < half;
        case TSymmetry::Eightfold: return c.x < half && c.y < half && c.y <= c.x;
    }
    return true;
}

bool InDomainStrictly(TSymmetry kind, TCell c, int n) {
    if (!InDomain(kind, c, n)) return false;
    const bool onDiagonal = kind == TSymmetry::Diagonal || kind == TSymmetry::Eightfold;
    return !(onDiagonal && c.x == c.y);
}

// Must agree with InDomain cell for cell. An empty row has end at or below first: Eightfold's row
// 70 of 128 gives {70, 0}, so loop with x < end and don't subtract.
TColumns DomainColumns(TSymmetry kind, int y, int n) {
    const int half = n / 2;
    switch (kind) {
        case TSymmetry::None: return {0, n};
        case TSymmetry::Mirror: return {0, half};
        case TSymmetry::Flip:
        case TSymmetry::HalfTurn: return {0, y < half ? n : 0};
        case TSymmetry::Diagonal: return {y, n};
        case TSymmetry::QuarterTurn: return {0, y < half ? half : 0};
        case TSymmetry::Eightfold: return {y, y < half ? half : 0};
    }
    return {0, n};
}

// For QuarterTurn, n = 128 and cell (100, 10), the first three copies give (100, 10), (117, 100)
// and (27, 117), all outside; kThreeQuarters gives (10, 27) and is returned.
TSquareMap ToDomain(TSymmetry kind, TCell cell, int n) {
    for (const TSquareMap& g : Copies(kind))
        if (InDomain(kind, MapCell(g, cell, n, n), n)) return g;
    return kIdentity;
}

// Opposite corners may trade places, so the minimum is taken per axis: a 3 by 3 footprint at (10,
// 5) mirrored on side 128 has corners (117, 5) and (115, 7), hence (115, 5).
TCell MapFootprint(const TSquareMap& g, TCell at, int size, int n) {
    const TCell p = MapCell(g, at, n, n);
    const TCell q = MapCell(g, {at.x + size - 1, at.y + size - 1}, n, n);
    return {std::min(p.x, q.x), std::min(p.y, q.y)};
}

// Size two keeps even positions even: on side 128, x = 10 mirrors to 116, where size one would
// give 117.
int MovedFootprint(uint8_t type) {
    const bool evenGrid =
        (type >= 26 && type <= 33) || (type >= 38 && type <= 43) || type == kOilPatch;
    return evenGrid ? 2 : UnitFootprint(type);
}

// Treats the tile as a 2 by 2 map with bit = x + 2y. Mirroring the left half, 5, gives the right
// half, 10. The number of set bits never changes.
unsigned MapQuarters(const TSquareMap& g, unsigned quarters) {
    unsigned moved = 0;
    for (int bit = 0; bit < 4; ++bit) {
        if ((quarters & (1u << bit)) == 0) continue;
        const TCell to = MapCell(g, {bit & 1, bit >> 1}, 2, 2);
        moved |= 1u << (to.x + 2 * to.y);
    }
    return moved;
}

// The family is the whole high byte, so 0x1234 is rejected, while 0x0234 has index 3 and gives
// pattern 4.
unsigned BoundaryPattern(uint16_t tile) {
    const unsigned family = tile >> 8, index = (tile >> 4) & 0xF;
    if (family < 0x1 || family > 0x7 || index > 0xD) return 0;
    return index + 1;
}

namespace {

// The variation of the family's first image of a pattern index.
int FirstVariation(unsigned family, unsigned index) { return family == 0x2 && index == 0x2; }

}  // namespace

// Patterns 1..14 stay within 1..14, so subtracting 1 cannot wrap. Flipping 0x0221 turns pattern 3
// into 12, index 0xB, and variation 1 into 0, giving 0x02B0. The clamp keeps the variation from
// spilling into the index digit.
uint16_t MapTile(const TSquareMap& g, uint16_t tile) {
    const unsigned pattern = BoundaryPattern(tile);
    if (pattern == 0) return tile;
    const unsigned family = tile >> 8, index = pattern - 1;
    const unsigned movedIndex = MapQuarters(g, pattern) - 1;
    const int variation =
        int(tile & 0xF) - FirstVariation(family, index) + FirstVariation(family, movedIndex);
    return uint16_t(family << 8 | movedIndex << 4 | unsigned(std::clamp(variation, 0, 15)));
}

// Indices 0xE and 0xF map to themselves, as they have no pattern to move.
TTileMover::TTileMover(const TSquareMap& g) {
    for (unsigned index = 0; index < 16; ++index)
        index_[index] = uint8_t(index <= 0xD ? MapQuarters(g, index + 1) - 1 : index);
}

// Must give the same result as MapTile; change the two together.
uint16_t TTileMover::Move(uint16_t tile) const {
    const unsigned family = tile >> 8, index = (tile >> 4) & 0xF;
    if (family < 0x1 || family > 0x7 || index > 0xD) return tile;
    const unsigned moved = index_[index];
    const int variation =
        int(tile & 0xF) - FirstVariation(family, index) + FirstVariation(family, moved);
    return uint16_t(family << 8 | moved << 4 | unsigned(std::clamp(variation, 0, 15)));
}

// Six players over four copies would leave two copies with two players and two with one, so only
// two-copy kinds take six.
bool DealsEvenly(TSymmetry kind, int players) {
    switch (CopyCount(kind)) {
        case 1: return true;
        case 2: return players == 2 || players == 4 || players == 6 || players == 8;
        default: return players == 2 || players == 4 || players == 8;
    }
}

// Has to list the same counts DealsEvenly accepts.
std::string DealtCountsText(TSymmetry kind) {
    switch (CopyCount(kind)) {
        case 1: return "any number";
        case 2: return "2, 4, 6 or 8";
        default: return "2, 4 or 8";
    }
}

// Eight players on a quarter turn use all four copies twice, so player 5 shares the first copy
// with player 1. Counts that match neither special case get the whole group, without a check that
// they deal evenly.
std::span<const TSquareMap> PlayerCopies(TSymmetry kind, int players) {
    const std::span<const TSquareMap> all = Copies(kind);
    if (all.size() > 2 && players == 2) return kTwoOfFour;
    if (all.size() == 8 && players == 4) return kFourOfEight;
    return all;
}

}  // namespace terrivox
