// The preview's terrain: each cell's four quarters in their terrain's colour, per era.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <tuple>

#include "FilledMap.h"
#include "mapfile/MapReader.h"
#include "preview/Minimap.h"
#include "preview/MinimapPalette.h"
#include "preview/TileTerrain.h"

namespace terrivox {
namespace {

using testkit::Colour;
using testkit::Filled;
using testkit::SetTile;

// The coastline the generator draws around one land cell: the coast shows in the quarters that
// touch the land cell, so at scale 2 the coast is exactly the middle 4 by 4 pixels.
TEST(MinimapTerrain, ShowsASingleLandCellAndItsCoastQuarters) {
    TMapModel m = Filled(3, 3, 0x10);
    const uint16_t ring[3][3] = {
        {0x260, 0x221, 0x2A0}, {0x240, 0x30, 0x290}, {0x2C0, 0x2B0, 0x2D0}};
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
            EXPECT_EQ(image.Rgba[(std::size_t(py) * 6 + px) * 4 + 3], 255);
        }
    }
}

// Boundary tiles drawn by hand, quarters in the order upper-left, upper-right, lower-left,
// lower-right: w water, W dark water, c coast, C dark coast, g ground, G dark ground, f forest,
// m mountains. The generator's families come from the quarters its coastline and edge passes
// claim; the dark ones, which only other tools write, from real maps, whose neighbouring cells
// agree with them. The variation digit changes nothing.
TEST(MinimapTerrain, ShowsTheQuartersOfBoundaryTilesAsDrawn) {
    const struct {
        uint16_t tile;
        const char* quarters;
    } cases[] = {
        {0x2D0, "cwww"}, {0x221, "wwcc"}, {0x200, "wccc"}, {0x294, "cwcw"},  // water and coast
        {0x400, "mccc"}, {0x4B0, "ccmm"}, {0x450, "cmmc"},                   // mountains and coast
        {0x5D0, "gccc"}, {0x540, "cgcg"}, {0x502, "cggg"},                   // coast and ground
        {0x700, "fggg"}, {0x7A0, "ffgf"}, {0x7D3, "gfff"},                   // forest and ground
        {0x100, "Wwww"}, {0x3D0, "cCCC"}, {0x6B1, "ggGG"},                   // the dark ones
    };
    auto terrain = [](char c) {
        switch (c) {
            case 'w': return TTerrain::LightWater;
            case 'W': return TTerrain::DarkWater;
            case 'c': return TTerrain::LightCoast;
            case 'C': return TTerrain::DarkCoast;
            case 'g': return TTerrain::LightGround;
            case 'G': return TTerrain::DarkGround;
            case 'f': return TTerrain::Forest;
            default: return TTerrain::Mountains;
        }
    };
    for (const auto& c : cases) {
        const TRgbaImage image = RenderMinimap(Filled(1, 1, c.tile), 2);
        for (int q = 0; q < 4; ++q)
            EXPECT_EQ(image.At(q % 2, q / 2), Colour(terrain(c.quarters[q])))
                << std::hex << c.tile << " quarter " << q;
    }
}

TEST(MinimapTerrain, ColoursEverySolidTileByItsTerrain) {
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
        const TRgbaImage image = RenderMinimap(Filled(1, 1, c.tile), 3);
        for (int py = 0; py < 3; ++py)
            for (int px = 0; px < 3; ++px)
                EXPECT_EQ(image.At(px, py), Colour(c.terrain)) << std::hex << c.tile;
    }
}

TEST(MinimapTerrain, GivesEachEraItsOwnPaletteWithDistinctTerrains) {
    std::set<std::tuple<int, int, int>> grounds;
    for (TEra era : {TEra::Forest, TEra::Winter, TEra::Wasteland, TEra::Swamp}) {
        const TRgb g = Colour(TTerrain::LightGround, era);
        grounds.insert({g.R, g.G, g.B});
        std::set<std::tuple<int, int, int>> inEra;
        for (int t = 0; t < kTerrainCount; ++t) {
            const TRgb c = TerrainColour(era, TTerrain(t));
            inEra.insert({c.R, c.G, c.B});
        }
        EXPECT_EQ(inEra.size(), std::size_t(kTerrainCount)) << EraName(era);
    }
    EXPECT_EQ(grounds.size(), 4u);
}

// At an odd scale the middle pixels straddle two or four quarters and take their mean.
TEST(MinimapTerrain, BlendsThePixelsThatStraddleQuarters) {
    const uint16_t tile = 0x200;  // pattern 0: water in the upper-left quarter only
    const TRgb w = Colour(TTerrain::LightWater), c = Colour(TTerrain::LightCoast);
    auto mean = [](std::initializer_list<TRgb> cs) {
        int r = 0, g = 0, b = 0, n = int(cs.size());
        for (TRgb x : cs) r += x.R, g += x.G, b += x.B;
        return TRgb{uint8_t((r + n / 2) / n), uint8_t((g + n / 2) / n), uint8_t((b + n / 2) / n)};
    };
    EXPECT_EQ(RenderMinimap(Filled(1, 1, tile), 1).At(0, 0), mean({w, c, c, c}));
    const TRgbaImage three = RenderMinimap(Filled(1, 1, tile), 3);
    EXPECT_EQ(three.At(0, 0), w);
    EXPECT_EQ(three.At(1, 0), mean({w, c}));
    EXPECT_EQ(three.At(0, 1), mean({w, c}));
    EXPECT_EQ(three.At(1, 1), mean({w, c, c, c}));
    EXPECT_EQ(three.At(2, 2), c);
}

TEST(MinimapTerrain, RefusesScalesOutsideItsRange) {
    const TMapModel m = Filled(2, 2, 0x10);
    EXPECT_THROW(RenderMinimap(m, 0), std::invalid_argument);
    EXPECT_THROW(RenderMinimap(m, kMaxMinimapScale + 1), std::invalid_argument);
    EXPECT_EQ(RenderMinimap(m, kMaxMinimapScale).Width, 2 * kMaxMinimapScale);
    TMapModel broken = m;
    broken.Tiles.pop_back();
    EXPECT_THROW(RenderMinimap(broken, 1), std::invalid_argument);
}

std::filesystem::path Shared(const char* folder) {
    return std::filesystem::path(TERRIVOX_SHARED_DIR) / folder;
}

// Real maps use tiles the generator never writes; every cell of theirs must be terrain, not
// the blank of an unknown number. The 256 by 256 map is left out because the reader refuses it
// (the game takes at most 128 by 128; the reader's tests pin that refusal).
TEST(MinimapTerrain, RendersEveryTileOfTheRealAndReferenceMaps) {
    int rendered = 0;
    for (const char* folder : {"maps", "golden"}) {
        if (!std::filesystem::is_directory(Shared(folder))) continue;
        for (const auto& entry : std::filesystem::directory_iterator(Shared(folder))) {
            if (entry.path().extension() != ".pud" || entry.path().filename() == "8diablomaze.pud")
                continue;
            const TMapModel m = ReadMapFile(entry.path().string());
            for (uint16_t t : m.Tiles)
                for (TTerrain q : TileQuarters(t))
                    ASSERT_NE(q, TTerrain::Blank) << entry.path() << std::hex << " " << t;
            const TRgbaImage image = RenderMinimap(m);
            EXPECT_EQ(image.Width, m.Width * kDefaultMinimapScale);
            ++rendered;
        }
    }
    if (rendered == 0) GTEST_SKIP() << "no shared maps";
}

}  // namespace
}  // namespace terrivox
