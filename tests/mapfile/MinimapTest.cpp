/*
 * Checks the minimap renderer against small maps whose image can be worked out by hand. Most tests
 * fill a map model with one tile, change a few cells or add units, call RenderMinimap at a chosen
 * scale and compare pixels with the palette's colours. The expectations rest on a cell having four
 * quarters, numbered 0 upper left, 1 upper right, 2 lower left and 3 lower right. Later tests get
 * their maps by writing a generation run and parsing it back, by reading files from disk, or by
 * running the whole generator, and check tiles and units as well as the image.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>

#include "common/ScriptedDriver.h"
#include "pipeline/GenerateMapRoad.h"
#include "mapfile/GameUnits.h"
#include "mapfile/MapReader.h"
#include "mapfile/MapWriter.h"
#include "pipeline/GenerateMap.h"
#include "preview/Minimap.h"
#include "preview/MinimapPalette.h"
#include "preview/TileTerrain.h"
#include "mapfile/UnitDataTables.h"
#include "settings/ConfigFile.h"

namespace terrivox {
namespace {

// Sets just the size, the era and the tiles, leaving the other fields at their defaults, so a test
// adds the units it needs. The width is widened before the multiplication because the product is a
// container size.
TMapModel Filled(int w, int h, uint16_t tile, TEra era = TEra::Forest) {
    TMapModel m;
    m.Width = w;
    m.Height = h;
    m.Era = era;
    m.Tiles.assign(std::size_t(w) * h, tile);
    return m;
}

// Tiles are stored row by row, so x 2, y 1 on a map 3 wide is index 5. There is no bounds check;
// the caller must stay on the map.
void SetTile(TMapModel& m, int x, int y, uint16_t tile) { m.Tiles[std::size_t(y) * m.Width + x] = tile; }

TRgb Colour(TTerrain t, TEra era = TEra::Forest) { return TerrainColour(era, t); }

// The coastline the generator draws around one land cell: the coast shows in the quarters that
// touch the land cell, so at scale 2 the coast is exactly the middle 4 by 4 pixels.
TEST(MinimapTest, ShowsASingleLandCellAndItsCoastQuarters) {
    TMapModel m = Filled(3, 3, 0x10);
    // The middle digit P holds the quarters: bit q of P + 1 set means water in quarter q. For
    // 0x260, P + 1 is 7, so quarters 0, 1 and 2 are water and the lower right, which touches the
    // land, is coast. For 0x2D0 it is 14, which leaves the upper left as coast.
    const uint16_t ring[3][3] = {{0x260, 0x221, 0x2A0}, {0x240, 0x30, 0x290}, {0x2C0, 0x2B0, 0x2D0}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) SetTile(m, x, y, ring[y][x]);
    const TRgbaImage image = RenderMinimap(m, 2);
    ASSERT_EQ(image.Width, 6);
    ASSERT_EQ(image.Height, 6);
    for (int py = 0; py < 6; ++py) {
        for (int px = 0; px < 6; ++px) {
            const bool coast = px >= 1 && px <= 4 && py >= 1 && py <= 4;
            EXPECT_EQ(image.At(px, py), Colour(coast ? TTerrain::LightCoast : TTerrain::LightWater))
                << px << "," << py;
            // Pixels are four bytes each, row by row, with alpha last. The colour comparison says
            // nothing about alpha, so opacity is checked on the raw bytes.
            EXPECT_EQ(image.Rgba[(std::size_t(py) * 6 + px) * 4 + 3], 255);
        }
    }
}

// Every boundary family and pattern: the quarters whose bits make P + 1 show the family's
// first terrain, the others its second; the variation digit changes nothing.
TEST(MinimapTest, ShowsEachBoundaryFamilysQuartersAsItsPatternSays) {
    struct Family {
        int f;
        TTerrain first, second;
    } families[] = {
        {1, TTerrain::DarkWater, TTerrain::LightWater}, {2, TTerrain::LightWater, TTerrain::LightCoast},
        {3, TTerrain::DarkCoast, TTerrain::LightCoast}, {4, TTerrain::Mountains, TTerrain::LightCoast},
        {5, TTerrain::LightCoast, TTerrain::LightGround}, {6, TTerrain::DarkGround, TTerrain::LightGround},
        {7, TTerrain::Forest, TTerrain::LightGround},
    };
    for (TEra era : {TEra::Forest, TEra::Winter, TEra::Wasteland, TEra::Swamp}) {
        for (const Family& fam : families) {
            // P from 0 to 13 gives P + 1 from 1 to 14, which is every mix of the two terrains. The
            // values 0 and 15 would make a cell of one terrain, and the solid tiles cover that.
            for (int p = 0; p <= 13; ++p) {
                // The last digit takes the values 0 to 2 as p runs. Family 2 with p 4 gives 0x241:
                // P + 1 is 5, so quarters 0 and 2, the left half, show light water and the right
                // half light coast.
                const uint16_t tile = uint16_t(fam.f * 0x100 + p * 0x10 + (p % 3));
                const TRgbaImage image = RenderMinimap(Filled(1, 1, tile, era), 2);
                const int bits = p + 1;
                const int px[4] = {0, 1, 0, 1}, py[4] = {0, 0, 1, 1};
                for (int q = 0; q < 4; ++q) {
                    const TRgb want = Colour((bits >> q) & 1 ? fam.first : fam.second, era);
                    EXPECT_EQ(image.At(px[q], py[q]), want) << std::hex << tile << " quarter " << q;
                }
            }
        }
    }
}

TEST(MinimapTest, ColoursEverySolidTileByItsTerrain) {
    // Below 0x100 the second digit picks the terrain and the last is a variation. Families 8 to
    // 0xB are walls, drawn whole in one colour. Numbers outside the scheme come out Blank, among
    // them 0x2F0, whose pattern digit 15 lies past the last pattern, 13.
    const struct {
        uint16_t tile;
        TTerrain terrain;
    } cases[] = {
        {0x10, TTerrain::LightWater}, {0x1F, TTerrain::LightWater}, {0x20, TTerrain::DarkWater},
        {0x30, TTerrain::LightCoast}, {0x40, TTerrain::DarkCoast},  {0x50, TTerrain::LightGround},
        {0x63, TTerrain::DarkGround}, {0x70, TTerrain::Forest},     {0x82, TTerrain::Mountains},
        {0x90, TTerrain::HumanWall},  {0xA0, TTerrain::OrcWall},    {0xB0, TTerrain::HumanWall},
        {0xC0, TTerrain::OrcWall},    {0x812, TTerrain::HumanWall}, {0x9A0, TTerrain::OrcWall},
        {0xA40, TTerrain::HumanWall}, {0xB01, TTerrain::OrcWall},   {0x0001, TTerrain::Blank},
        {0x00, TTerrain::Blank},      {0xD0, TTerrain::Blank},      {0xC00, TTerrain::Blank},
        {0x2F0, TTerrain::Blank},
    };
    for (const auto& c : cases) {
        // Scale 3 has middle pixels that blend neighbouring quarters, so this also shows that
        // blending equal colours gives back the same colour.
        const TRgbaImage image = RenderMinimap(Filled(1, 1, c.tile), 3);
        for (int py = 0; py < 3; ++py)
            for (int px = 0; px < 3; ++px)
                EXPECT_EQ(image.At(px, py), Colour(c.terrain)) << std::hex << c.tile;
    }
}

TEST(MinimapTest, GivesEachEraItsOwnPaletteWithDistinctTerrains) {
    std::set<std::tuple<int, int, int>> grounds;
    for (TEra era : {TEra::Forest, TEra::Winter, TEra::Wasteland, TEra::Swamp}) {
        const TRgb g = Colour(TTerrain::LightGround, era);
        grounds.insert({g.R, g.G, g.B});
        std::set<std::tuple<int, int, int>> inEra;
        for (int t = 0; t < kTerrainCount; ++t) {
            const TRgb c = TerrainColour(era, TTerrain(t));
            inEra.insert({c.R, c.G, c.B});
        }
        // A set drops duplicates, so a full count means that no two terrains of this era share a
        // colour, the blank and the walls included.
        EXPECT_EQ(inEra.size(), std::size_t(kTerrainCount)) << EraName(era);
    }
    EXPECT_EQ(grounds.size(), 4u);
}

// At an odd scale the middle pixels straddle two or four quarters and take their mean.
TEST(MinimapTest, BlendsThePixelsThatStraddleQuarters) {
    const uint16_t tile = 0x200;  // pattern 0: water in the upper-left quarter only
    const TRgb w = Colour(TTerrain::LightWater), c = Colour(TTerrain::LightCoast);
    // Adding n / 2 before dividing rounds to the nearest value. For 10, 11, 11 and 11 the sum is
    // 43, and (43 + 2) / 4 gives 11 where plain division would give 10. The renderer must round
    // the same way, since the comparison is exact.
    auto mean = [](std::initializer_list<TRgb> cs) {
        int r = 0, g = 0, b = 0, n = int(cs.size());
        for (TRgb x : cs) r += x.R, g += x.G, b += x.B;
        return TRgb{uint8_t((r + n / 2) / n), uint8_t((g + n / 2) / n), uint8_t((b + n / 2) / n)};
    };
    EXPECT_EQ(RenderMinimap(Filled(1, 1, tile), 1).At(0, 0), mean({w, c, c, c}));
    // Three pixels span two quarters, so the middle row and column are cut in half. Corner pixels
    // lie in one quarter, pixel (1, 0) in the two upper ones and pixel (1, 1) in all four.
    const TRgbaImage three = RenderMinimap(Filled(1, 1, tile), 3);
    EXPECT_EQ(three.At(0, 0), w);
    EXPECT_EQ(three.At(1, 0), mean({w, c}));
    EXPECT_EQ(three.At(0, 1), mean({w, c}));
    EXPECT_EQ(three.At(1, 1), mean({w, c, c, c}));
    EXPECT_EQ(three.At(2, 2), c);
}

// Units of each footprint and every owner, on open water at scale 1: exactly their cells.
TEST(MinimapTest, DrawsUnitsWithTheirFootprintInTheirOwnersColour) {
    const struct {
        uint8_t type;
        int size;
    } kinds[] = {{0, 1}, {58, 2}, {60, 3}, {74, 4}, {64, 2}, {88, 4}, {kOilPatch, 3}};
    for (const auto& kind : kinds) {
        // Asserting the footprint first stops the test here if a type has another size, instead of
        // reporting a long list of wrong pixels below.
        ASSERT_EQ(UnitFootprint(kind.type), kind.size) << int(kind.type);
        for (uint8_t owner = 0; owner <= 8; ++owner) {
            TMapModel m = Filled(8, 8, 0x10);
            // The fields are x, y, type, owner and data. The position is the upper-left cell, so a
            // 4 by 4 unit at x 2, y 3 ends at x 5, y 6 and stays on the 8 by 8 map. Unequal
            // coordinates would expose swapped axes.
            m.Units.push_back({2, 3, kind.type, owner, 0});
            const TRgbaImage image = RenderMinimap(m, 1);
            // An oil patch has a colour of its own, whatever owner its record names.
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
TEST(MinimapTest, RimsUnitsSoTheyShowOnGroundOfTheirOwnColour) {
    // Both conditions are tried apart. Type 74 at scale 1 is four pixels a side but below scale 2,
    // so it has no rim; type 58 at scale 2 is also four pixels a side and has one. Type 2 covers
    // one cell, so it waits for scale 4.
    const struct {
        uint8_t type;
        int scale;
        bool rim;
    } cases[] = {{2, 1, false}, {2, 2, false}, {2, 4, true}, {58, 1, false}, {58, 2, true}, {74, 1, false},
                 {74, 3, true}, {kOilPatch, 2, true}, {60, 8, true}, {2, 12, true}};
    for (const auto& c : cases) {
        TMapModel m = Filled(6, 6, 0x50, TEra::Winter);
        m.Units.push_back({1, 1, c.type, 6, 0});  // White
        const TRgbaImage image = RenderMinimap(m, c.scale);
        const TRgb fill = c.type == kOilPatch ? kOilPatchColour : PlayerColour(6);
        const int side = UnitFootprint(c.type) * c.scale, x0 = c.scale, y0 = c.scale;
        // Integer division gives 0 below scale 4, hence the lower bound: scale 3 has a rim of 1
        // pixel, scale 8 of 2 and scale 12 of 3.
        const int width = std::max(1, c.scale / 4);
        for (int py = 0; py < 6 * c.scale; ++py)
            for (int px = 0; px < 6 * c.scale; ++px) {
                const int dx = px - x0, dy = py - y0;
                const bool inside = dx >= 0 && dy >= 0 && dx < side && dy < side;
                // The inner minimum is the distance to the nearest side, 0 on the outermost
                // pixels, so comparing it with the width marks the rim on all four sides at once.
                const bool edge = inside && std::min(std::min(dx, dy), std::min(side - 1 - dx, side - 1 - dy)) < width;
                const TRgb want = !inside              ? Colour(TTerrain::LightGround, TEra::Winter)
                                  : edge && c.rim ? UnitRimColour(fill)
                                                  : fill;
                EXPECT_EQ(image.At(px, py), want) << int(c.type) << " scale " << c.scale << " at " << px << "," << py;
            }
    }
    // White is 228 in each channel, and half of that is 114. The fixed number pins the rim colour,
    // which the loop above takes from the function under test.
    EXPECT_EQ(UnitRimColour(PlayerColour(6)), (TRgb{114, 114, 114}));
}

// The preview's footprints are the sizes the map file's unit data gives the game (types the
// game leaves empty have size 0 there and are drawn as one cell).
TEST(MinimapTest, TakesFootprintsFromTheGamesUnitSizes) {
    for (int type = 0; type < kGameUnitTypes; ++type)
        EXPECT_EQ(UnitFootprint(uint8_t(type)), std::max<int>(1, int(kUnitSize[std::size_t(type)]))) << type;
    EXPECT_EQ(UnitFootprint(200), 1);
}

TEST(MinimapTest, UsesTheEightPlayerColoursAndANeutralOne) {
    const TRgb expected[] = {{200, 0, 0},  {0, 64, 220},  {40, 184, 150},  {156, 72, 184},
                             {248, 136, 16}, {48, 48, 64}, {228, 228, 228}, {252, 248, 60}};
    // The set guards the table itself: two players with the same colour would make their units
    // impossible to tell apart.
    std::set<std::tuple<int, int, int>> seen;
    for (int owner = 0; owner < 8; ++owner) {
        EXPECT_EQ(PlayerColour(owner), expected[owner]);
        seen.insert({expected[owner].R, expected[owner].G, expected[owner].B});
    }
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(PlayerColour(15), kNeutralUnitColour);
}

// The mine covers 3 by 3 cells from cell 1, so cell 3 is its last and cell 4 is ground again. At
// scale 1 it is plain gold; at scale 2 it fills pixels 2 to 7 and its outermost pixels take the
// rim colour.
TEST(MinimapTest, DrawsAGoldMineGoldWithADarkRim) {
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
            EXPECT_EQ(two.At(px, py), rim ? kGoldMineRimColour : inside ? kGoldMineColour : Colour(TTerrain::LightGround))
                << px << "," << py;
        }
}

// A start location: its cell in the player's colour inside a black ring inside a white ring,
// one cell out, drawn over the buildings around it.
TEST(MinimapTest, FramesStartLocationsSoTheyStandOut) {
    TMapModel m = Filled(8, 8, 0x50);
    m.Units.push_back({3, 3, 74, 1, 0});  // a town hall under the frame
    m.Units.push_back({4, 4, kOrcStart, 1, 0});
    const TRgbaImage image = RenderMinimap(m, 4);
    for (int py = 12; py < 24; ++py)
        for (int px = 12; px < 24; ++px) {
            // The frame is three cells wide, 12 pixels at scale 4. The distance from its edge is 0
            // or 1 in the white ring, 2 or 3 in the black ring and 4 or 5 in the start cell,
            // pixels 16 to 19.
            const int edge = std::min(std::min(px - 12, py - 12), std::min(23 - px, 23 - py));
            const TRgb want = edge < 2 ? kStartFrameOuter : edge < 4 ? kStartFrameInner : PlayerColour(1);
            EXPECT_EQ(image.At(px, py), want) << px << "," << py;
        }
    // The hall spans pixels 12 to 27, so 26 lies outside the frame but still inside the hall's own
    // one-pixel rim at 27.
    EXPECT_EQ(image.At(26, 26), PlayerColour(1));  // the rest of the town hall
}

// Two starts side by side: each frame covers the other's cell, yet both cells keep their
// player's colour.
TEST(MinimapTest, KeepsAdjacentStartLocationsVisible) {
    TMapModel m = Filled(8, 8, 0x50);
    m.Units.push_back({3, 3, kHumanStart, 1, 0});
    m.Units.push_back({4, 3, kOrcStart, 4, 0});
    // Drawing each frame together with its cell would let the second frame cover the first
    // player's cell. At scale 1 that cell is a single pixel, so any overlap would hide it
    // completely.
    for (int scale : {1, 4}) {
        const TRgbaImage image = RenderMinimap(m, scale);
        EXPECT_EQ(image.At(3 * scale, 3 * scale), PlayerColour(1)) << scale;
        EXPECT_EQ(image.At(4 * scale, 3 * scale), PlayerColour(4)) << scale;
        EXPECT_EQ(image.At(2 * scale, 3 * scale), kStartFrameOuter) << scale;
    }
}

TEST(MinimapTest, ClipsUnitsAndFramesAtTheMapEdge) {
    // At scale 2 the first start's frame runs from pixel -2 to 3. What remains on the map is the
    // cell at 0 and 1, the black ring at 2 and the white ring at 3. Of the hall at cell 3, just
    // one cell is left, pixels 6 and 7, the first being its rim.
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

TEST(MinimapTest, RefusesScalesOutsideItsRange) {
    const TMapModel m = Filled(2, 2, 0x10);
    EXPECT_THROW(RenderMinimap(m, 0), std::invalid_argument);
    EXPECT_THROW(RenderMinimap(m, kMaxMinimapScale + 1), std::invalid_argument);
    EXPECT_EQ(RenderMinimap(m, kMaxMinimapScale).Width, 2 * kMaxMinimapScale);
    TMapModel broken = m;
    // Three tiles for a 2 by 2 map: the renderer must compare the tile count with the size before
    // it indexes the grid.
    broken.Tiles.pop_back();
    EXPECT_THROW(RenderMinimap(broken, 1), std::invalid_argument);
}

using TQuietDriver = terrivox::testkit::TScriptedDriver;

// A run's map as its file holds it.
TMapModel RunModel(const TGenerationRun& run) { return ParseMapFile(RunMapFileBytes(run)); }

// A generation run over a map of plain water, which tests then edit by hand. The run is built on
// the fixture's settings, and tests change those afterwards and expect the written map to follow.
// The settings, the random source and the driver are declared before the run, so they are
// destroyed after it.
struct TRunFixture {
    TMapSettings settings{};
    TRandom random{1};
    TQuietDriver driver;
    std::unique_ptr<TGenerationRun> run;

    explicit TRunFixture(int w) {
        settings.MapSize = w;
        settings.Climate = 3;
        settings.MapDesc.len = 4;
        std::copy_n("Test", 4, settings.MapDesc.chars);
        // Settings count players from 1, the file from 0: slot k here becomes index k - 1 in the
        // parsed model. The values differ between slots so that a shift by one shows up.
        for (int k = 1; k <= 8; ++k) {
            settings.Controller[k] = k <= 2 ? 5 : 3;
            settings.Race[k] = uint8_t(k % 2);
            settings.AI[k] = 25;
            settings.StartGold[k] = 70000 + k;  // the file keeps the low 16 bits
            settings.StartLumber[k] = 100 * k;
            settings.StartOil[k] = 10 * k;
        }
        run = std::make_unique<TGenerationRun>(settings, random, driver);
        for (int r = 1; r <= w; ++r)
            for (int q = 1; q <= w; ++q) run->Tile(r, q) = 0x10;
    }

    // Appends one 8-byte record: x, y, type, owner and data, with the two-byte numbers low byte
    // first. Data 100 is stored as 0x64, 0x00. The list length is counted in bytes, so it is both
    // the place to write and the value to advance by 8.
    void AddUnit(int x, int y, uint8_t type, uint8_t owner, uint16_t data) {
        uint8_t* p = &run->UnitList[std::size_t(settings.UnitListLength)];
        p[0] = uint8_t(x), p[1] = uint8_t(x >> 8), p[2] = uint8_t(y), p[3] = uint8_t(y >> 8);
        p[4] = type, p[5] = owner, p[6] = uint8_t(data), p[7] = uint8_t(data >> 8);
        settings.UnitListLength += 8;
    }
};

TEST(MinimapTest, BuildsTheMapOfAFinishedRunAsItsFileHoldsIt) {
    TRunFixture f(32);
    f.run->Tile(1, 1) = 0x30;
    // The run's grid takes row, then column, both from 1, while the model takes x, then y, from 0.
    // Row 2, column 3 is therefore read back as Tile(2, 1), and the movement value below lands at
    // 1 * 32 + 2.
    f.run->Tile(2, 3) = 0x2D0;
    f.run->Tile(32, 32) = 0x7A1;
    f.run->Tile(5, 5) = 0x950;  // beyond the numbering: clamped as the writer clamps it
    f.run->Move(2, 3) = 0x40;
    f.AddUnit(4, 5, kGoldMine, 15, 100);
    f.AddUnit(10, 10, kHumanStart, 0, 0);
    const TMapModel m = RunModel(*f.run);
    EXPECT_EQ(m.Width, 32);
    EXPECT_EQ(m.Era, TEra::Swamp);
    EXPECT_EQ(m.Description, "Test");
    EXPECT_EQ(m.Tile(0, 0), 0x30);
    EXPECT_EQ(m.Tile(2, 1), 0x2D0);
    EXPECT_EQ(m.Tile(31, 31), 0x7A1);
    // Only the family digit is brought down to 7; the pattern and variation digits of 0x950
    // survive.
    EXPECT_EQ(m.Tile(4, 4), 0x750);
    EXPECT_EQ(m.Movement[1 * 32 + 2], 0x40);
    EXPECT_EQ(m.Owner[0], 5);
    EXPECT_EQ(m.Owner[2], 3);
    // Slots past the eight players have no settings behind them and get fixed values: here owner
    // and race 2 for slot 15, strategy 0 for slot 8 and 1000 oil for slot 9.
    EXPECT_EQ(m.Owner[15], 2);
    EXPECT_EQ(m.Race[1], 0);
    EXPECT_EQ(m.Race[15], 2);
    EXPECT_EQ(m.Strategy[0], 25);
    EXPECT_EQ(m.Strategy[8], 0);
    // 70001 does not fit in 16 bits, so the file holds 70001 - 65536 = 4465.
    EXPECT_EQ(m.StartGold[0], uint16_t(70001));
    EXPECT_EQ(m.StartLumber[1], 200);
    EXPECT_EQ(m.StartOil[9], 1000);
    ASSERT_EQ(m.Units.size(), 2u);
    EXPECT_EQ(m.Units[0].X, 4);
    EXPECT_EQ(m.Units[0].Data, 100);
    EXPECT_EQ(m.Units[1].Type, kHumanStart);

    // Changes the same run after it was built and written once. The grid still holds the tiles set
    // above, so the flag must take effect while the file is written.
    f.settings.BlankMap = 1;
    for (uint16_t t : RunModel(*f.run).Tiles) EXPECT_EQ(t, 0x0001);
}

// Once the writer is in, a run's preview and its written file's preview are the same image.
TEST(MinimapTest, RendersARunAndItsWrittenFileAlike) {
    TRunFixture f(64);
    for (int r = 20; r <= 40; ++r)
        for (int q = 20; q <= 40; ++q) f.run->Tile(r, q) = 0x50;
    f.AddUnit(25, 25, kGoldMine, 15, 100);
    f.AddUnit(30, 30, kOrcStart, 1, 0);
    const std::vector<uint8_t> bytes = RunMapFileBytes(*f.run);
    if (bytes.empty()) GTEST_SKIP() << "the map writer writes nothing yet";
    const TMapModel fromFile = ParseMapFile(bytes);
    // Writes the run a second time, so equal tiles also show that writing gives the same result
    // when repeated.
    const TMapModel fromRun = RunModel(*f.run);
    EXPECT_EQ(fromFile.Tiles, fromRun.Tiles);
    EXPECT_EQ(RenderMinimap(fromFile).Rgba, RenderMinimap(fromRun).Rgba);
}

std::filesystem::path Shared(const char* folder) { return std::filesystem::path(TERRIVOX_SHARED_DIR) / folder; }

// Real maps use tiles the generator never writes; every cell of theirs must be terrain, not
// the blank of an unknown number.
TEST(MinimapTest, RendersEveryTileOfTheRealAndReferenceMaps) {
    int rendered = 0;
    for (const char* folder : {"maps", "golden"}) {
        if (!std::filesystem::is_directory(Shared(folder))) continue;
        for (const auto& entry : std::filesystem::directory_iterator(Shared(folder))) {
            // The skipped map is 256 by 256, which the reader refuses with an exception that would
            // end this test.
            if (entry.path().extension() != ".pud" || entry.path().filename() == "8diablomaze.pud") continue;
            const TMapModel m = ReadMapFile(entry.path().string());
            for (uint16_t t : m.Tiles)
                for (TTerrain q : TileQuarters(t)) ASSERT_NE(q, TTerrain::Blank) << entry.path() << std::hex << " " << t;
            const TRgbaImage image = RenderMinimap(m);
            EXPECT_EQ(image.Width, m.Width * kDefaultMinimapScale);
            ++rendered;
        }
    }
    // Either folder may be missing. With no map found, the test reports itself as skipped, so an
    // empty loop does not look like a pass.
    if (rendered == 0) GTEST_SKIP() << "no shared maps";
}

// Generated maps of every size and climate, from the shipped four-player example: the
// quarters the renderer reads from the tiles meet across every cell edge (coastlines and the
// edges of forest and mountains run on without a break), no cell is blank, and every start
// location shows its player's colour over whatever stands there.
TEST(MinimapTest, DrawsGeneratedMapsOfEverySizeAndClimateWithUnbrokenEdges) {
    const std::string example = std::string(TERRIVOX_SOURCE_DIR) + "/examples/four-players.vxp";
    if (!std::filesystem::exists(example)) GTEST_SKIP() << "no example configuration";
    const auto out = std::filesystem::temp_directory_path() / ("terrivox-minimap-" + std::to_string(::getpid()) + ".pud");
    int rendered = 0;
    for (int size : {32, 64, 96, 128}) {
        for (int climate = 0; climate <= 3; ++climate) {
            TMapSettings settings{};
            // Settings are read afresh for each map, so nothing carries over from the previous
            // run. Size and climate must be set after the read, or the file's values could replace
            // them.
            ReadConfigFile(settings, example);
            settings.MapSize = size;
            settings.Climate = climate;
            // The sum gives the 16 runs different seeds, from 320 for size 32, climate 0 to 1283
            // for size 128, climate 3, and the same ones each time the test runs.
            TRandom random(uint32_t(size * 10 + climate));
            testkit::TScriptedDriver driver;
            // A failed ASSERT leaves just this lambda, so the remaining sizes and climates are
            // still tried, and the failed map is not counted as rendered.
            const auto check = [&](const TMapModel& m) {
                ASSERT_EQ(m.Era, TEra(climate));
                const std::string where = std::to_string(size) + " climate " + std::to_string(climate);
                int breaks = 0;
                for (int y = 0; y < m.Height; ++y)
                    for (int x = 0; x < m.Width; ++x) {
                        const TQuarters q = TileQuarters(m.Tile(x, y));
                        for (TTerrain t : q) ASSERT_NE(t, TTerrain::Blank) << where << std::hex << " " << m.Tile(x, y);
                        if (x + 1 < m.Width) {
                            const TQuarters e = TileQuarters(m.Tile(x + 1, y));
                            // Quarters 1 and 3 are the right side of this cell, 0 and 2 the left
                            // side of the next. Looking right and down visits each shared edge
                            // once: a 32 by 32 map has 3968 quarter pairs to compare.
                            breaks += (q[1] != e[0]) + (q[3] != e[2]);
                        }
                        if (y + 1 < m.Height) {
                            const TQuarters s = TileQuarters(m.Tile(x, y + 1));
                            breaks += (q[2] != s[0]) + (q[3] != s[1]);
                        }
                    }
                EXPECT_EQ(breaks, 0) << where;
                const TRgbaImage image = RenderMinimap(m);
                int starts = 0;
                for (const TMapUnit& u : m.Units) {
                    if (!IsStartLocation(u.Type)) continue;
                    ++starts;
                    // Samples one pixel in from the cell's upper-left corner. The frames of nearby
                    // starts and the buildings around must not reach it.
                    EXPECT_EQ(image.At(u.X * kDefaultMinimapScale + 1, u.Y * kDefaultMinimapScale + 1), PlayerColour(u.Owner))
                        << where << " player " << u.Owner + 1;
                }
                EXPECT_GT(starts, 0) << where;
                ++rendered;
            };
            const TRoadResult result = driver.Road(settings, random);
            if (result.Written()) check(result.Map);
        }
    }
    std::filesystem::remove(out);
    // Sixteen maps are tried, four sizes by four climates, so up to four may go unwritten before
    // the test fails.
    EXPECT_GE(rendered, 12);  // a seed may leave a player unplaced, and then no map is written
}

}  // namespace
}  // namespace terrivox
