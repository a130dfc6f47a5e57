// One whole use of the program: values set on several pages as a user sets them, the settings
// saved, a map generated; the map file, read back, carries the settings, and the command line
// makes the same bytes from the saved configuration and the same seed.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <cstdlib>
#include <string>

#include "mapfile/MapReader.h"
#include "mapfile/UnitDataTables.h"
#include "settings/ConfigFile.h"
#include "settings/UnitTypes.h"
#include "PageKit.h"
#include "UiFixture.h"
#include "common/RunTerrivox.h"

namespace terrivox::ui {
namespace {

using testkit::Option;
using testkit::UserChooses;

constexpr uint32_t kSeed = 20251;
constexpr int kFootman = 1, kGrunt = 2, kSwordStrength1 = 1;

// Where a section's data starts in the file.
uint32_t SectionData(const TMapModel& map, const std::string& tag) {
    for (const TMapSection& s : map.Sections)
        if (s.Tag == tag) return s.Offset;
    ADD_FAILURE() << "no section " << tag;
    return 0;
}

uint16_t WordAt(const std::string& bytes, uint32_t offset) {
    return uint16_t(uint8_t(bytes.at(offset)) | uint8_t(bytes.at(offset + 1)) << 8);
}

// The hit points table of the unit data: after the use-defaults word, the overlap frames, the
// word block and the sight ranges (four bytes each), one word per game unit type.
uint16_t HitPoints(const std::string& bytes, uint32_t udta, int gameType) {
    const uint32_t table = 2 + 2 * kGameUnitTypes + 2 * kUnitWordBlockSize + 4 * kGameUnitTypes;
    return WordAt(bytes, udta + table + 2 * uint32_t(gameType));
}

// The gold costs of the upgrade data: after the use-defaults word and 52 research times.
uint16_t UpgradeGold(const std::string& bytes, uint32_t ugrd, int upgrade) {
    return WordAt(bytes, ugrd + 2 + kUpgrades + 2 * uint32_t(upgrade - 1));
}

struct WholeUse : testkit::UiTest {
    void OpenPage(const char* button) {
        Click(button);
        ASSERT_NE(Page(), nullptr);
    }
    TVXPage* Page() const { return main->Page(main->CurrentPage()); }
    template <typename T>
    T* Get(const QString& name) const {
        T* control = Page()->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << "no control " << name.toStdString();
        return control;
    }
};

TEST_F(WholeUse, SettingsFromSeveralPagesReachTheMapAndTheCommandLineMakesTheSameBytes) {
    TStartOptions options;
    options.Seed = kSeed;
    Start(options);  // no "Default.vxp": the first-run settings
    OpenPage("btQuickStart");
    Option(Get<QWidget>("rgClimate"), "Winter")->click();

    OpenPage("btLand");
    Get<QSlider>("tbLandWater")->setValue(60);
    Get<QSlider>("tbBuildableLand")->setValue(80);  // the first-run record has no land at all

    OpenPage("btPlayer");
    UserChooses(Get<QComboBox>("cboController3"), "Computer");
    Option(Get<QWidget>("rgrace2"), "Orc")->click();

    // One mine and one oil patch per player, now that the page above counted three.
    OpenPage("btResources");
    Click("btResetDefaults");

    OpenPage("btStartRes");
    Type(Get<QLineEdit>("txtStartGoldRed"), "5000");

    OpenPage("btDifficulty");
    Click("btSetNoneRandom");

    OpenPage("btUnits");
    UserChooses(Get<QComboBox>("cbUnitSelection"), "Footman");
    Type(Get<QLineEdit>("txtUnitHitPoints"), "99");

    OpenPage("btUpgrades");
    Type(Get<QLineEdit>("txtUpgradeGoldCost"), "777");

    const std::string config = Folder / "whole-use.vxp";
    platform.FileAnswers.push_back(QString::fromStdString(config));
    main->SaveCurrentSettings1Click();
    const std::string desktopMap = Folder / "desktop.pud";
    platform.FileAnswers.push_back(QString::fromStdString(desktopMap));
    Click("btGenerateMap");
    ASSERT_EQ(platform.Texts(TMessageKind::Information),
              std::vector<QString>{"Done Creating MapFile"});
    ASSERT_TRUE(platform.Texts(TMessageKind::Warning).empty()) << "players left unplaced";

    const TMapModel map = ReadMapFile(desktopMap);
    const std::string bytes = testkit::ReadBytes(desktopMap);
    int starts = 0, mines = 0;
    for (const TMapUnit& u : map.Units) {
        starts += u.Type == 94 || u.Type == 95;
        mines += u.Type == 92;
    }
    // Every player placed, with one gold mine each from the Natural Resources page.
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(mines, 3);
    EXPECT_EQ(map.Era, TEra::Winter);
    EXPECT_EQ(map.Owner[0], ControllerHuman);
    EXPECT_EQ(map.Owner[1], ControllerComputer);
    EXPECT_EQ(map.Owner[2], ControllerComputer);
    EXPECT_EQ(map.Owner[3], ControllerNone);
    EXPECT_EQ(map.Race[1], 1);
    EXPECT_EQ(map.StartGold[0], 5000);
    EXPECT_EQ(map.StartGold[1], 1000);
    const uint32_t udta = SectionData(map, "UDTA");
    EXPECT_EQ(HitPoints(bytes, udta, kFootman - 1), 99);
    EXPECT_EQ(HitPoints(bytes, udta, kGrunt - 1), UnitType(kGrunt).Stats.HitPoints);
    EXPECT_EQ(UpgradeGold(bytes, SectionData(map, "UGRD"), kSwordStrength1), 777);

    const std::string cliMap = Folder / "command-line.pud";
    const testkit::TToolRun run = testkit::RunTerrivox(
        Folder.Path(), {"generate", "--quiet", "--config", config, "--seed",
                        std::to_string(kSeed), "--output", cliMap});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(testkit::ReadBytes(cliMap) == bytes) << "the two maps differ";
}

}  // namespace
}  // namespace terrivox::ui
