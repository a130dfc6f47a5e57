// The preview of a generation run: the map model it builds, and its images of whole maps.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/ScriptedDriver.h"
#include "mapfile/GameUnits.h"
#include "mapfile/MapReader.h"
#include "mapfile/MapWriter.h"
#include "pipeline/GenerateMap.h"
#include "pipeline/GenerateMapRoad.h"
#include "preview/Minimap.h"
#include "preview/MinimapPalette.h"
#include "preview/TileTerrain.h"
#include "settings/ConfigFile.h"

namespace terrivox {
namespace {

using TQuietDriver = terrivox::testkit::TScriptedDriver;

// A run's map as its file holds it.
TMapModel RunModel(const TGenerationRun& run) { return ParseMapFile(RunMapFileBytes(run)); }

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

    void AddUnit(int x, int y, uint8_t type, uint8_t owner, uint16_t data) {
        uint8_t* p = &run->UnitList[std::size_t(settings.UnitListLength)];
        p[0] = uint8_t(x), p[1] = uint8_t(x >> 8), p[2] = uint8_t(y), p[3] = uint8_t(y >> 8);
        p[4] = type, p[5] = owner, p[6] = uint8_t(data), p[7] = uint8_t(data >> 8);
        settings.UnitListLength += 8;
    }
};

TEST(RunPreview, BuildsTheMapOfAFinishedRunAsItsFileHoldsIt) {
    TRunFixture f(32);
    f.run->Tile(1, 1) = 0x30;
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
    EXPECT_EQ(m.Tile(4, 4), 0x750);
    EXPECT_EQ(m.Movement[1 * 32 + 2], 0x40);
    EXPECT_EQ(m.Owner[0], 5);
    EXPECT_EQ(m.Owner[2], 3);
    EXPECT_EQ(m.Owner[15], 2);
    EXPECT_EQ(m.Race[1], 0);
    EXPECT_EQ(m.Race[15], 2);
    EXPECT_EQ(m.Strategy[0], 25);
    EXPECT_EQ(m.Strategy[8], 0);
    EXPECT_EQ(m.StartGold[0], uint16_t(70001));
    EXPECT_EQ(m.StartLumber[1], 200);
    EXPECT_EQ(m.StartOil[9], 1000);
    ASSERT_EQ(m.Units.size(), 2u);
    EXPECT_EQ(m.Units[0].X, 4);
    EXPECT_EQ(m.Units[0].Data, 100);
    EXPECT_EQ(m.Units[1].Type, kHumanStart);

    f.settings.BlankMap = 1;
    for (uint16_t t : RunModel(*f.run).Tiles) EXPECT_EQ(t, 0x0001);
}

// A run's preview and its written file's preview are the same image.
TEST(RunPreview, RendersARunAndItsWrittenFileAlike) {
    TRunFixture f(64);
    for (int r = 20; r <= 40; ++r)
        for (int q = 20; q <= 40; ++q) f.run->Tile(r, q) = 0x50;
    f.AddUnit(25, 25, kGoldMine, 15, 100);
    f.AddUnit(30, 30, kOrcStart, 1, 0);
    const std::vector<uint8_t> bytes = RunMapFileBytes(*f.run);
    ASSERT_FALSE(bytes.empty());
    const TMapModel fromFile = ParseMapFile(bytes);
    const TMapModel fromRun = RunModel(*f.run);
    EXPECT_EQ(fromFile.Tiles, fromRun.Tiles);
    EXPECT_EQ(RenderMinimap(fromFile).Rgba, RenderMinimap(fromRun).Rgba);
}

// Generated maps of every size and climate, from the shipped four-player example: the
// quarters the renderer reads from the tiles meet across every cell edge (coastlines and the
// edges of forest and mountains run on without a break), no cell is blank, and every start
// location shows its player's colour over whatever stands there.
TEST(RunPreview, DrawsGeneratedMapsOfEverySizeAndClimateWithUnbrokenEdges) {
    const std::string example = std::string(TERRIVOX_SOURCE_DIR) + "/examples/four-players.vxp";
    if (!std::filesystem::exists(example)) GTEST_SKIP() << "no example configuration";
    int rendered = 0;
    for (int size : {32, 64, 96, 128}) {
        for (int climate = 0; climate <= 3; ++climate) {
            TMapSettings settings{};
            ReadConfigFile(settings, example);
            settings.MapSize = size;
            settings.Climate = climate;
            TRandom random(uint32_t(size * 10 + climate));
            testkit::TScriptedDriver driver;
            const auto check = [&](const TMapModel& m) {
                ASSERT_EQ(m.Era, TEra(climate));
                const std::string where =
                    std::to_string(size) + " climate " + std::to_string(climate);
                int breaks = 0;
                for (int y = 0; y < m.Height; ++y)
                    for (int x = 0; x < m.Width; ++x) {
                        const TQuarters q = TileQuarters(m.Tile(x, y));
                        for (TTerrain t : q)
                            ASSERT_NE(t, TTerrain::Blank)
                                << where << std::hex << " " << m.Tile(x, y);
                        if (x + 1 < m.Width) {
                            const TQuarters e = TileQuarters(m.Tile(x + 1, y));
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
                    EXPECT_EQ(
                        image.At(u.X * kDefaultMinimapScale + 1, u.Y * kDefaultMinimapScale + 1),
                        PlayerColour(u.Owner))
                        << where << " player " << u.Owner + 1;
                }
                EXPECT_GT(starts, 0) << where;
                ++rendered;
            };
            const TRoadResult result = driver.Road(settings, random);
            if (result.Written()) check(result.Map);
        }
    }
    EXPECT_GE(rendered, 12);  // a seed may leave a player unplaced, and then no map is written
}

}  // namespace
}  // namespace terrivox
