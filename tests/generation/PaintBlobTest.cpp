/*
 * Checks the blob brush PaintBlob, the count CountSurrounded and the whole-map answers of
 * TAllowedCells on maps whose result is known by hand or from the cell-by-cell rule. PaintBlob
 * turns cells of one class into another, takes two draws for each row of the blob even where it
 * paints nothing, and returns how many cells of the new class the whole map holds. Among terrain
 * classes a third class next to a cell keeps it from being painted; the raw classes 0 and 1 skip
 * that rule. NeighboursAllow gives the rule for one cell, TAllowedCells for all at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BrushRun.h"
#include "generation/PaintBlob.h"
#include "generation/StageLoop.h"

namespace terrivox {
namespace {

using brushtest::TBrushRun;

// Rows 1..picture.size() of the map as '#' for `cls` and '.' for anything else.
std::vector<std::string> Picture(const TBrushRun& t, uint16_t cls, int rows) {
    std::vector<std::string> out;
    for (int r = 1; r <= rows; ++r) {
        std::string line;
        for (int q = 1; q <= t.settings.MapSize; ++q) line += t.run->Tile(r, q) == cls ? '#' : '.';
        out.push_back(line);
    }
    return out;
}

TEST(PaintBlob, SmallSizesPaintNothingButDrawAndCountTheWholeMap) {
    for (uint16_t size : {0, 1, 2}) {
        for (uint32_t seed : {1u, 7u, 99u, 12345u}) {
            TBrushRun t(16, seed);
            t.Fill(0);
            t.run->Tile(16, 16) = 1;  // land the brush did not paint still counts
            t.run->Tile(1, 9) = 1;
            // Starts run from -2 to 16 in steps of 3, 49 for each seed, some of them off the map.
            // The grid is kept between calls, so one wrongly painted cell would spoil the later
            // counts too.
            for (int r = -2; r <= 17; r += 3) {
                for (int q = -2; q <= 17; q += 3) {
                    const uint64_t before = t.random.Draws();
                    EXPECT_EQ(PaintBlob(*t.run, 0, 1, r, q, size), 2) << "size " << size;
                    // Size 0 draws as size 1 does, two rows and four draws; size 2 has three rows
                    // and six draws.
                    const uint64_t rows = size == 0 ? 2 : size + 1;
                    EXPECT_EQ(t.random.Draws() - before, 2 * rows) << "size " << size;
                }
            }
            EXPECT_EQ(t.Count(1), 2) << "size " << size << " seed " << seed;
        }
    }
}

TEST(PaintBlob, SizeThreeAndMorePaint) {
    TBrushRun t(32, 7);
    t.Fill(0);
    int32_t count = 0;
    // Each return value counts the whole map, so the last one covers what all 20 blobs painted.
    for (int k = 0; k < 20; ++k) count = PaintBlob(*t.run, 0, 1, 10, 10, 3);
    EXPECT_GT(count, 0);
    EXPECT_EQ(count, t.Count(1));
}

TEST(PaintBlob, BlobOffTheMapPaintsNothingAndStillCounts) {
    struct Case {
        int32_t row0, col0;
        uint16_t size;
    };
    // The left column wanders up to two cells a row either way, so "wholly off" means far off.
    const Case cases[] = {{-40, 5, 20}, {5, -200, 20}, {33, 5, 20}, {5, 100, 20}, {-30, -30, 10}};
    // Starting at column 100, 21 rows can bring the left column back by at most 42, to 58, still
    // right of column 32. A start at row 33 is below the map at once, as the rows only go down.
    for (const Case& c : cases) {
        TBrushRun t(32, 3);
        t.Fill(0);
        t.run->Tile(32, 32) = 1;
        const uint64_t before = t.random.Draws();
        EXPECT_EQ(PaintBlob(*t.run, 0, 1, c.row0, c.col0, c.size), 1);
        EXPECT_EQ(t.random.Draws() - before, 2u * (c.size + 1));
        EXPECT_EQ(t.Count(1), 1);
    }
}

// Seed 1 draws 0 6 1 2 5 2 1 2 for the first eight RandInt(8). A size-3 blob at (2, 2) walks:
// row 2 col 2 width 2, grows by 4 to 6 (columns 2..8); row 3 col 3, shrinks to 2 (3..5); rows 4
// and 5 are among the last three and shrink below 0.
TEST(PaintBlob, WalksTheBlobRowByRowAndKeepsThirdClassesAtBay) {
    struct Case {
        const char* what;
        uint16_t fill, from, to;
        int32_t row0, col0;
        int otherRow, otherCol;  // a cell of a third class, or 0
        uint16_t other;
        std::vector<std::string> expected;
    };
    // The third class at (4, 4) touches columns 3 to 5 of row 3, so that strip vanishes while row
    // 2 stays whole. A start at (0, -1) shifts the blob up two rows and left three: the long strip
    // falls on row 0 and is lost, and the short one covers columns 0 to 2 of row 1, of which 1 and
    // 2 are on the map. Water at (1, 3) then takes away column 2 as well.
    const Case cases[] = {
        {"raw water to land",
         0,
         0,
         1,
         2,
         2,
         0,
         0,
         0,
         {"..........", ".#######..", "..###.....", ".........."}},
        {"raw classes ignore their neighbours",
         0,
         0,
         1,
         2,
         2,
         4,
         4,
         0x10,
         {"..........", ".#######..", "..###.....", ".........."}},
        {"coast next to a boundary tile stays",
         0x30,
         0x30,
         0x50,
         2,
         2,
         4,
         4,
         0x200,
         {"..........", ".#######..", "..........", ".........."}},
        {"buildable land next to a boundary tile stays",
         0x50,
         0x50,
         0x70,
         2,
         2,
         4,
         4,
         0x500,
         {"..........", ".#######..", "..........", ".........."}},
        {"coast at the map edge is painted",
         0x30,
         0x30,
         0x50,
         0,
         -1,
         0,
         0,
         0,
         {"##........", "..........", "..........", ".........."}},
        {"coast at the edge next to water stays",
         0x30,
         0x30,
         0x80,
         0,
         -1,
         1,
         3,
         0x10,
         {"#.........", "..........", "..........", ".........."}},
    };
    for (const Case& c : cases) {
        TBrushRun t(10, 1);
        t.Fill(c.fill);
        if (c.otherRow != 0) t.run->Tile(c.otherRow, c.otherCol) = c.other;
        t.run->Tile(10, 10) = c.to;  // already there: counted, not painted
        const uint16_t count = PaintBlob(*t.run, c.from, c.to, c.row0, c.col0, 3);
        EXPECT_EQ(Picture(t, c.to, 4), c.expected) << c.what;
        // The count is one above the marks in the picture, because (10, 10) lies below its four
        // rows: the first case shows 10 cells and counts 11.
        EXPECT_EQ(count, t.Count(c.to)) << c.what;
        EXPECT_EQ(t.random.Draws(), 8u) << c.what;
    }
}

TEST(PaintBlob, NeverPaintsNextToAThirdClass) {
    TBrushRun t(32, 2024);
    t.Fill(0x30);
    t.run->Tile(16, 16) = 0x200;
    t.run->Tile(1, 20) = 0x10;
    // 7 and 34 share no factor, so 34 starts in a row use each row and each column from -1 to 32
    // once, and 400 blobs go round them more than eleven times.
    for (int k = 0; k < 400; ++k) PaintBlob(*t.run, 0x30, 0x50, k % 34 - 1, (k * 7) % 34 - 1, 9);
    for (int r = 15; r <= 17; ++r) {
        for (int q = 15; q <= 17; ++q) {
            EXPECT_TRUE(t.run->Tile(r, q) == 0x30 || (r == 16 && q == 16)) << r << "," << q;
        }
    }
    // Water on row 1 has only five neighbours on the map: these three and the two beside it.
    for (int q = 19; q <= 21; ++q) EXPECT_EQ(t.run->Tile(2, q), 0x30);
    EXPECT_EQ(t.run->Tile(1, 19), 0x30);
    EXPECT_EQ(t.run->Tile(1, 21), 0x30);
    // The corners have off-map neighbours only besides coast, so enough blobs reach them.
    EXPECT_EQ(t.run->Tile(1, 1), 0x50);
    EXPECT_EQ(t.run->Tile(32, 32), 0x50);
}

TEST(CountSurrounded, CountsCellsWhoseNeighboursAllHoldTheClass) {
    struct Case {
        const char* what;
        int row, col;
        uint16_t other;
        int32_t expected;
    };
    const int w = 32;
    const Case cases[] = {
        {"uniform map", 0, 0, 0, w * w},
        {"one odd cell inside takes its eight neighbours, not itself", 10, 10, 0x10, w * w - 8},
        {"one odd corner cell takes three", 1, 1, 0x10, w * w - 3},
        {"one odd edge cell takes five", 1, 10, 0x10, w * w - 5},
    };
    for (const Case& c : cases) {
        TBrushRun t(w);
        t.Fill(0x50);
        if (c.row != 0) t.run->Tile(c.row, c.col) = c.other;
        // A cell's own class does not matter, so the odd cell itself still counts. In a corner it
        // has three neighbours, which brings 1024 down to 1021.
        EXPECT_EQ(CountSurrounded(*t.run, 0x50), c.expected) << c.what;
        EXPECT_EQ(t.random.Draws(), 0u);
    }
    TBrushRun t(w);
    t.Fill(0x30);
    EXPECT_EQ(CountSurrounded(*t.run, 0x50), 0);
}

TEST(CountSurrounded, LooksOnlyAtTheMapNotTheRestOfTheGrid) {
    TBrushRun t(32);
    // This has to come before Fill, which then puts coast on the map block alone. If the count
    // read past the edge, the 124 border cells would drop out of it.
    t.run->TileMap.fill(0x77);  // beyond the 32 by 32 block
    t.Fill(0x30);
    EXPECT_EQ(CountSurrounded(*t.run, 0x30), 32 * 32);
    EXPECT_EQ(PaintBlob(*t.run, 0x30, 0x50, -50, -50, 3), 0);
}

}  // namespace
}  // namespace terrivox

namespace terrivox {
namespace {

// The whole-map answer of the room measures against the brush's own cell-by-cell rule, on maps
// of three classes at every size, edges and corners included.
TEST(AllowedCells, AgreesWithTheNeighbourRuleOnEveryCell) {
    // The one cell of size 1 has no neighbour on the map, at size 2 each cell is a corner, and at
    // size 3 only the middle one has all eight.
    for (int size : {1, 2, 3, 32, 128}) {
        brushtest::TBrushRun t(size, 77);
        for (int r = 1; r <= size; ++r)
            for (int q = 1; q <= size; ++q) {
                const int32_t d = t.random.RandInt(10);
                // About six cells in ten hold the old class, three the new one and one a third
                // class, which is what blocks its neighbours.
                t.run->Tile(r, q) = d < 6 ? 0x30 : d < 9 ? 0x80 : 0x10;
            }
        const TAllowedCells allowed(*t.run, 0x30, 0x80);
        int32_t expected = 0;
        for (int r = 1; r <= size; ++r)
            for (int q = 1; q <= size; ++q) {
                const bool rule = NeighboursAllow(*t.run, r, q, 0x30, 0x80);
                ASSERT_EQ(allowed.At(r, q), rule) << "size " << size << " cell " << r << "," << q;
                expected += rule;
            }
        EXPECT_EQ(allowed.Count(), expected) << "size " << size;
    }
}

}  // namespace
}  // namespace terrivox
