// Configuration and map files through the main window: a file of another size is refused by
// name, values outside their ranges are asked about first, every message names the file and the
// cause, and an installed program finds and suggests places the user may write.
#include <sys/stat.h>
#include <unistd.h>

#include <QLineEdit>
#include <filesystem>

#include "UiFixture.h"
#include "common/AsUnprivileged.h"

namespace terrivox::testkit {
namespace {

namespace fs = std::filesystem;

class ConfigFilesTest : public UiTest {
protected:
    // The answer is queued before the menu entry fires, because the load asks for its file inside
    // that call.
    void Load(const std::string& path) {
        platform.FileAnswers = {QString::fromStdString(path)};
        Trigger("LoadConfiguration1");
    }
    // Joins all questions into one text, so comparing it whole also shows that no second question
    // was asked.
    QString Questions() const {
        QStringList texts;
        for (const QString& t : platform.Texts(ui::TMessageKind::Question)) texts << t;
        return texts.join(" | ");
    }
    // A record in the file format with values no field allows.
    static TMapSettings OutOfRange() {
        // The gold mine and player values are the two outside their ranges. The description and
        // Compensate are allowed values that differ from the first-run state, so they show in the
        // window whether the record was taken.
        TMapSettings s = FourPlayers();
        s.ResGoldMine = -3;
        s.NumberOfPlayers = 12;
        s.MapDesc.assign("out of range");
        s.Compensate = 0;
        return s;
    }
};

TEST_F(ConfigFilesTest, LoadRefusesAFileOfAnotherSizeAndNamesIt) {
    Start();
    // Text entered by hand shows later that a refused file leaves the page's fields alone as well
    // as the record.
    Type(Find<QLineEdit>("edMapDesc"), "typed");
    struct TCase {
        const char* name;
        std::size_t size;
    };
    // The last case is a single byte over 20000, so a check for "at least a full record" would
    // wrongly accept it; the empty file covers the other end.
    for (TCase c : {TCase{"big.bin", 1048576}, TCase{"map.pud", 4711}, TCase{"empty.vxp", 0},
                    TCase{"one-more.vxp", 20001}}) {
        SCOPED_TRACE(c.name);
        WriteBytes(Folder / c.name, std::string(c.size, '\x11'));
        platform.Clear();
        // Whatever closing the page changes in the settings is then already part of the image, and
        // a later difference can come only from the file.
        ASSERT_TRUE(main->MasterClose());  // as the load does first
        const std::string before = Image(main->Settings());
        Load(Folder / c.name);
        // The expected text has the file's own name without its folder, unlike the save and load
        // failures further down, which give the whole path.
        EXPECT_EQ(Errors().toStdString(), "'" + std::string(c.name) + "' is not a configuration: " +
                                              std::to_string(c.size) +
                                              " bytes, a configuration has 20000");
        EXPECT_TRUE(SameImage(Image(main->Settings()), before));
        EXPECT_EQ(Find<QLineEdit>("edMapDesc")->text(), "typed");
    }
}

TEST_F(ConfigFilesTest, ValuesOutsideTheirRangesLoadOnlyAfterOk) {
    Start();
    WriteConfigFile(OutOfRange(), Folder / "odd.vxp");
    ASSERT_TRUE(main->MasterClose());  // as the load does first
    const std::string before = Image(main->Settings());
    platform.BoxAnswers = {ui::TBoxAnswer::Abort};  // anything but OK cancels
    Load(Folder / "odd.vxp");
    // The whole text is compared, so the fields that are in range must not be listed.
    EXPECT_EQ(Questions(),
              "'odd.vxp' holds values outside their ranges:\n"
              "NumberOfPlayers is 12 (0 to 8)\n"
              "ResGoldMine is -3 (0 to 127)\n\n"
              "OK loads it as it is; Cancel keeps the settings you have.");
    EXPECT_TRUE(SameImage(Image(main->Settings()), before));
    // The window keeps its own Compensate switch, so it is checked apart from the record; the file
    // holds 0 and would have turned it off.
    EXPECT_TRUE(main->Compensate());

    platform.Clear();
    platform.BoxAnswers = {ui::TBoxAnswer::Ok};
    Load(Folder / "odd.vxp");
    // OK takes the values as they stand: 12 players and -3 are still there, not moved to the
    // nearest limit.
    EXPECT_TRUE(SameImage(main->Settings(), OutOfRange()));
    EXPECT_FALSE(main->Compensate());
    EXPECT_EQ(Find<QLineEdit>("edMapDesc")->text(), "out of range");
    EXPECT_EQ(Errors(), "");
}

TEST_F(ConfigFilesTest, AtStartValuesOutsideTheirRangesAreAskedAboutAndCancelMeansTheFirstRun) {
    struct TCase {
        const char* name;
        bool commandLine;  // named on the command line, else Default.vxp
        ui::TBoxAnswer answer;
        bool taken;
    };
    const TCase cases[] = {
        {"Default.vxp, OK", false, ui::TBoxAnswer::Ok, true},
        {"Default.vxp, Cancel", false, ui::TBoxAnswer::Abort, false},
        {"the command line's, OK", true, ui::TBoxAnswer::Ok, true},
        {"the command line's, Cancel", true, ui::TBoxAnswer::Abort, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A Default.vxp left by an earlier case would otherwise lie beside the file named on the
        // command line. Removing a file that does not exist is not an error here.
        fs::remove(Folder / "Default.vxp");
        const std::string file = c.commandLine ? Folder / "named.vxp" : Folder / "Default.vxp";
        WriteConfigFile(OutOfRange(), file);
        platform.Clear();
        platform.BoxAnswers = {c.answer};
        ui::TStartOptions options;
        if (c.commandLine) options.ConfigFile = file;
        Start(options);
        EXPECT_NE(Questions().indexOf("Cancel starts with the first-run settings."), -1);
        // Cancel must fall back to the complete first-run record, with nothing kept from the file
        // that was turned down.
        EXPECT_TRUE(SameImage(main->Settings(), c.taken ? OutOfRange() : FirstRunRecord()));
        EXPECT_EQ(main->Compensate(), !c.taken);
        // The page has to exist in all four cases, also when the record in use says 12 players.
        EXPECT_NE(main->Page(1), nullptr);
    }
}

TEST_F(ConfigFilesTest, MessagesNameTheFileAndTheCause) {
    // The folder stays writable here and loses its write permission in the loop, just before each
    // action.
    const std::string shut = Folder / "shut";
    fs::create_directory(shut);
    const std::string locked = Folder / "locked.vxp";
    WriteConfigFile(FourPlayers(), locked);
    ::chmod(locked.c_str(), 0444);
    // The file is written first and closed to reading afterwards, since with mode 0 an ordinary
    // user could no longer open it.
    const std::string secret = Folder / "secret.vxp";
    WriteConfigFile(FourPlayers(), secret);
    ::chmod(secret.c_str(), 0);
    fs::create_directory(Folder / "adir");
    // A regular file that one case uses as if it were a folder, in "plain/x.vxp".
    WriteBytes(Folder / "plain", "x");
    ::chmod(Folder.Path().c_str(), 0777);

    struct TCase {
        const char* command;  // the menu entry or button
        std::string path;
        std::string message;
    };
    const TCase cases[] = {
        {"SaveCurrentSettings1", shut + "/Default.vxp",
         "Cannot save '" + shut + "/Default.vxp': you may not write in the folder '" + shut + "'"},
        {"SaveCurrentSettings1", locked, "Cannot save '" + locked + "': the file is read-only"},
        {"SaveCurrentSettings1", Folder / "adir",
         "Cannot save '" + Folder / "adir" + "': it is a folder, not a file"},
        {"SaveCurrentSettings1", Folder / "plain/x.vxp",
         "Cannot save '" + Folder / "plain/x.vxp" + "': '" + Folder / "plain" +
             "' is a file, not a folder"},
        {"LoadConfiguration1", Folder / "adir",
         "Cannot load '" + Folder / "adir" + "': it is a folder, not a file"},
        {"LoadConfiguration1", secret, "Cannot load '" + secret + "': you may not read it"},
        {"btGenerateMap", shut + "/x.pud",
         "Cannot write the map '" + shut + "/x.pud': you may not write in the folder '" + shut +
             "'"},
    };
    StartWith(FourPlayers());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.path);
        platform.Clear();
        platform.FileAnswers = {QString::fromStdString(c.path)};
        ::chmod(shut.c_str(), 0555);
        {
            // Root passes permission checks whatever the mode bits say, so the action runs as an
            // ordinary user. The scope ends before the results are looked at.
            AsUnprivileged user;
            if (!user.Works()) GTEST_SKIP() << "cannot leave root to see the permission bits act";
            // Button names in the table begin with "bt" and menu entries do not, so the first
            // letter decides how the command is given.
            if (c.command[0] == 'b') {
                Click(c.command);
            } else {
                Trigger(c.command);
            }
        }
        EXPECT_EQ(Errors().toStdString(), c.message);
        // A refused save or map must leave nothing behind in the folder, not even a partial file.
        EXPECT_TRUE(fs::is_empty(shut));
    }
    // "Default.vxp" that is a folder, at start.
    fs::create_directory(Folder / "Default.vxp");
    platform.Clear();
    Start();
    // At start the message gets a second line, because the program goes on with other settings
    // instead of just giving up the load.
    EXPECT_EQ(Errors().toStdString(), "Cannot load '" + Folder / "Default.vxp" +
                                          "': it is a folder, not a file\n"
                                          "The first-run settings are used instead.");
}

TEST_F(ConfigFilesTest, TheMapPreviewsSaveNamesTheFileAndTheCause) {
    StartWith(FourPlayers());
    platform.FileAnswers = {QString::fromStdString(Folder / "m.pud")};
    Click("btGenerateMap");
    // The preview exists only once a map has been made, so the save inside it needs this
    // successful run first.
    ASSERT_NE(main->MapPreview(), nullptr);
    platform.Clear();
    // The folder "gone" is not created anywhere in the test, and the message must name it as the
    // cause.
    platform.FileAnswers = {QString::fromStdString(Folder / "gone/m.vxp")};
    QTest::mouseClick(main->MapPreview()->findChild<QPushButton*>("btSaveSettings"),
                      Qt::LeftButton);
    EXPECT_EQ(Errors().toStdString(), "Cannot save '" + Folder / "gone/m.vxp" + "': the folder '" +
                                          Folder / "gone" + "' does not exist");
}

TEST_F(ConfigFilesTest, AnInstalledProgramReadsAndSuggestsPlacesTheUserMayWrite) {
    for (const char* f : {"bin", "home", "share"}) fs::create_directory(Folder / f);
    TConfigPlaces places;
    // The trailing slashes matter: file names are appended directly, and the dialogs' folders are
    // compared with these strings exactly. Nothing here creates .config/terrivox32, so the save
    // has to.
    places.ConfigFolder = Folder / "home/.config/terrivox32/";
    places.HomeFolder = Folder / "home/";
    places.InstalledDefault = Folder / "share/Default.vxp";
    TMapSettings installed = FourPlayers();
    installed.MapDesc.assign("installed");
    WriteConfigFile(installed, places.InstalledDefault);
    ::chmod((Folder / "bin").c_str(), 0555);
    ::chmod((Folder / "home").c_str(), 0777);
    ui::TStartOptions options;
    options.ProgramFolder = Folder / "bin/";
    options.Places = places;

    std::string settingsFolder, mapFolder, loadFolder;
    {
        AsUnprivileged user;
        if (!user.Works()) GTEST_SKIP() << "cannot leave root to see the permission bits act";
        // Started from a folder the user may not write, as from a menu that starts it in "/".
        const fs::path before = fs::current_path();
        // The current folder belongs to the whole process, so it is put back as soon as the window
        // has started.
        fs::current_path(Folder / "bin");
        Start(options);
        fs::current_path(before);
        platform.FileAnswers = {QString::fromStdString(places.ConfigFolder + "Default.vxp")};
        Trigger("SaveCurrentSettings1");
        Trigger("LoadConfiguration1");
        Click("btGenerateMap");
    }
    EXPECT_EQ(main->Settings().MapDesc.str(), "installed");
    ASSERT_EQ(platform.Dialogs.size(), 3u);
    // Dialogs are recorded in the order they opened: save, load, then map. Configurations go to
    // the configuration folder and maps to the home folder, not to the read-only program folder.
    EXPECT_EQ(platform.Dialogs[0].InitialDir.toStdString(), places.ConfigFolder);
    EXPECT_EQ(platform.Dialogs[1].InitialDir.toStdString(), places.ConfigFolder);
    EXPECT_EQ(platform.Dialogs[2].InitialDir.toStdString(), places.HomeFolder);
    EXPECT_EQ(Errors(), "");

    // The saved one is read at the next start, before the installed one.
    Start(options);
    EXPECT_EQ(main->Settings().MapDesc.str(), "installed");
    EXPECT_TRUE(fs::exists(places.ConfigFolder + "Default.vxp"));
    // Until now both files say "installed", so the description cannot tell which one was read.
    // This record makes the user's file different.
    TMapSettings mine = FourPlayers();
    mine.MapDesc.assign("mine");
    WriteConfigFile(mine, places.ConfigFolder + "Default.vxp");
    Start(options);
    EXPECT_EQ(main->Settings().MapDesc.str(), "mine");
}

}  // namespace
}  // namespace terrivox::testkit
