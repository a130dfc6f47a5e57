// terrivox generate --symmetry and terrivox info's symmetry, run as the user runs them: the map
// a kind makes, its remake command, --count and --fairest-of with it, the refused player count
// (no file), and what info and its JSON say of our maps and of any map.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "cli/RunTool.h"
#include "common/FirstRunRecord.h"
#include "common/ScratchFolder.h"
#include "mapfile/MapReader.h"
#include "mapfile/Symmetry.h"
#include "report/SymmetryCheck.h"
#include "settings/ConfigFile.h"

namespace terrivox {
namespace {

using testkit::HasLine;
using testkit::ReadBytes;
using testkit::RunResult;
using testkit::RunTool;
using testkit::ScratchFolder;

void WritePlayers(const ScratchFolder& dir, int players) {
    TMapSettings s = testkit::FirstRunRecord();
    s.MapSize = 64;
    s.LandWater = 60;
    s.BuildableLand = 80;
    s.Forest = 30;
    s.Mountains = 20;
    s.NumberOfPlayers = int8_t(players);
    s.HumanControlled = 1;
    for (int k = 2; k <= 8; ++k) s.Controller[k] = k <= players ? 4 : 3;
    s.ResGoldMine = int8_t(players);
    s.ResGoldAmt = 100;
    WriteConfigFile(s, dir / "c.vxp");
}

TEST(SymmetryCommand, EachKindMakesAMapInfoFindsAndNoneIsThePlainMap) {
    ScratchFolder dir;
    WritePlayers(dir, 4);
    for (const TSymmetry kind : AllSymmetries()) {
        const std::string name = SymmetryName(kind);
        SCOPED_TRACE(name);
        RunResult r = RunTool(dir, {"generate", "--config", "c.vxp", "--seed", "9", "--symmetry",
                                    name, "--output", name + ".pud", "--quiet"});
        ASSERT_EQ(r.status, 0) << r.output;
        const TMapModel map = ReadMapFile(dir / (name + ".pud"));
        EXPECT_TRUE(TilesFollow(map, kind));
        RunResult info = RunTool(dir, {"info", name + ".pud", "--json"});
        ASSERT_EQ(info.status, 0) << info.output;
        const auto json = nlohmann::json::parse(info.output);
        if (kind != TSymmetry::None) {
            EXPECT_EQ(json["symmetry"]["tiles"], name);
        } else {
            EXPECT_EQ(json["symmetry"]["text"], "none");
        }
    }
    // --symmetry none is the map without the option.
    RunResult plain = RunTool(
        dir, {"generate", "--config", "c.vxp", "--seed", "9", "--output", "p.pud", "--quiet"});
    ASSERT_EQ(plain.status, 0) << plain.output;
    EXPECT_EQ(ReadBytes(dir / "p.pud"), ReadBytes(dir / "none.pud"));
    // Four players, one to each of four copies: the units follow the turn too.
    RunResult info = RunTool(dir, {"info", "quarter-turn.pud"});
    EXPECT_TRUE(HasLine(info.output, "Symmetry: quarter-turn (tiles and units)")) << info.output;
}

TEST(SymmetryCommand, TheCountAndTheSearchMakeSymmetricMapsTheSeedAndCommandRemake) {
    ScratchFolder dir;
    WritePlayers(dir, 2);
    RunResult r = RunTool(dir, {"generate", "--config", "c.vxp", "--seed", "3", "--count", "2",
                                "--fairest-of", "3", "--symmetry", "half-turn", "--output",
                                "m.pud", "--gallery", "g", "--quiet"});
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string gallery = ReadBytes((dir / "g") + "/index.html");
    EXPECT_NE(gallery.find("half-turn (tiles and units)"), std::string::npos);
    for (const char* file : {"m-1.pud", "m-2.pud"}) {
        SCOPED_TRACE(file);
        const TMapModel map = ReadMapFile(dir / file);
        EXPECT_EQ(SymmetryName(FindSymmetry(map).TilesAndUnits), "half-turn");
        // The gallery's command for this map remakes it alone.
        const std::string command = "--output " + std::string(file) + " --symmetry half-turn";
        const auto at = gallery.find(command);
        ASSERT_NE(at, std::string::npos) << gallery;
        const auto seedAt = gallery.rfind("--seed ", at) + 7;
        const std::string seed = gallery.substr(seedAt, gallery.find(' ', seedAt) - seedAt);
        RunResult again = RunTool(dir, {"generate", "--config", "c.vxp", "--seed", seed,
                                        "--symmetry", "half-turn", "--output", "again.pud",
                                        "--quiet"});
        ASSERT_EQ(again.status, 0) << again.output;
        EXPECT_EQ(ReadBytes(dir / "again.pud"), ReadBytes(dir / file));
    }
}

TEST(SymmetryCommand, APlayerCountTheKindCannotDealIsRefusedAndNoFileWritten) {
    ScratchFolder dir;
    WritePlayers(dir, 3);
    RunResult r = RunTool(dir, {"generate", "--config", "c.vxp", "--symmetry", "eightfold",
                                "--output", "x.pud"});
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("NumberOfPlayers is 3"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("2, 4 or 8"), std::string::npos) << r.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "x.pud"));
}

// Any map, not only ours: a real map is found plain, and made mirrored by hand it is found
// mirrored in its tiles, and in its units too once those are mirrored as well.
TEST(SymmetryCommand, InfoFindsTheSymmetryOfAnyMap) {
    const std::string path = std::string(TERRIVOX_SHARED_DIR) + "/maps/44-corners.pud";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no shared maps";
    TMapModel map = ReadMapFile(path);
    EXPECT_EQ(SymmetryText(FindSymmetry(map)), "none");
    const int w = map.Width;
    const TSquareMap mirror = Copies(TSymmetry::Mirror)[1];
    for (int y = 0; y < map.Height; ++y)
        for (int x = w / 2; x < w; ++x)
            map.Tiles[size_t(y * w + x)] = MapTile(mirror, map.Tile(w - 1 - x, y));
    EXPECT_EQ(SymmetryText(FindSymmetry(map)), "mirror (tiles only)");
    std::vector<TMapUnit> units;
    for (const TMapUnit& u : map.Units) {
        const int side = MovedFootprint(u.Type);
        if (u.X + side > w / 2) continue;
        units.push_back(u);
        TMapUnit image = u;
        image.X = uint16_t(MapFootprint(mirror, {u.X, u.Y}, side, w).x);
        if (u.Owner != kNeutralOwner) image.Owner = uint8_t(u.Owner + 8 < 15 ? u.Owner + 8 : u.Owner);
        units.push_back(image);
    }
    map.Units = units;
    EXPECT_EQ(SymmetryText(FindSymmetry(map)), "mirror (tiles and units)");
}

}  // namespace
}  // namespace terrivox
