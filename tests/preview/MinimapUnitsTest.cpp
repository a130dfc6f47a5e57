// The preview's units: footprints in their owner's colour, rims, gold mines, and the frames
// that make start locations stand out.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "FilledMap.h"
#include "mapfile/GameUnits.h"
#include "preview/Minimap.h"
#include "preview/MinimapPalette.h"
#include "mapfile/UnitDataTables.h"

namespace terrivox {
namespace {

using testkit::Colour;
using testkit::Filled;

// Units of each footprint and every owner, on open water at scale 1: exactly their cells.
TEST(MinimapUnits, DrawsUnitsWithTheirFootprintInTheirOwnersColour) {
    const struct {
        uint8_t type;
        int size;
    } kinds[] = {{0, 1}, {58, 2}, {60, 3}, {74, 4}, {64, 2}, {88, 4}, {kOilPatch, 3}};
    for (const auto& kind : kinds) {
        ASSERT_EQ(UnitFootprint(kind.type), kind.size) << int(kind.type);
        for (uint8_t owner = 0; owner <= 8; ++owner) {
            TMapModel m = Filled(8, 8, 0x10);
            m.Units.push_back({2, 3, kind.type, owner, 0});
            const TRgbaImage image = RenderMinimap(m, 1);
            const TRgb unit = kind.type == kOilPatch ? kOilPatchColour : PlayerColour(owner);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) {
                    const bool inside = x >= 2 && x < 2 + kind.size && y >= 3 && y < 3 + kind.size;
                    EXPECT_EQ(image.At(x, y), inside ? unit : Colour(TTerrain::LightWater))
                        << int(kind.type) << " owner " << int(owner) << " at " << x << "," << y;
                }
        }
    }
}

// White units on snow would vanish: from scale 2 every footprint of four pixels a side or more
// has a rim at half the unit's brightness, a pixel wide per four of scale; smaller ones keep
// their colour whole.
TEST(MinimapUnits, RimsUnitsSoTheyShowOnGroundOfTheirOwnColour) {
    const struct {
        uint8_t type;
        int scale;
        bool rim;
    } cases[] = {{2, 1, false}, {2, 2, false},  {2, 4, true},  {58, 1, false},
                 {58, 2, true}, {74, 1, false}, {74, 3, true}, {kOilPatch, 2, true},
                 {60, 8, true}, {2, 12, true}};
    for (const auto& c : cases) {
        TMapModel m = Filled(6, 6, 0x50, TEra::Winter);
        m.Units.push_back({1, 1, c.type, 6, 0});  // White
        const TRgbaImage image = RenderMinimap(m, c.scale);
        const TRgb fill = c.type == kOilPatch ? kOilPatchColour : PlayerColour(6);
        const int side = UnitFootprint(c.type) * c.scale, x0 = c.scale, y0 = c.scale;
        const int width = std::max(1, c.scale / 4);
        for (int py = 0; py < 6 * c.scale; ++py)
            for (int px = 0; px < 6 * c.scale; ++px) {
                const int dx = px - x0, dy = py - y0;
                const bool inside = dx >= 0 && dy >= 0 && dx < side && dy < side;
                const bool edge =
                    inside &&
                    std::min(std::min(dx, dy), std::min(side - 1 - dx, side - 1 - dy)) < width;
                const TRgb want = !inside         ? Colour(TTerrain::LightGround, TEra::Winter)
                                  : edge && c.rim ? UnitRimColour(fill)
                                                  : fill;
                EXPECT_EQ(image.At(px, py), want)
                    << int(c.type) << " scale " << c.scale << " at " << px << "," << py;
            }
    }
    EXPECT_EQ(UnitRimColour(PlayerColour(6)), (TRgb{114, 114, 114}));
}

// The preview's footprints are the sizes the map file's unit data gives the game (types the
// game leaves empty have size 0 there and are drawn as one cell).
TEST(MinimapUnits, TakesFootprintsFromTheGamesUnitSizes) {
    for (int type = 0; type < kGameUnitTypes; ++type)
        EXPECT_EQ(UnitFootprint(uint8_t(type)), std::max<int>(1, int(kUnitSize[std::size_t(type)])))
            << type;
    EXPECT_EQ(UnitFootprint(200), 1);
}

TEST(MinimapUnits, UsesTheEightPlayerColoursAndANeutralOne) {
    const TRgb expected[] = {{200, 0, 0},    {0, 64, 220}, {40, 184, 150},  {156, 72, 184},
                             {248, 136, 16}, {48, 48, 64}, {228, 228, 228}, {252, 248, 60}};
    std::set<std::tuple<int, int, int>> seen;
    for (int owner = 0; owner < 8; ++owner) {
        EXPECT_EQ(PlayerColour(owner), expected[owner]);
        seen.insert({expected[owner].R, expected[owner].G, expected[owner].B});
    }
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(PlayerColour(15), kNeutralUnitColour);
}

TEST(MinimapUnits, DrawsAGoldMineGoldWithADarkRim) {
    TMapModel m = Filled(6, 6, 0x50);
    m.Units.push_back({1, 1, kGoldMine, kNeutralOwner, 100});
    const TRgbaImage one = RenderMinimap(m, 1);
    EXPECT_EQ(one.At(1, 1), kGoldMineColour);
    EXPECT_EQ(one.At(3, 3), kGoldMineColour);
    EXPECT_EQ(one.At(4, 4), Colour(TTerrain::LightGround));
    const TRgbaImage two = RenderMinimap(m, 2);
    for (int py = 0; py < 12; ++py)
        for (int px = 0; px < 12; ++px) {
            const bool inside = px >= 2 && px < 8 && py >= 2 && py < 8;
            const bool rim = inside && (px == 2 || px == 7 || py == 2 || py == 7);
            EXPECT_EQ(two.At(px, py), rim      ? kGoldMineRimColour
                                      : inside ? kGoldMineColour
                                               : Colour(TTerrain::LightGround))
                << px << "," << py;
        }
}

// A start location: its cell in the player's colour inside a black ring inside a white ring,
// together filling the cells around it, drawn over the buildings there. The white ring is half
// a cell wide (a pixel at least) and the black one takes the rest, also at odd scales.
TEST(MinimapUnits, FramesStartLocationsSoTheyStandOut) {
    const struct {
        int scale, white, black;
    } cases[] = {{1, 1, 0}, {2, 1, 1}, {3, 1, 2}, {4, 2, 2}, {5, 2, 3}};
    for (const auto& c : cases) {
        TMapModel m = Filled(8, 8, 0x50);
        m.Units.push_back({3, 3, 74, 1, 0});  // a town hall under the frame
        m.Units.push_back({4, 4, kOrcStart, 1, 0});
        const TRgbaImage image = RenderMinimap(m, c.scale);
        const int s = c.scale, lo = 3 * s, hi = 6 * s - 1;
        for (int py = lo; py <= hi; ++py)
            for (int px = lo; px <= hi; ++px) {
                const int edge = std::min(std::min(px - lo, py - lo), std::min(hi - px, hi - py));
                const TRgb want = edge < c.white             ? kStartFrameOuter
                                  : edge < c.white + c.black ? kStartFrameInner
                                                             : PlayerColour(1);
                EXPECT_EQ(image.At(px, py), want) << "scale " << s << " at " << px << "," << py;
            }
        EXPECT_EQ(image.At(6 * s, 6 * s), PlayerColour(1)) << s;  // the rest of the town hall
    }
}

// Two starts side by side: each frame covers the other's cell, yet both cells keep their
// player's colour.
TEST(MinimapUnits, KeepsAdjacentStartLocationsVisible) {
    TMapModel m = Filled(8, 8, 0x50);
    m.Units.push_back({3, 3, kHumanStart, 1, 0});
    m.Units.push_back({4, 3, kOrcStart, 4, 0});
    for (int scale : {1, 4}) {
        const TRgbaImage image = RenderMinimap(m, scale);
        EXPECT_EQ(image.At(3 * scale, 3 * scale), PlayerColour(1)) << scale;
        EXPECT_EQ(image.At(4 * scale, 3 * scale), PlayerColour(4)) << scale;
        EXPECT_EQ(image.At(2 * scale, 3 * scale), kStartFrameOuter) << scale;
    }
}

TEST(MinimapUnits, ClipsUnitsAndFramesAtTheMapEdge) {
    TMapModel m = Filled(4, 4, 0x50);
    m.Units.push_back({0, 0, kHumanStart, 0, 0});
    m.Units.push_back({3, 3, 74, 2, 0});
    m.Units.push_back({9, 9, 74, 2, 0});  // off the map: ignored
    const TRgbaImage image = RenderMinimap(m, 2);
    EXPECT_EQ(image.At(0, 0), PlayerColour(0));
    EXPECT_EQ(image.At(2, 2), kStartFrameInner);
    EXPECT_EQ(image.At(3, 0), kStartFrameOuter);
    EXPECT_EQ(image.At(7, 7), PlayerColour(2));
    EXPECT_EQ(image.At(5, 5), Colour(TTerrain::LightGround));
}

}  // namespace
}  // namespace terrivox
