// terrivox generate --symmetry and terrivox info's symmetry, run as the user runs them: the map
// a kind makes, its remake command, --count and --fairest-of with it, the refused player count
// (no file), and what info and its JSON say of our maps.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "common/FirstRunRecord.h"
#include "common/RunTerrivox.h"
#include "common/ScratchFolder.h"
#include "mapfile/MapReader.h"
#include "mapfile/Symmetry.h"
#include "report/SymmetryCheck.h"
#include "settings/ConfigFile.h"

namespace terrivox {
namespace {

using testkit::HasLine;
using testkit::ReadBytes;
using testkit::RunTerrivox;
using testkit::ScratchFolder;
using testkit::TToolRun;

// Writes c.vxp, which the tests here pass to generate. Slot 1 is left to HumanControlled, and the
// loop sets slots 2 to 8: for 2 players, slot 2 gets 4 and slots 3 to 8 get 3. The mine setting
// follows the player count, so it stays in step when a test asks for another number.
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
        // One string serves as option value, file name and expected JSON value, so the tool has to
        // accept and print the same spelling that SymmetryName gives.
        const std::string name = SymmetryName(kind);
        SCOPED_TRACE(name);
        TToolRun r =
            RunTerrivox(dir.Path(), {"generate", "--config", "c.vxp", "--seed", "9", "--symmetry",
                                     name, "--output", name + ".pud", "--quiet"});
        ASSERT_EQ(r.Status, 0) << r.All();
        const TMapModel map = ReadMapFile(dir / (name + ".pud"));
        // Checked on the map file itself first, so that a fault in generate can be told from one
        // in what info reports.
        EXPECT_TRUE(TilesFollow(map, kind));
        TToolRun info = RunTerrivox(dir.Path(), {"info", name + ".pud", "--json"});
        ASSERT_EQ(info.Status, 0) << info.All();
        const auto json = nlohmann::json::parse(info.Out);
        // A real kind is looked up under "tiles", but the absence of one is checked through
        // "text".
        if (kind != TSymmetry::None) {
            EXPECT_EQ(json["symmetry"]["tiles"], name);
        } else {
            EXPECT_EQ(json["symmetry"]["text"], "none");
        }
    }
    // --symmetry none is the map without the option.
    TToolRun plain = RunTerrivox(dir.Path(), {"generate", "--config", "c.vxp", "--seed", "9",
                                              "--output", "p.pud", "--quiet"});
    ASSERT_EQ(plain.Status, 0) << plain.All();
    // none.pud was written by the loop above, so this relies on AllSymmetries including None.
    EXPECT_EQ(ReadBytes(dir / "p.pud"), ReadBytes(dir / "none.pud"));
    // Four players, one to each of four copies: the units follow the turn too.
    TToolRun info = RunTerrivox(dir.Path(), {"info", "quarter-turn.pud"});
    EXPECT_TRUE(HasLine(info.All(), "Symmetry: quarter-turn (tiles and units)")) << info.All();
}

TEST(SymmetryCommand, TheCountAndTheSearchMakeSymmetricMapsTheSeedAndCommandRemake) {
    ScratchFolder dir;
    WritePlayers(dir, 2);
    // Two maps are asked for, each chosen by a search, so their seeds are not assumed to be 3 and
    // 4 but are read from the gallery below.
    TToolRun r = RunTerrivox(dir.Path(), {"generate", "--config", "c.vxp", "--seed", "3", "--count",
                                          "2", "--fairest-of", "3", "--symmetry", "half-turn",
                                          "--output", "m.pud", "--gallery", "g", "--quiet"});
    ASSERT_EQ(r.Status, 0) << r.All();
    const std::string gallery = ReadBytes((dir / "g") + "/index.html");
    EXPECT_NE(gallery.find("half-turn (tiles and units)"), std::string::npos);
    for (const char* file : {"m-1.pud", "m-2.pud"}) {
        SCOPED_TRACE(file);
        const TMapModel map = ReadMapFile(dir / file);
        // Stricter than the tile check in the test above: the units have to follow the half-turn
        // as well.
        EXPECT_EQ(SymmetryName(FindSymmetry(map).TilesAndUnits), "half-turn");
        // The gallery's command for this map remakes it alone.
        const std::string command = "--output " + std::string(file) + " --symmetry half-turn";
        // The file name is part of the searched text, so the position belongs to this map's
        // command and not to the other's.
        const auto at = gallery.find(command);
        ASSERT_NE(at, std::string::npos) << gallery;
        // Searches backwards from the options to the nearest seed before them. "--seed " is 7
        // characters, so the value starts right after it and runs to the next space: "--seed 42
        // --output" gives "42".
        const auto seedAt = gallery.rfind("--seed ", at) + 7;
        const std::string seed = gallery.substr(seedAt, gallery.find(' ', seedAt) - seedAt);
        // --count and --fairest-of are left out: the seed alone must lead to the same bytes, with
        // no search.
        TToolRun again =
            RunTerrivox(dir.Path(), {"generate", "--config", "c.vxp", "--seed", seed, "--symmetry",
                                     "half-turn", "--output", "again.pud", "--quiet"});
        ASSERT_EQ(again.Status, 0) << again.All();
        EXPECT_EQ(ReadBytes(dir / "again.pud"), ReadBytes(dir / file));
    }
}

TEST(SymmetryCommand, APlayerCountTheKindCannotDealIsRefusedAndNoFileWritten) {
    ScratchFolder dir;
    // Three is a count that eightfold does not take; the message must give the ones it does.
    WritePlayers(dir, 3);
    TToolRun r = RunTerrivox(dir.Path(), {"generate", "--config", "c.vxp", "--symmetry",
                                          "eightfold", "--output", "x.pud"});
    // Status 1 and not 2: the option's value is valid by itself and is refused only together with
    // the settings.
    EXPECT_EQ(r.Status, 1) << r.All();
    EXPECT_NE(r.All().find("NumberOfPlayers is 3"), std::string::npos) << r.All();
    EXPECT_NE(r.All().find("2, 4 or 8"), std::string::npos) << r.All();
    EXPECT_FALSE(std::filesystem::exists(dir / "x.pud"));
}

}  // namespace
}  // namespace terrivox
