// The main window: start-up with and without "Default.vxp" (or a file named on the command
// line), the page dispatch, the bulk buttons, Mayhem, the configuration commands and the two
// switches.
#include <QCheckBox>
#include <QMdiArea>
#include <filesystem>

#include "UiFixture.h"
#include "settings/Mayhem.h"
#include "ui/RadioGroup.h"
#include "ui/TrackBar.h"

namespace terrivox::testkit {

namespace {

// The fixture adds nothing to UiTest. Each test calls Start or StartWith itself, so that it can
// first put files such as Default.vxp into Folder.
class MainWindowTest : public UiTest {};

TEST_F(MainWindowTest, StartUpTakesDefaultVxpOrTheFirstRunDefaults) {
    TMapSettings saved = FourPlayers();
    // With warnings off the saved record differs from the first-run one in a switch as well: only
    // its row expects ShowWarnings() to be false.
    saved.ShowWarnings = 0;
    struct TCase {
        const char* name;
        std::string bytes;  // of Default.vxp; "-" for no file
        std::string expectedImage;
        const char* error;
        bool warnings;
    };
    const std::string full = Image(saved);
    const char* const firstRun = "\nThe first-run settings are used instead.";
    // The two messages are named strings because TCase keeps a bare pointer into them; c_str() of
    // a temporary would dangle by the time the loop reads it. The 20004 is the full image of 20000
    // bytes plus the four of "tail", and the 100 below is what substr keeps.
    const std::string longer = std::string(
                                   "'Default.vxp' is not a configuration: 20004 bytes, "
                                   "a configuration has 20000") +
                               firstRun;
    const std::string shorter = std::string(
                                    "'Default.vxp' is not a configuration: 100 bytes, "
                                    "a configuration has 20000") +
                                firstRun;
    // A file of another size is no configuration, whatever its first bytes hold.
    const TCase cases[] = {
        {"no file", "-", Image(FirstRunRecord()), nullptr, true},
        {"a saved record", full, full, nullptr, false},
        {"a longer file", full + "tail", Image(FirstRunRecord()), longer.c_str(), true},
        {"a short file", full.substr(0, 100), Image(FirstRunRecord()), shorter.c_str(), true},
    };
    // Every row starts afresh: the file of the row before is removed, the recorded messages are
    // cleared and Start is called again. Otherwise the "no file" state or an earlier error could
    // leak into another row.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing a file that is not there only returns false, so the first row needs no check.
        std::filesystem::remove(Folder / "Default.vxp");
        if (c.bytes != "-") WriteBytes(Folder / "Default.vxp", c.bytes);
        platform.Clear();
        Start();
        EXPECT_TRUE(SameImage(Image(main->Settings()), c.expectedImage));
        // A null error stands for no message at all, which Errors() gives as an empty string.
        EXPECT_EQ(Errors(), c.error ? c.error : "");
        EXPECT_EQ(main->ShowWarnings(), c.warnings);
        EXPECT_TRUE(main->Compensate());
        // The start goes on to its Quick Start page whatever happened to the file.
        EXPECT_EQ(main->CurrentPage(), 1);
        ASSERT_NE(main->Page(1), nullptr);
        EXPECT_EQ(main->Page(1)->geometry(), QRect(7, 0, 495, 395));
        EXPECT_EQ(main->centralWidget()->size(), QSize(632, 424));
    }
}

TEST_F(MainWindowTest, AConfigurationOnTheCommandLineReplacesDefaultVxp) {
    // A valid Default.vxp lies in the folder too. A start that ignored the named file would show
    // the first-run image with Compensate on, and both checks below would fail.
    WriteBytes(Folder / "Default.vxp", Image(FirstRunRecord()));
    TMapSettings record = FourPlayers();
    record.Compensate = 0;
    StartWith(record, "named.vxp");
    EXPECT_TRUE(SameImage(Image(main->Settings()), Image(record)));
    EXPECT_FALSE(main->Compensate());
    EXPECT_TRUE(platform.Messages.empty());

    // One that cannot be read is reported, and the start goes on with the first-run settings.
    struct TCase {
        const char* file;
        std::string error;
    };
    WriteBytes(Folder / "short.vxp", "abc");
    for (const TCase& c : {TCase{"missing.vxp", "Cannot load '" + Folder / "missing.vxp" +
                                                    "': there is no such file"},
                           TCase{"short.vxp",
                                 "'short.vxp' is not a configuration: 3 bytes, a configuration has "
                                 "20000"}}) {
        // Without this the second file's Errors() would still hold the message about the first.
        platform.Clear();
        ui::TStartOptions options;
        options.ConfigFile = Folder / c.file;
        Start(options);
        EXPECT_EQ(Errors().toStdString(), c.error + "\nThe first-run settings are used instead.");
        EXPECT_TRUE(SameImage(Image(main->Settings()), Image(FirstRunRecord())));
        EXPECT_NE(main->Page(1), nullptr);
    }
}

TEST_F(MainWindowTest, PageButtonsStoreTheOpenPageBeforeTheNextOneFills) {
    Start();
    Type(Find<ui::TSpinEdit>("speNumberOfPlayers"), "5");
    // The record holds the size and not the button's index: Button(1) is stored as MapSize 64.
    QTest::mouseClick(Find<ui::TRadioGroup>("rgMapSize")->Button(1), Qt::LeftButton);
    Click("btQuickStart");  // the same page again: a fresh one with the same values
    EXPECT_EQ(main->Settings().NumberOfPlayers, 5);
    EXPECT_EQ(main->Settings().MapSize, 64);
    EXPECT_EQ(Find<ui::TSpinEdit>("speNumberOfPlayers")->Value(), 5);
    EXPECT_EQ(main->CurrentPage(), 1);
    // findChildren also counts a page that is closed but still waiting for its deletion, so the
    // replaced page must really have left the window by now.
    EXPECT_EQ(main->findChildren<ui::TVXPage*>().size(), 1);

    // Kinds outside 1..9 and kinds without a page do nothing.
    for (int kind : {-1, 0, 10}) {
        main->PickForm(kind);
        main->KillForm(kind);
    }
    EXPECT_NE(main->Page(1), nullptr);
}

// One row per kind, in kind order: its button opens the page of that kind under its caption.
TEST_F(MainWindowTest, EachPageButtonOpensItsKindWithItsCaption) {
    Start();
    // Kind 1 is already open after Start, so the first click replaces a page by one of its own
    // kind; the later ones change the kind. The two lookups after the loop check both ends of the
    // table, 0 and one past kPageKinds.
    for (int kind = 1; kind <= ui::kPageKinds; ++kind) {
        const ui::TPageKind* row = ui::FindPageKind(kind);
        ASSERT_NE(row, nullptr) << kind;
        EXPECT_EQ(row->Kind, kind);
        EXPECT_EQ(Find<QPushButton>(row->ButtonName)->text(), row->ButtonCaption);
        Click(row->ButtonName);
        EXPECT_EQ(main->CurrentPage(), kind);
        ASSERT_NE(main->Page(kind), nullptr) << row->Caption;
        EXPECT_EQ(main->Page(kind)->windowTitle(), row->Caption);
        EXPECT_EQ(main->Page(kind)->Kind(), kind);
    }
    EXPECT_EQ(ui::FindPageKind(0), nullptr);
    EXPECT_EQ(ui::FindPageKind(ui::kPageKinds + 1), nullptr);
}

TEST_F(MainWindowTest, BulkButtonsActOnTheOpenPageAndDoNothingWithoutOne) {
    Start();
    const std::string before = Image(main->Settings());
    Click("btSetAllRandom");
    // Entry 4 of rgMapSize is the random choice. Reset Defaults then has to bring the group back
    // to entry 3, so the two checks together show that both buttons did something.
    EXPECT_EQ(Find<ui::TRadioGroup>("rgMapSize")->ItemIndex(), 4);
    Click("btResetDefaults");
    EXPECT_EQ(Find<ui::TRadioGroup>("rgMapSize")->ItemIndex(), 3);
    // Make the choices random once more, so that Set None Random has something to take back after
    // the reset.
    Click("btSetAllRandom");
    Click("btSetNoneRandom");
    EXPECT_EQ(Find<ui::TRadioGroup>("rgClimate")->ItemIndex(), 0);
    EXPECT_TRUE(SameImage(Image(main->Settings()), before));  // the record follows only on a store

    // Closing stores the page, which may change the record: a first-run player count of 0, for
    // example, is stored as the spin edit's minimum of 2. That is why the checks below compare
    // with a new image and not with the one taken at the start.
    main->Page(1)->close();
    EXPECT_EQ(main->CurrentPage(), 0);
    EXPECT_EQ(main->Page(1), nullptr);
    const std::string closed = Image(main->Settings());
    for (const char* b : {"btSetAllRandom", "btSetNoneRandom", "btResetDefaults"}) Click(b);
    EXPECT_TRUE(SameImage(Image(main->Settings()), closed));
    EXPECT_TRUE(platform.Messages.empty());
}

TEST_F(MainWindowTest, MayhemStoresTheOpenPageThenShowsThePreset) {
    Start();
    Type(Find<QLineEdit>("edMapDesc"), "Kept by Mayhem");
    Click("btMayhem");
    // The expected record is built in the order the window works: first what the open page stores,
    // then the preset on top. With the order reversed, the page's values would overwrite those of
    // the preset.
    TMapSettings expected = FirstRunRecord();
    expected.MapDesc.assign("Kept by Mayhem");
    // The first-run counts of 0 show, and are stored, as the spin edits' minimums.
    expected.NumberOfPlayers = 2;
    expected.HumanControlled = 1;
    ApplyMayhemPreset(expected);
    EXPECT_TRUE(SameImage(Image(main->Settings()), Image(expected)));
    // The preset's MapSize is 0, as the last check of this test shows, and the page displays that
    // as its random entry, number 4.
    EXPECT_EQ(Find<ui::TRadioGroup>("rgMapSize")->ItemIndex(), 4);
    EXPECT_TRUE(Find<QCheckBox>("cbQSRandomLandWater")->isChecked());
    // A ticked random box greys the track bar it replaces.
    EXPECT_FALSE(Find<ui::TTrackBar>("tbQSLandWater")->isEnabled());

    // Without a page the preset still goes into the record.
    main->Page(1)->close();
    // The first Mayhem has already left 0 here. Without another value in its place the check below
    // would pass even if the button did nothing.
    main->Settings().MapSize = 64;
    Click("btMayhem");
    EXPECT_EQ(main->Settings().MapSize, 0);
}

TEST_F(MainWindowTest, SaveThenLoadGivesBackTheSameRecordAndSwitches) {
    Start();
    // The text is only in the edit box so far. It reaches the file only if Save stores the open
    // page before it writes.
    Type(Find<QLineEdit>("edMapDesc"), "Typed, not stored");
    Trigger("Compensate1");
    EXPECT_EQ(main->Settings().Compensate, 0);
    const std::string path = Folder / "saved.vxp";
    // The answer has to be queued before the command is triggered, because the dialog is asked for
    // and answered within the trigger.
    platform.FileAnswers = {QString::fromStdString(path)};
    Trigger("SaveCurrentSettings1");
    ASSERT_EQ(platform.Dialogs.size(), 1u);
    const ui::TFileDialog& save = platform.Dialogs[0];
    EXPECT_EQ(save.Title, "Save Terrivox Configuration");
    EXPECT_EQ(save.Filter, "Terrivox Configuration Files|*.vxp|WarCraft II Map File|*.pud");
    EXPECT_EQ(save.FilterIndex, 1);
    EXPECT_EQ(save.DefaultExt, "vxp");
    // This is only the name the dialog suggests. The file is written to the path it answers with,
    // saved.vxp.
    EXPECT_EQ(save.FileName, "Default.vxp");
    EXPECT_EQ(save.InitialDir.toStdString(), Folder.Path().string() + "/");
    const std::string saved = ReadBytes(path);
    ASSERT_EQ(saved.size(), 20000u);
    EXPECT_EQ(saved, Image(main->Settings()));
    EXPECT_EQ(main->Settings().MapDesc.str(), "Typed, not stored");

    // Change everything, then load the file back.
    Click("btMayhem");
    // Both switches now stand opposite to the file: Compensate is 1 against a saved 0,
    // ShowWarnings 0 against a saved 1. The load has to turn both round, so neither can pass by
    // having been left alone.
    Trigger("Compensate1");
    Trigger("ShowWarnings1");
    platform.FileAnswers = {QString::fromStdString(path)};
    Trigger("LoadConfiguration1");
    // The list still holds the Save dialog at its front, so the Load dialog is the last entry.
    EXPECT_EQ(platform.Dialogs.back().Title, "Load Terrivox Configuration");
    EXPECT_EQ(platform.Dialogs.back().Filter, "Terrivox Configuration Files|*.vxp");
    EXPECT_TRUE(SameImage(Image(main->Settings()), saved));
    EXPECT_TRUE(main->ShowWarnings());
    EXPECT_FALSE(main->Compensate());
    EXPECT_EQ(Find<QLineEdit>("edMapDesc")->text(), "Typed, not stored");
    EXPECT_TRUE(platform.Messages.empty());
}

TEST_F(MainWindowTest, LoadReportsAMissingOrBadFileAndACancelledDialogDoesNothing) {
    Start();
    Type(Find<QLineEdit>("edMapDesc"), "typed");
    // An empty optional is the answer of a cancelled dialog.
    platform.FileAnswers = {std::nullopt};
    Trigger("LoadConfiguration1");
    platform.FileAnswers = {std::nullopt};
    Trigger("SaveCurrentSettings1");
    EXPECT_TRUE(Folder.Names().empty());
    EXPECT_TRUE(platform.Messages.empty());

    // The image is taken after the two cancelled commands, since Load and Save store the open page
    // before they ask for a file. From here on "typed" is in the record, and a failed load must
    // leave the image as it is.
    const std::string before = Image(main->Settings());
    platform.FileAnswers = {QString::fromStdString(Folder / "nothing.vxp")};
    Trigger("LoadConfiguration1");
    EXPECT_EQ(Errors().toStdString(),
              "Cannot load '" + Folder / "nothing.vxp" + "': there is no such file");
    EXPECT_TRUE(SameImage(Image(main->Settings()), before));

    WriteBytes(Folder / "short.vxp", "12345");
    platform.Clear();
    platform.FileAnswers = {QString::fromStdString(Folder / "short.vxp")};
    Trigger("LoadConfiguration1");
    // Unlike at start-up, no sentence about first-run settings follows: a failed load keeps the
    // record in use. The 5 bytes are the "12345" written above.
    EXPECT_EQ(Errors(), "'short.vxp' is not a configuration: 5 bytes, a configuration has 20000");
    EXPECT_TRUE(SameImage(Image(main->Settings()), before));

    platform.Clear();
    // Neither "no" nor "no/such" exists. The message names the outermost folder that is missing,
    // "no", and not the direct parent of the file.
    platform.FileAnswers = {QString::fromStdString(Folder / "no/such/x.vxp")};
    Trigger("SaveCurrentSettings1");
    EXPECT_EQ(Errors().toStdString(), "Cannot save '" + Folder / "no/such/x.vxp" +
                                          "': the folder '" + Folder / "no" + "' does not exist");
}

TEST_F(MainWindowTest, TheSwitchesWriteTheirBytes) {
    Start();
    struct TCase {
        const char* action;
        // A pointer to the member lets one loop read the byte that belongs to each menu entry.
        uint8_t TMapSettings::*field;
    };
    for (TCase c : {TCase{"ShowWarnings1", &TMapSettings::ShowWarnings},
                    TCase{"Compensate1", &TMapSettings::Compensate}}) {
        SCOPED_TRACE(c.action);
        // No file is in the folder, so both switches start from the first-run record, checked and
        // stored as 1. Two triggers take the byte from 1 to 0 and back to 1, which shows that the
        // command toggles, and the byte must follow at once, with no page button pressed in
        // between.
        EXPECT_TRUE(Find<QAction>(c.action)->isChecked());
        EXPECT_EQ(main->Settings().*c.field, 1);
        Trigger(c.action);
        EXPECT_FALSE(Find<QAction>(c.action)->isChecked());
        EXPECT_EQ(main->Settings().*c.field, 0);
        Trigger(c.action);
        EXPECT_EQ(main->Settings().*c.field, 1);
    }
}

TEST_F(MainWindowTest, HelpAndAboutGoThroughThePlatform) {
    Start();
    Trigger("HelpContents1");
    // The test reads what the platform recorded: a count of help requests here, the titles of
    // modal dialogs below.
    EXPECT_EQ(platform.HelpRequests, 1);
    Trigger("About1");
    ASSERT_EQ(platform.ModalTitles.size(), 1u);
    EXPECT_EQ(platform.ModalTitles[0], "About Terrivox");
    EXPECT_EQ(main->windowTitle(), "Terrivox 32-Bit v 1.1");
}

TEST_F(MainWindowTest, ExitStoresTheOpenPageAndWritesNothing) {
    Start();
    Type(Find<QLineEdit>("edMapDesc"), "at exit");
    Trigger("Exit1");
    // The window object outlives Exit, so its record can still be read. The typed text has to be
    // there although no button stored it, the page has to be gone, and the empty folder shows that
    // the store went to memory only, without a new Default.vxp.
    EXPECT_EQ(main->Settings().MapDesc.str(), "at exit");
    EXPECT_EQ(main->Page(1), nullptr);
    EXPECT_TRUE(Folder.Names().empty());
}

}  // namespace

}  // namespace terrivox::testkit
