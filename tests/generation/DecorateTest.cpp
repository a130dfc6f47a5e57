/*
 * Runs Decorate over 32 by 32 maps and checks which tile numbers come out and how many random
 * draws it takes. Each test fills the tile grid of a seeded TBrushRun, sets DecorationChance where
 * it matters, calls Decorate and reads back the grid it rewrote in place. Coast 0x30 and buildable
 * land 0x50 depend on that chance, so they have a table of their own. Draws are counted exactly
 * because one too many or too few would shift every number drawn after it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BrushRun.h"
#include "common/RowName.h"
#include "generation/Decorate.h"
#include "mapfile/TileKind.h"

namespace terrivox {
namespace {

using brushtest::TBrushRun;

// Where lowest equals highest the tile has to stay as it is and cost no draw. A chance of 0 does
// not save draws: 0x30 still takes two a cell, though it ends within 0x30 to 0x32.
struct TVariationCase {
    uint16_t tile;
    uint16_t lowest, highest;  // every number from lowest to highest must come up
    unsigned draws;            // per cell
};

// Decorated coast and buildable land are told apart below; here DecorationChance is 0. The last
// three are numbers past the tile set, which go by their low byte as the boundary tiles do.
const TVariationCase kVariationCases[] = {
    {0x10, 0x10, 0x13, 1},    {0x30, 0x30, 0x32, 2},       {0x50, 0x50, 0x52, 2},
    {0x70, 0x70, 0x72, 1},    {0x80, 0x80, 0x83, 1},       {0x460, 0x460, 0x460, 0},
    {0x4A0, 0x4A0, 0x4A0, 0}, {0x4C0, 0x4C0, 0x4C0, 0},    {0x4D0, 0x4D0, 0x4D0, 0},
    {0x400, 0x400, 0x401, 1}, {0x440, 0x440, 0x441, 1},    {0x760, 0x760, 0x761, 1},
    {0x7D0, 0x7D0, 0x7D1, 1}, {0x720, 0x720, 0x721, 1},    {0x240, 0x240, 0x242, 1},
    {0x250, 0x250, 0x251, 1}, {0x221, 0x221, 0x222, 1},    {0x290, 0x290, 0x292, 1},
    {0x2B0, 0x2B0, 0x2B2, 1}, {0x2D0, 0x2D0, 0x2D1, 1},    {0x520, 0x520, 0x522, 1},
    {0x5B0, 0x5B0, 0x5B2, 1}, {0x500, 0x500, 0x501, 1},    {0x800, 0x800, 0x801, 1},
    {0x940, 0x940, 0x942, 1}, {0xFFB0, 0xFFB0, 0xFFB2, 1},
};

class DecorateVariations : public testing::TestWithParam<TVariationCase> {};

TEST_P(DecorateVariations, GivesEachTileOnlyTheVariationsItsFamilyHas) {
    const TVariationCase& c = GetParam();
    TBrushRun t(32, 31);
    t.Fill(c.tile);
    Decorate(*t.run);
    std::vector<int> seen(c.highest - c.lowest + 1, 0);
    for (int r = 1; r <= 32; ++r) {
        for (int q = 1; q <= 32; ++q) {
            const uint16_t v = t.run->Tile(r, q);
            // This must end the test before the next line, where a value out of range would index
            // past the counters.
            ASSERT_TRUE(v >= c.lowest && v <= c.highest) << "became 0x" << std::hex << v;
            ++seen[v - c.lowest];
        }
    }
    for (int k = 0; k < int(seen.size()); ++k)
        EXPECT_GT(seen[k], 0) << "never took variation " << k;
    EXPECT_EQ(t.random.Draws(), 32u * 32u * c.draws);
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, DecorateVariations, testing::ValuesIn(kVariationCases),
                         [](const testing::TestParamInfo<TVariationCase>& info) {
                             // The suffix is the decimal number, so 0x460 runs as Tile1120. Names
                             // must be unique within the suite, so a tile can be listed only once.
                             return "Tile" + std::to_string(info.param.tile);
                         });

// The bounds meet where the chance settles the outcome. Chance 7 leaves it to the draws: 7 percent
// of 1024 is about 72, well within 20 to 150.
struct TChanceCase {
    const char* name;
    uint8_t chance;
    uint16_t base;
    int fewest, most;  // decorated cells of 1024
};

class DecorationChance : public testing::TestWithParam<TChanceCase> {};

TEST_P(DecorationChance, SetsHowManyCoastAndBuildableTilesAreDecorated) {
    const TChanceCase& c = GetParam();
    TBrushRun t(32, 8);
    t.settings.DecorationChance = c.chance;
    t.Fill(c.base);
    Decorate(*t.run);
    int decorated = 0;
    for (int r = 1; r <= 32; ++r) {
        for (int q = 1; q <= 32; ++q) {
            // The subtraction is done in int, so a tile below the base gives a negative number and
            // fails the check. Variations 0 to 2 are plain, 3 must not occur, and 4 to 9 are
            // decorated.
            const int variation = t.run->Tile(r, q) - c.base;
            ASSERT_TRUE(variation >= 0 && variation <= 9 && variation != 3) << variation;
            decorated += variation >= 4;
        }
    }
    EXPECT_TRUE(decorated >= c.fewest && decorated <= c.most) << decorated;
    // Two draws a cell, and one more for each decorated one.
    EXPECT_EQ(t.random.Draws(), 2u * 32 * 32 + unsigned(decorated));
}

INSTANTIATE_TEST_SUITE_P(CoastAndBuildable, DecorationChance,
                         testing::Values(TChanceCase{"NoneOfTheCoast", 0, 0x30, 0, 0},
                                         TChanceCase{"NoneOfTheLand", 0, 0x50, 0, 0},
                                         TChanceCase{"AllOfTheCoast", 100, 0x30, 1024, 1024},
                                         TChanceCase{"AllOfTheLand", 100, 0x50, 1024, 1024},
                                         TChanceCase{"SomeOfTheCoast", 7, 0x30, 20, 150},
                                         TChanceCase{"SomeOfTheLand", 7, 0x50, 20, 150}),
                         testkit::RowName);

TEST(Decorate, FullChanceReachesEveryDecoratedImage) {
    TBrushRun t(32, 2);
    t.settings.DecorationChance = 100;
    t.Fill(0x30);
    Decorate(*t.run);
    std::vector<int> seen(10, 0);
    for (int r = 1; r <= 32; ++r)
        for (int q = 1; q <= 32; ++q) ++seen[t.run->Tile(r, q) - 0x30];
    for (int k = 4; k <= 9; ++k) EXPECT_GT(seen[k], 0) << k;
}

// Every tile the terrain stages can leave: the five solid tiles and the four boundary families
// with their fourteen patterns (0x221 in place of 0x220).
std::vector<uint16_t> TerrainTiles() {
    std::vector<uint16_t> tiles = {0x10, 0x30, 0x50, 0x70, 0x80};
    for (uint16_t family : {0x200, 0x400, 0x500, 0x700}) {
        for (uint16_t pattern = 0; pattern <= 13; ++pattern) {
            // Patterns step by 0x10, so family 0x400 with pattern 13 gives 0x4D0. Five solid tiles
            // and 4 times 14 boundary tiles make 61.
            uint16_t v = uint16_t(family + pattern * 0x10);
            tiles.push_back(v == 0x220 ? 0x221 : v);
        }
    }
    return tiles;
}

TEST(Decorate, EveryDecoratedTileKeepsItsKind) {
    const std::vector<uint16_t> tiles = TerrainTiles();
    // The two extremes force the plain and the decorated outcome for coast and buildable land,
    // whatever the seed.
    for (uint8_t chance : {0, 100}) {
        TBrushRun t(32, 17);
        t.settings.DecorationChance = chance;
        for (int r = 1; r <= 32; ++r)
            for (int q = 1; q <= 32; ++q)
                t.run->Tile(r, q) = tiles[((r - 1) * 32 + q - 1) % tiles.size()];
        Decorate(*t.run);
        for (int r = 1; r <= 32; ++r) {
            for (int q = 1; q <= 32; ++q) {
                // Works out again which tile was laid here, since Decorate has overwritten it.
                // With 61 tiles over 1024 cells, each one is tried at least 16 times.
                const uint16_t before = tiles[((r - 1) * 32 + q - 1) % tiles.size()];
                const uint16_t after = t.run->Tile(r, q);
                const TTileKind a = TileKind(before);
                const TTileKind b = TileKind(after);
                EXPECT_TRUE(a.kind == b.kind && a.shore == b.shore)
                    << std::hex << "0x" << before << " became 0x" << after;
            }
        }
    }
}

TEST(Decorate, LeavesTheGridBeyondTheMapAlone) {
    TBrushRun t(32, 3);
    // Fills the whole grid, not just the map. A visited 0x10 cell may come out as 0x10 again, so
    // the exact draw count below is the firmer sign that nothing outside was touched.
    t.run->TileMap.fill(0x10);
    Decorate(*t.run);
    EXPECT_EQ(t.run->Tile(1, 33), 0x10);
    EXPECT_EQ(t.run->Tile(33, 1), 0x10);
    EXPECT_EQ(t.random.Draws(), 32u * 32u);
}

}  // namespace
}  // namespace terrivox
