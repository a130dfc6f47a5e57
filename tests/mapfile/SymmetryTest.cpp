// The symmetries of the square and what they do to cells, footprints, quarters and tile numbers;
// the kinds' names.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "mapfile/Symmetry.h"

namespace terrivox {
namespace {

std::span<const TSquareMap> AllEight() { return Copies(TSymmetry::Eightfold); }

TEST(Symmetry, KindsReadBackFromTheirNamesAndNothingElseIsAKind) {
    for (const TSymmetry kind : AllSymmetries())
        EXPECT_EQ(ParseSymmetry(SymmetryName(kind)), kind) << SymmetryName(kind);
    // Names match exactly: a capital letter, a space in place of the hyphen or just the start of a
    // name gives no kind.
    for (const char* word : {"", "Mirror", "quarter turn", "eight"})
        EXPECT_EQ(ParseSymmetry(word), std::nullopt) << word;
    EXPECT_EQ(SymmetryNamesText(),
              "none, mirror, flip, diagonal, half-turn, quarter-turn, eightfold");
}

TEST(Symmetry, EachKindsCopiesFormAGroupAndTheDomainHoldsOneCellOfEveryOrbit) {
    constexpr int n = 32;
    for (const TSymmetry kind : AllSymmetries()) {
        SCOPED_TRACE(SymmetryName(kind));
        const std::span<const TSquareMap> copies = Copies(kind);
        EXPECT_EQ(copies.front(), kIdentity);
        for (const TSquareMap& g : copies)
            for (const TSquareMap& f : copies) {
                // Compose(g, f) applies f first and then g, the order the nested MapCell below
                // checks; swapped arguments give another map where two symmetries do not commute.
                const TSquareMap gf = Compose(g, f);
                EXPECT_NE(std::find(copies.begin(), copies.end(), gf), copies.end());
                // This cell lies on neither diagonal, since 5 differs from 19 and 5 + 19 is not
                // 31. Its eight images are all different, so a wrong map cannot give the right
                // cell by chance.
                const TCell c{5, 19};
                EXPECT_EQ(MapCell(gf, c, n, n), MapCell(g, MapCell(f, c, n, n), n, n));
                EXPECT_EQ(MapCell(Inverse(g), MapCell(g, c, n, n), n, n), c);
            }
        int domain = 0, strict = 0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const TCell c{x, y};
                domain += InDomain(kind, c, n);
                strict += InDomainStrictly(kind, c, n);
                // Exactly one image of the cell lies in the domain, and ToDomain finds it.
                std::vector<TCell> inDomain;
                // Two maps can send a cell to the same place, as the diagonal kind does with a
                // cell on its axis, so equal images count once.
                for (const TSquareMap& g : copies) {
                    const TCell to = MapCell(g, c, n, n);
                    if (InDomain(kind, to, n) &&
                        std::find(inDomain.begin(), inDomain.end(), to) == inDomain.end())
                        inDomain.push_back(to);
                }
                // A failure has to stop the test here, because the next line reads element 0.
                ASSERT_EQ(inDomain.size(), 1u) << x << ", " << y;
                EXPECT_EQ(MapCell(ToDomain(kind, c, n), c, n, n), inDomain[0]);
                const TColumns row = DomainColumns(kind, y, n);
                EXPECT_EQ(InDomain(kind, c, n), x >= row.first && x < row.end);
                // Rows are 128 apart in the index although the map is 32 wide. Mirrored, cell 5,
                // 19 goes to 26, 19, at index 19 * 128 + 26 = 2458.
                const TIndexMap at = IndexMapOf(copies.back(), n, 128);
                const TCell to = MapCell(copies.back(), c, n, n);
                EXPECT_EQ(at.At(x, y), to.y * 128 + to.x);
            }
        // The domain's cells, and of them those on the diagonal (their own images).
        struct TSize {
            TSymmetry kind;
            int cells, onAxis;
        };
        // The diagonal kind keeps its 32 axis cells and half of the other 992, so 528. Eightfold
        // keeps as many as a triangle in a 16 by 16 quarter: 16 * 17 / 2 = 136.
        constexpr TSize kSizes[] = {
            {TSymmetry::None, 1024, 0},      {TSymmetry::Mirror, 512, 0},
            {TSymmetry::Flip, 512, 0},       {TSymmetry::Diagonal, 528, 32},
            {TSymmetry::HalfTurn, 512, 0},   {TSymmetry::QuarterTurn, 256, 0},
            {TSymmetry::Eightfold, 136, 16},
        };
        for (const TSize& size : kSizes) {
            if (size.kind != kind) continue;
            EXPECT_EQ(domain, size.cells);
            EXPECT_EQ(strict, size.cells - size.onAxis);
        }
    }
}

TEST(Symmetry, QuartersAndFootprintsMoveWithTheMap) {
    struct TCase {
        TSquareMap g;
        unsigned quarters, moved;
    };
    const std::span<const TSquareMap> eight = AllEight();
    // The turn is picked by its place among the eight copies, so the expected values below depend
    // on that order.
    const TSquareMap mirror = Copies(TSymmetry::Mirror)[1], flip = Copies(TSymmetry::Flip)[1],
                     diagonal = Copies(TSymmetry::Diagonal)[1], quarter = eight[2];
    // Bits 1 and 2 lie side by side, as do 4 and 8; 1 is above or below 4, and 2 above or below 8.
    // A mirror therefore swaps 1 with 2, a flip 1 with 4.
    const TCase cases[] = {
        {mirror, 1, 2},    {mirror, 1 | 4, 2 | 8}, {flip, 1 | 2, 4 | 8}, {flip, 2, 8},
        {diagonal, 2, 4},  {diagonal, 9, 9},       {quarter, 1, 2},      {quarter, 1 | 2, 2 | 8},
        {kIdentity, 6, 6}, {mirror, 15, 15},
    };
    for (const TCase& c : cases) EXPECT_EQ(MapQuarters(c.g, c.quarters), c.moved) << c.quarters;
    // A 3 by 3 mine at x 2 of a 32-wide map is at x 27 mirrored; turned, its rows become columns.
    EXPECT_EQ(MapFootprint(mirror, {2, 5}, 3, 32), (TCell{27, 5}));
    // The result is again the corner with the lowest x and y: the new x is 32 - 3 - 5 = 24 and the
    // new y is the old x.
    EXPECT_EQ(MapFootprint(quarter, {2, 5}, 3, 32), (TCell{24, 2}));
    // Ships move as two by two and stay on even cells.
    EXPECT_EQ(MovedFootprint(30), 2);
    // With size 2 the new x is 32 - 2 - 4 = 26; moved as a single cell it would be 31 - 4 = 27, an
    // odd column.
    EXPECT_EQ(MapFootprint(mirror, {4, 6}, MovedFootprint(30), 32).x % 2, 0);
}

TEST(Symmetry, BoundaryTilesMoveTheirPatternAndKeepTheirFamilyAndVariation) {
    const TSquareMap flip = Copies(TSymmetry::Flip)[1];
    // The generator's lower half of water against coast starts at variation 1.
    EXPECT_EQ(MapTile(flip, 0x221), 0x2B0);
    // Variation 2 counts from 0 at index 0xB but from 1 at index 2, so it becomes 3.
    EXPECT_EQ(MapTile(flip, 0x2B2), 0x223);
    EXPECT_EQ(MapTile(flip, 0x0053), 0x0053);  // solid: itself
    std::vector<uint16_t> tiles;
    for (const uint16_t family : {0x200, 0x400, 0x500, 0x700})
        for (uint16_t index = 0; index <= 0xD; ++index)
            for (uint16_t variation = 0; variation <= 2; ++variation)
                tiles.push_back(
                    uint16_t(family | index << 4 | (variation + (family == 0x200 && index == 2))));
    for (const TSquareMap& g : AllEight()) {
        const TTileMover mover(g);
        for (const uint16_t t : tiles) {
            const uint16_t moved = MapTile(g, t);
            EXPECT_EQ(mover(t), moved);
            EXPECT_EQ(moved >> 8, t >> 8);
            EXPECT_EQ(BoundaryPattern(moved), MapQuarters(g, BoundaryPattern(t)));
            // Moving by f and then g must equal one move by their composition, including the
            // variation offset of index 2.
            for (const TSquareMap& f : AllEight())
                EXPECT_EQ(MapTile(g, MapTile(f, t)), MapTile(Compose(g, f), t)) << t;
        }
    }
}

}  // namespace
}  // namespace terrivox
