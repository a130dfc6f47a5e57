#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "BrushRun.h"
#include "generation/MoveMap.h"

namespace terrivox {
namespace {

using brushtest::TBrushRun;

struct TCodeCase {
    uint16_t tile;
    uint8_t normal;
    uint8_t reversed;
};

// Every tile the terrain stages leave, the two families they never produce, and numbers past
// the tile set.
const TCodeCase kCodeCases[] = {
    {0x10, 0x40, 0x01},  // water
    {0x30, 0x11, 0x11},  // coast
    {0x50, 0x01, 0x40},  // buildable land
    {0x70, 0x81, 0x81},  // forest
    {0x80, 0x81, 0x81},  // mountains
    // water-coast boundaries with water in one quarter or two diagonal ones
    {0x200, 0x02, 0x02},
    {0x210, 0x02, 0x02},
    {0x230, 0x02, 0x02},
    {0x250, 0x02, 0x02},
    {0x270, 0x02, 0x02},
    {0x280, 0x02, 0x02},
    // the other water-coast boundaries: half shore
    {0x221, 0x82, 0x11},
    {0x240, 0x82, 0x11},
    {0x260, 0x82, 0x11},
    {0x290, 0x82, 0x11},
    {0x2A0, 0x82, 0x11},
    {0x2B0, 0x82, 0x11},
    {0x2C0, 0x82, 0x11},
    {0x2D0, 0x82, 0x11},
    {0x300, 0x11, 0x11},  // not produced
    {0x400, 0x81, 0x40},
    {0x4D0, 0x81, 0x40},  // mountain boundaries
    {0x500, 0x11, 0x82},
    {0x5D0, 0x11, 0x82},  // coast-buildable boundaries
    {0x600, 0x01, 0x40},  // not produced
    {0x700, 0x81, 0x40},
    {0x7D0, 0x81, 0x40},  // forest boundaries
    {0x800, 0x81, 0x40},
    {0xFFFF, 0x81, 0x40},  // numbers past the tile set count as forest boundaries
};

// One tile of the table per cell, row by row, on a 32-wide map.
void LayOutCases(TBrushRun& t) {
    t.Fill(0x10);
    int k = 0;
    for (const TCodeCase& c : kCodeCases) {
        t.run->Tile(1 + k / 32, 1 + k % 32) = c.tile;
        ++k;
    }
}

TEST(BuildMoveMap, GivesEachTileItsMovementCode) {
    for (bool reversed : {false, true}) {
        TBrushRun t(32);
        t.settings.ReverseLandAndWaterProperties = reversed ? 1 : 0;
        t.settings.HalfWidth = 16;  // no patch option is set, so no patches
        LayOutCases(t);
        BuildMoveMap(*t.run);
        int k = 0;
        for (const TCodeCase& c : kCodeCases) {
            char what[64];
            std::snprintf(what, sizeof what, "tile 0x%X%s", c.tile, reversed ? " reversed" : "");
            EXPECT_EQ(t.run->Move(1 + k / 32, 1 + k % 32), reversed ? c.reversed : c.normal)
                << what;
            ++k;
        }
        EXPECT_EQ(t.run->Move(32, 32), reversed ? 0x01 : 0x40);
        EXPECT_EQ(t.random.Draws(), 0u);
    }
}

TEST(BuildMoveMap, SecretPassIsWalkableUnderTheMountain) {
    for (uint8_t reversed : {0, 1}) {
        TBrushRun t(32);
        t.settings.ReverseLandAndWaterProperties = reversed;
        t.Fill(0x80);
        t.run->Tile(5, 6) = 0x4A0;
        t.run->Tile(7, 7) = 0x10;
        t.run->Mark(5, 5) = 1;
        t.run->Mark(5, 6) = 1;
        t.run->Mark(7, 7) = 1;
        BuildMoveMap(*t.run);
        EXPECT_EQ(t.run->Move(5, 5), 0x11);
        EXPECT_EQ(t.run->Move(5, 6), 0x11);
        EXPECT_EQ(t.run->Move(7, 7), 0x11);
        EXPECT_EQ(t.run->Move(5, 4), 0x81);
    }
}

TEST(BuildMoveMap, StoresCodesRowByRowWithTheMapWidthAsStride) {
    TBrushRun t(32);
    t.Fill(0x10);
    t.run->Tile(2, 1) = 0x50;
    t.run->Tile(32, 32) = 0x80;
    BuildMoveMap(*t.run);
    EXPECT_EQ(t.run->MoveMap[32], 0x01);
    EXPECT_EQ(t.run->MoveMap[32 * 32 - 1], 0x81);
    EXPECT_EQ(t.run->MoveMap[32 * 32], 0x00);  // nothing written past the W by W block
}

// Counts the cells of each movement code.
std::array<int, 256> Tally(const TBrushRun& t) {
    std::array<int, 256> n{};
    for (int r = 1; r <= t.settings.MapSize; ++r)
        for (int q = 1; q <= t.settings.MapSize; ++q) ++n[t.run->Move(r, q)];
    return n;
}

// A 64-wide map: water with a band of buildable land, forest and shore in the middle rows.
void LayOutPatchMap(TBrushRun& t) {
    t.Fill(0x10);
    for (int q = 1; q <= 64; ++q) {
        t.run->Tile(30, q) = 0x30;
        t.run->Tile(31, q) = 0x50;
        t.run->Tile(32, q) = 0x70;
        t.run->Tile(33, q) = 0x221;
        t.run->Tile(34, q) = 0x200;
    }
}

TEST(BuildMoveMap, ShallowWaterPatchesTurnOnlyWaterWalkable) {
    struct Case {
        int8_t landWater;
        uint16_t radius;
    };
    const Case cases[] = {{40, 20}, {8, 10}, {0, 10}};
    for (const Case& c : cases) {
        TBrushRun t(64, 77);
        t.settings.EnableShallowWater = 1;
        t.settings.HalfWidth = 32;
        t.settings.LandWater = c.landWater;
        LayOutPatchMap(t);
        BuildMoveMap(*t.run);
        // 32 patches, each two position draws and two draws for each of its radius + 1 rows.
        EXPECT_EQ(t.random.Draws(), 32u * (2 + 2 * (c.radius + 1u))) << int(c.landWater);
        EXPECT_EQ(t.settings.BrushRadius, c.radius);
        const std::array<int, 256> n = Tally(t);
        EXPECT_EQ(t.settings.StageCount, n[0x11]);
        EXPECT_GT(n[0x11], 64);  // some water became shallow
        EXPECT_EQ(n[0x01], 64);
        EXPECT_EQ(n[0x81], 64);
        EXPECT_EQ(n[0x82], 64);
        EXPECT_EQ(n[0x02], 64);
        for (int q = 1; q <= 64; ++q) EXPECT_EQ(t.run->Move(30, q), 0x11);
    }
}

TEST(BuildMoveMap, SwampPatchesComeAfterShallowWaterAndTurnWalkableIntoWater) {
    TBrushRun shallowOnly(64, 5);
    TBrushRun t(64, 5);
    for (TBrushRun* each : {&shallowOnly, &t}) {
        each->settings.EnableShallowWater = 1;
        each->settings.HalfWidth = 32;
        each->settings.LandWater = 60;
        LayOutPatchMap(*each);
    }
    t.settings.EnableImpassibleLand = 1;
    BuildMoveMap(*shallowOnly.run);
    BuildMoveMap(*t.run);
    // The shallow-water patches draw the same in both, so the swamp took some of them back.
    int takenBack = 0;
    for (int r = 1; r <= 64; ++r)
        for (int q = 1; q <= 64; ++q)
            takenBack += shallowOnly.run->Move(r, q) == 0x11 && t.run->Move(r, q) == 0x40;
    EXPECT_GT(takenBack, 0);
    EXPECT_EQ(t.random.Draws(), 2u * 32u * (2 + 2 * 31u));
    const std::array<int, 256> n = Tally(t);
    EXPECT_EQ(t.settings.StageCount, n[0x40]);  // the last patch was a swamp patch
    int swampedCoast = 0;
    for (int q = 1; q <= 64; ++q) swampedCoast += t.run->Move(30, q) == 0x40;
    EXPECT_GT(swampedCoast, 0);
    EXPECT_EQ(n[0x01] + n[0x81] + n[0x82] + n[0x02], 4 * 64);
    EXPECT_EQ(n[0x40] + n[0x11], 64 * 64 - 4 * 64);
}

// Reversed land and water: the patches act on the codes the reversal left. Rows 1-8 water, 9-16
// buildable land, 17-24 half shore, 25-28 coast-buildable boundary, 29-32 mountains with a secret
// pass under the left half.
void LayOutReversedPatchMap(TBrushRun& t) {
    t.settings.ReverseLandAndWaterProperties = 1;
    t.settings.HalfWidth = 16;
    t.settings.LandWater = 60;
    const uint16_t bands[] = {0x10, 0x50, 0x221, 0x500, 0x80};
    for (int r = 1; r <= 32; ++r) {
        const uint16_t tile = bands[r <= 24 ? (r - 1) / 8 : (r <= 28 ? 3 : 4)];
        for (int q = 1; q <= 32; ++q) {
            t.run->Tile(r, q) = tile;
            if (r >= 29 && q <= 16) t.run->Mark(r, q) = 1;
        }
    }
}

TEST(BuildMoveMap, ReversedPatchesActOnTheReversedCodes) {
    for (bool swamp : {false, true}) {
        TBrushRun t(32, 21);
        LayOutReversedPatchMap(t);
        if (swamp)
            t.settings.EnableImpassibleLand = 1;
        else
            t.settings.EnableShallowWater = 1;
        BuildMoveMap(*t.run);
        // What each band holds without patches, and what a patch may turn it into.
        struct Band {
            int first, last;
            uint8_t code, patched;
        };
        const Band bands[] = {
            {1, 8, 0x01, 0x01},                            // water, now buildable: never patched
            {9, 16, 0x40, uint8_t(swamp ? 0x40 : 0x11)},   // buildable land, now water: shallow
            {17, 24, 0x11, uint8_t(swamp ? 0x40 : 0x11)},  // half shore, now walkable: swamp
            {25, 28, 0x82, 0x82},  // coast-buildable boundary: never patched
        };
        for (const Band& b : bands) {
            int patched = 0;
            for (int r = b.first; r <= b.last; ++r) {
                for (int q = 1; q <= 32; ++q) {
                    const uint8_t code = t.run->Move(r, q);
                    ASSERT_TRUE(code == b.code || code == b.patched)
                        << r << "," << q << " swamp " << swamp;
                    patched += code != b.code;
                }
            }
            if (b.patched != b.code) {
                EXPECT_GT(patched, 0) << "rows " << b.first << " swamp " << swamp;
            }
        }
        int passesSwamped = 0;
        for (int r = 29; r <= 32; ++r) {
            for (int q = 1; q <= 32; ++q) {
                const uint8_t code = t.run->Move(r, q);
                if (q > 16) {
                    EXPECT_EQ(code, 0x81) << r << "," << q;
                } else {
                    ASSERT_TRUE(code == 0x11 || (swamp && code == 0x40)) << r << "," << q;
                    passesSwamped += code == 0x40;
                }
            }
        }
        // The pass rule comes before the patches, so a swamp patch can close a secret pass.
        if (swamp) {
            EXPECT_GT(passesSwamped, 0);
        }
    }
}

// Each patch draws its column before its row, both offset by HalfWidth, and then paints a blob
// of BrushRadius; a copy of the run that makes the same calls by hand must end identical.
TEST(BuildMoveMap, EachPatchDrawsItsColumnThenItsRow) {
    for (bool swamp : {false, true}) {
        TBrushRun built(32, 99);
        TBrushRun byHand(32, 99);
        for (TBrushRun* t : {&built, &byHand}) {
            t->settings.HalfWidth = 16;
            t->settings.LandWater = 24;
            t->Fill(swamp ? 0x30 : 0x10);
        }
        (swamp ? built.settings.EnableImpassibleLand : built.settings.EnableShallowWater) = 1;
        BuildMoveMap(*built.run);
        BuildMoveMap(*byHand.run);  // no option set: the plain codes, no draws
        const uint8_t from = swamp ? 0x11 : 0x40, to = swamp ? 0x40 : 0x11;
        for (int k = 0; k < 16; ++k) {
            const int32_t col0 = byHand.random.RandInt(64) - 16;
            const int32_t row0 = byHand.random.RandInt(64) - 16;
            PaintMovePatch(*byHand.run, from, to, row0, col0, 12);
        }
        EXPECT_EQ(built.settings.BrushRadius, 12);
        EXPECT_EQ(built.random.Seed(), byHand.random.Seed());
        EXPECT_TRUE(built.run->MoveMap == byHand.run->MoveMap) << "swamp " << swamp;
    }
}

TEST(BuildMoveMap, WithoutHalfWidthNoPatchIsTried) {
    TBrushRun t(64);
    t.settings.EnableShallowWater = 1;
    t.settings.EnableImpassibleLand = 1;
    LayOutPatchMap(t);
    BuildMoveMap(*t.run);
    EXPECT_EQ(t.random.Draws(), 0u);
}

TEST(PaintMovePatch, PatchOffTheMapChangesNothingAndCountsTheWholeMap) {
    TBrushRun t(32, 9);
    t.Fill(0x10);
    BuildMoveMap(*t.run);
    t.run->Move(32, 32) = 0x11;
    EXPECT_EQ(PaintMovePatch(*t.run, 0x40, 0x11, -60, 5, 20), 1);
    EXPECT_EQ(PaintMovePatch(*t.run, 0x40, 0x11, 5, 200, 20), 1);
    EXPECT_EQ(t.random.Draws(), 2u * 2 * 21);
    EXPECT_EQ(Tally(t)[0x40], 32 * 32 - 1);
}

TEST(PaintMovePatch, SmallPatchesChangeNothing) {
    for (uint16_t size : {0, 1, 2}) {
        TBrushRun t(32, 4);
        t.Fill(0x10);
        BuildMoveMap(*t.run);
        for (int k = 0; k < 50; ++k)
            EXPECT_EQ(PaintMovePatch(*t.run, 0x40, 0x11, 1 + k % 30, 1 + k % 25, size), 0);
    }
}

// The patch walks the same blob as the terrain brush: seed 1, size 3 at (2, 2) covers row 2
// columns 2..8 and row 3 columns 3..5. No neighbour rule: the coast next to buildable land turns.
TEST(PaintMovePatch, PaintsTheBlobShapeWithoutTheNeighbourRule) {
    TBrushRun t(10, 1);
    t.Fill(0x30);
    t.run->Tile(4, 4) = 0x50;
    t.run->Tile(2, 5) = 0x50;
    BuildMoveMap(*t.run);
    EXPECT_EQ(PaintMovePatch(*t.run, 0x11, 0x40, 2, 2, 3), 9);
    for (int q = 1; q <= 10; ++q) {
        const bool patched = (q >= 2 && q <= 8 && q != 5);
        EXPECT_EQ(t.run->Move(2, q), patched ? 0x40 : (q == 5 ? 0x01 : 0x11)) << q;
        EXPECT_EQ(t.run->Move(3, q), q >= 3 && q <= 5 ? 0x40 : 0x11) << q;
    }
    EXPECT_EQ(t.random.Draws(), 8u);
}

}  // namespace
}  // namespace terrivox
