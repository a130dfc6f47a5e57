// Generate Map from the main window: the map is byte for byte what `terrivox generate` writes
// for the same record and seed; a cancelled dialog, a bad number box, the unplaced-players
// answers; the record afterwards; the Map Preview window and its command line; the seed menu;
// the fairest of N.
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <algorithm>
#include <filesystem>

#include "ProbePage.h"
#include "UiFixture.h"
#include "mapfile/Symmetry.h"
#include "ui/MapPreview.h"

namespace terrivox::testkit {

namespace {

class GenerateMapTest : public UiTest {
protected:
    // The map `terrivox generate` makes of the configuration with the seed.
    std::string CliMap(const std::string& config, uint32_t seed, const std::string& extra = "") {
        // A test may call this more than once. Without the removal, a run that failed to write
        // would hand back the map of the call before.
        std::filesystem::remove(Folder.Path() / "cli.pud");
        // The configuration path is quoted so that blanks in it don't split the argument. Whatever
        // is in extra goes last, for example "--fairest-of 5".
        const TToolRun run =
            RunCli(Folder, "generate --config '" + config + "' --seed " + std::to_string(seed) +
                               " --output cli.pud --quiet " + extra);
        EXPECT_EQ(run.Status, 0) << run.Err;
        return ReadBytes(Folder / "cli.pud");
    }
};

TEST_F(GenerateMapTest, TheMapIsWhatTheCommandLineMakesAndTheRecordStaysAsItWas) {
    TMapSettings record = FourPlayers();
    record.RandomLandWater = 1;  // something to resolve
    record.Climate = kClimateRandom;
    StartWith(record);
    // Read back from the window after the start, so the later comparison is with what the window
    // really held before the run.
    const TMapSettings before = main->Settings();
    Generate("desk.pud");
    EXPECT_EQ(Errors(), "");
    ASSERT_TRUE(Exists("desk.pud"));
    EXPECT_EQ(platform.Texts(ui::TMessageKind::Information),
              std::vector<QString>{"Done Creating MapFile"});
    const ui::TFileDialog& dialog = platform.Dialogs.at(0);
    EXPECT_EQ(dialog.Title, "Save Terrivox Map");
    EXPECT_EQ(dialog.Filter, "WarCraft II Compatible Map|*.pud");
    EXPECT_EQ(dialog.DefaultExt, "pud");
    EXPECT_EQ(dialog.FileName, "Terrivox.pud");

    // Same record, same seed (the start's 1): the same bytes.
    EXPECT_EQ(ReadBytes(Folder / "desk.pud"), CliMap(Folder / "c.vxp", 1));

    // The record is as before but for the new name; the page shows it; the bar is back at 0.
    TMapSettings expected = before;
    expected.MapFileName.assign(Folder / "desk.pud");
    EXPECT_TRUE(SameImage(main->Settings(), expected));
    // The run picks a value for land and water, yet the box stays ticked: the resolved values must
    // not flow back into the page, or the next run would no longer be random.
    EXPECT_TRUE(Find<QCheckBox>("cbQSRandomLandWater")->isChecked());
    EXPECT_EQ(Find<QProgressBar>("ProgressBar")->value(), 0);
    EXPECT_EQ(Find<QLabel>("lblMapperStatus")->text(), "");  // the box said it

    // The dialog keeps the last name; the next run continues the random sequence.
    platform.Clear();
    Generate("second.pud");
    EXPECT_EQ(platform.Dialogs.at(0).FileName.toStdString(), Folder / "desk.pud");
    EXPECT_NE(ReadBytes(Folder / "second.pud"), ReadBytes(Folder / "desk.pud"));
}

TEST_F(GenerateMapTest, ACancelledDialogOrABadNumberBoxMakesNoMap) {
    ui::TStartOptions options;
    // The factory puts a probe page into the window, whose number box can be filled with text that
    // is no number.
    options.Factory = ProbePage::Factory;
    WriteConfigFile(FourPlayers(), Folder / "c.vxp");
    options.ConfigFile = Folder / "c.vxp";
    Start(options);
    const std::string before = Image(main->Settings());
    // An answer without a value stands for a cancelled file dialog. After it the record must be
    // unchanged to the byte, and no message may appear.
    platform.FileAnswers = {std::nullopt};
    Click("btGenerateMap");
    EXPECT_TRUE(SameImage(Image(main->Settings()), before));
    EXPECT_TRUE(platform.Messages.empty());

    Click("btPlayer");
    auto* page = dynamic_cast<ProbePage*>(main->Page(2));
    // The cast gives null if another kind of page sits there, and the test has to stop before it
    // uses the pointer.
    ASSERT_NE(page, nullptr);
    page->number->setText("lots");
    // The page is stored before the dialog: a box that cannot be stored asks for no name.
    const std::size_t asked = platform.Dialogs.size();
    const std::string name = main->Settings().MapFileName.str();
    Generate("never.pud");
    EXPECT_EQ(Errors(), "Probe Gold: \"lots\" is not a whole number, give 0 to 255");
    EXPECT_EQ(platform.Dialogs.size(), asked);
    EXPECT_FALSE(Exists("never.pud"));
    EXPECT_EQ(main->Settings().MapFileName.str(), name);
    // Covers both attempts: neither the cancelled run nor the refused one may use up random
    // numbers, or the next map would differ from the one its seed promises.
    EXPECT_EQ(main->Random().Draws(), 0u);  // nothing was resolved
}

TEST_F(GenerateMapTest, TheUnplacedPlayersQuestionIsAnsweredAbortRetryOrIgnore) {
    TMapSettings record = FourPlayers();
    record.BuildableLand = 0;  // nowhere to put a start location
    StartWith(record);
    struct TCase {
        const char* name;
        std::deque<ui::TBoxAnswer> answers;
        std::size_t questions;
        bool written;
    };
    // Each Retry leads to one more question. Retry, Retry, Abort gives 3 questions and no file;
    // Retry, Ignore gives 2 and a file. The row that writes a map comes last, so the earlier rows
    // run before any map has opened the preview.
    const TCase cases[] = {
        {"abort", {ui::TBoxAnswer::Abort}, 1, false},
        {"retry", {ui::TBoxAnswer::Retry, ui::TBoxAnswer::Retry, ui::TBoxAnswer::Abort}, 3, false},
        {"ignore", {ui::TBoxAnswer::Retry, ui::TBoxAnswer::Ignore}, 2, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform.Clear();
        platform.BoxAnswers = c.answers;
        // Each case writes to a file name of its own, so an existing file can only come from that
        // case.
        Generate(std::string(c.name) + ".pud");
        std::vector<QString> asked = platform.Texts(ui::TMessageKind::Warning);
        ASSERT_EQ(asked.size(), c.questions);
        EXPECT_EQ(asked[0], "Unable to Place all Players, make map anyway?");
        EXPECT_EQ(Exists(std::string(c.name) + ".pud"), c.written);
        // Giving up on the map is the user's choice and not a fault, so even Abort shows no error
        // box.
        EXPECT_EQ(Errors(), "");
        EXPECT_EQ(main->MapPreview() != nullptr && main->MapPreview()->isVisible(), c.written);
    }
    // Warnings off: no question and no map.
    Trigger("ShowWarnings1");
    platform.Clear();
    Generate("quiet.pud");
    EXPECT_TRUE(platform.Texts(ui::TMessageKind::Warning).empty());
    EXPECT_FALSE(Exists("quiet.pud"));
}

TEST_F(GenerateMapTest, AMapFileThatCannotBeWrittenIsAnErrorBox) {
    StartWith(FourPlayers());
    const std::string before = Image(main->Settings());
    Generate("no/such/folder/x.pud");
    // The message names the first folder missing on the way down, "no", rather than the full path
    // no/such/folder.
    EXPECT_EQ(Errors().toStdString(), "Cannot write the map '" + Folder / "no/such/folder/x.pud" +
                                          "': the folder '" + Folder / "no" + "' does not exist");
    EXPECT_TRUE(platform.Texts(ui::TMessageKind::Information).empty());
    // The image is a plain string of bytes, so it is copied back into a record to change one
    // field. The chosen name stays in the settings even though the write failed; everything else
    // must match.
    TMapSettings expected;
    std::memcpy(&expected, before.data(), sizeof expected);
    expected.MapFileName.assign(Folder / "no/such/folder/x.pud");
    EXPECT_TRUE(SameImage(main->Settings(), expected));
    // Null rather than hidden: a run that wrote nothing must not even create the window.
    EXPECT_EQ(main->MapPreview(), nullptr);
}

TEST_F(GenerateMapTest, TheMapPreviewsSeedAndCommandLineRemakeTheMap) {
    TMapSettings record = FourPlayers();
    record.RandomLandWater = 1;
    record.MapDesc.assign("remake me");
    StartWith(record);
    // Set after the start, so it replaces the seed the window began with. The number has to turn
    // up unchanged in the run, the label, the clipboard and the command line.
    main->Random().SetSeed(123456789);
    Generate("desk.pud");
    ui::TfrmMapPreview* preview = main->MapPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->Run().Seed, 123456789u);
    EXPECT_EQ(preview->findChild<QLabel*>("lblSeed")->text(), "Seed: 123456789");
    EXPECT_NE(preview->findChild<QPlainTextEdit*>("memBalance")->toPlainText().indexOf("Player 1"),
              -1);
    QTest::mouseClick(preview->findChild<QPushButton*>("btCopySeed"), Qt::LeftButton);
    EXPECT_EQ(platform.Clipboard, "123456789");

    // "Save Settings..." writes the run's settings as they were before resolution.
    platform.FileAnswers = {QString::fromStdString(Folder / "run.vxp")};
    QTest::mouseClick(preview->findChild<QPushButton*>("btSaveSettings"), Qt::LeftButton);
    const std::string saved = ReadBytes(Folder / "run.vxp");
    // The expected file still has RandomLandWater at 1, not the amount the run picked. Saving the
    // picked amounts would change how the random numbers are used when the map is made again.
    TMapSettings expected = record;
    expected.MapFileName.assign(Folder / "desk.pud");
    EXPECT_TRUE(SameImage(saved, Image(expected)));

    // The command line shown names that file and the seed: run as it stands, it remakes the map.
    const QString command = preview->CommandLine();
    EXPECT_TRUE(command.startsWith("terrivox generate --config ")) << command.toStdString();
    EXPECT_NE(command.indexOf("run.vxp"), -1);
    EXPECT_NE(command.indexOf("--seed 123456789"), -1);
    const std::string desktop = ReadBytes(Folder / "desk.pud");
    // With the desktop's file gone, the bytes read at the end can only come from the tool's run.
    // They were kept in a string first for that comparison.
    std::filesystem::remove(Folder.Path() / "desk.pud");
    // RunCli takes only the arguments, so the leading program name and its blank are cut off.
    QString args = command.mid(QString("terrivox ").size());
    const TToolRun remade = RunCli(Folder, args.toStdString() + " --quiet");
    EXPECT_EQ(remade.Status, 0) << remade.Err;
    EXPECT_EQ(ReadBytes(Folder / "desk.pud"), desktop);

    // The next run reuses the one window.
    Generate("next.pud");
    EXPECT_EQ(main->MapPreview(), preview);
    // The seed isn't set again, so the second run goes on from where the first left the generator
    // and gets a seed of its own.
    EXPECT_NE(preview->Run().Seed, 123456789u);

    // Preferences > "Show Map Preview" off: the window goes, and comes with no further map.
    Trigger("ShowMapPreview1");
    EXPECT_FALSE(preview->isVisible());
    Generate("hidden.pud");
    EXPECT_TRUE(Exists("hidden.pud"));
    EXPECT_FALSE(preview->isVisible());
}

TEST_F(GenerateMapTest, SetRandomSeedStartsTheNextRunFromTheTypedSeed) {
    StartWith(FourPlayers());
    struct TCase {
        const char* typed;
        bool accepted;
    };
    // Blanks around a number are accepted, as " 77 " shows. One past the 32-bit range, a sign,
    // trailing letters and an empty text are each refused with one error box.
    for (TCase c : {TCase{"4294967295", true}, TCase{" 77 ", true}, TCase{"4294967296", false},
                    TCase{"-1", false}, TCase{"12ab", false}, TCase{"", false}}) {
        SCOPED_TRACE(c.typed);
        platform.Clear();
        // Each case starts from seed 5, so a refused text can be seen to leave it alone.
        main->Random().SetSeed(5);
        platform.TextAnswers = {QString(c.typed)};
        Trigger("SetRandomSeed1");
        EXPECT_EQ(platform.Texts(ui::TMessageKind::Error).size(), c.accepted ? 0u : 1u);
        if (!c.accepted) {
            EXPECT_EQ(main->Random().Seed(), 5u);
        }
    }
    platform.TextAnswers = {QString("31337")};
    Trigger("SetRandomSeed1");
    Generate("seeded.pud");
    // The loop doesn't look at the accepted values themselves; this run shows that a typed seed
    // really reaches the generator and the map.
    EXPECT_EQ(main->MapPreview()->Run().Seed, 31337u);
    EXPECT_EQ(ReadBytes(Folder / "seeded.pud"), CliMap(Folder / "c.vxp", 31337));
}

TEST_F(GenerateMapTest, FairestOfWritesWhatTheCommandLineChoosesAndItsSeedRemakesIt) {
    StartWith(FourPlayers());
    EXPECT_EQ(main->FairestOf(), 1);
    // The seed the search starts from. It is reported later as FirstSeed, while Seed is that of
    // the chosen candidate, so the two may differ.
    main->Random().SetSeed(4242);
    platform.TextAnswers = {QString("5")};
    Trigger("FairestOf1");
    ASSERT_EQ(main->FairestOf(), 5);

    // The bar follows the candidates: it never falls back while the search runs.
    std::vector<int> bar;
    QString status;
    QObject::connect(Find<QProgressBar>("ProgressBar"), &QProgressBar::valueChanged,
                     [&, label = Find<QLabel>("lblMapperStatus")](int v) {
                         bar.push_back(v);
                         // The reset to 0 also sends a signal. Without this test it could replace
                         // the last status of the search with whatever the label shows by then.
                         if (v > 0) status = label->text();
                     });
    Generate("fair.pud");
    EXPECT_EQ(Errors(), "");
    ASSERT_TRUE(Exists("fair.pud"));
    // At least two steps of progress and the closing reset, so there is something left to check
    // for order.
    ASSERT_GE(bar.size(), 3u);
    EXPECT_EQ(bar.back(), 0);  // reset after the run
    // The closing 0 has to go before the order check: a sequence such as 20, 60, 80, 0 would count
    // as falling back.
    bar.pop_back();
    EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end())) << ::testing::PrintToString(bar);
    EXPECT_GE(bar.back(), 80);
    EXPECT_EQ(status, "Candidate 5/5");

    const std::string desktop = ReadBytes(Folder / "fair.pud");
    EXPECT_EQ(desktop, CliMap(Folder / "c.vxp", 4242, "--fairest-of 5"));

    ui::TfrmMapPreview* preview = main->MapPreview();
    ASSERT_NE(preview, nullptr);
    const ui::TDesktopRun& run = preview->Run();
    EXPECT_EQ(run.Candidates, 5);
    EXPECT_EQ(run.FirstSeed, 4242u);
    EXPECT_NE(run.RunnerUp, 0);
    // Out of five candidates there must be a second best, and it can't be the chosen one itself.
    EXPECT_NE(run.RunnerUp, run.Chosen);
    const QString figures = preview->findChild<QPlainTextEdit*>("memBalance")->toPlainText();
    EXPECT_NE(figures.indexOf(QString("The fairest of 5: candidate %1").arg(run.Chosen)), -1);
    EXPECT_NE(figures.indexOf(QString("Runner-up: candidate %1").arg(run.RunnerUp)), -1);
    EXPECT_NE(figures.indexOf("placed"), -1) << figures.toStdString();
    // The command line repeats the whole search from its first seed, whereas the label below shows
    // the seed of the chosen map alone. Mixing them up would start the search from the wrong
    // candidate.
    EXPECT_NE(preview->CommandLine().indexOf("--seed 4242 --fairest-of 5"), -1);
    EXPECT_EQ(preview->findChild<QLabel*>("lblSeed")->text(), QString("Seed: %1").arg(run.Seed));

    // The chosen seed with a plain --seed remakes the chosen map alone.
    EXPECT_EQ(CliMap(Folder / "c.vxp", run.Seed), desktop);
}

TEST_F(GenerateMapTest, FairestOfTakesOneToTenThousandAndRefusesTheRestKeepingTheOldNumber) {
    StartWith(FourPlayers());
    struct TCase {
        const char* typed;
        int kept;  // 0: refused
    };
    // Both ends of the range are here with their neighbours: 1 and 10000 pass, 0 and 10001 don't.
    // Since 0 is never a valid count, it can mark the refused rows.
    for (TCase c : {TCase{"10000", 10000}, TCase{" 2 ", 2}, TCase{"1", 1}, TCase{"0", 0},
                    TCase{"10001", 0}, TCase{"-3", 0}, TCase{"4x", 0}, TCase{"", 0}}) {
        SCOPED_TRACE(c.typed);
        platform.Clear();
        // Every case first sets 7 through the same prompt. No accepted row uses 7, so a kept
        // number and a new one can't be confused.
        platform.TextAnswers = {QString("7")};
        Trigger("FairestOf1");
        ASSERT_EQ(main->FairestOf(), 7);
        platform.TextAnswers = {QString(c.typed)};
        Trigger("FairestOf1");
        if (c.kept) {
            EXPECT_EQ(Errors(), "");
            EXPECT_EQ(main->FairestOf(), c.kept);
        } else {
            // The refused text is quoted as it was typed, so an empty answer gives a message that
            // begins with two quotes side by side.
            EXPECT_EQ(Errors(), QString("'%1' is not a number of candidates: type a whole number "
                                        "from 1 to 10000.")
                                    .arg(c.typed));
            EXPECT_EQ(main->FairestOf(), 7);
        }
    }
    // A cancelled prompt keeps it too.
    platform.TextAnswers = {std::nullopt};
    Trigger("FairestOf1");
    EXPECT_EQ(main->FairestOf(), 7);
}

TEST_F(GenerateMapTest, SymmetryWritesWhatTheCommandLineMakesWithTheSameKindAndSeed) {
    StartWith(FourPlayers());
    EXPECT_EQ(main->Symmetry(), TSymmetry::None);
    // The list holds every kind, None chosen at start; a cancelled list changes nothing.
    Trigger("Symmetry1");
    ASSERT_EQ(platform.ChoiceItems.size(), qsizetype(AllSymmetries().size()));
    EXPECT_EQ(platform.ChoiceItems.front(), "None");
    EXPECT_EQ(platform.ChoiceCurrent, 0);
    EXPECT_EQ(main->Symmetry(), TSymmetry::None);

    // The list is answered by position, so the position is looked up in AllSymmetries instead of
    // written as a number. The test then survives a change in the order of the kinds.
    const auto mirror = std::find(AllSymmetries().begin(), AllSymmetries().end(),
                                  TSymmetry::Mirror) - AllSymmetries().begin();
    platform.ChoiceAnswers = {int(mirror)};
    Trigger("Symmetry1");
    ASSERT_EQ(main->Symmetry(), TSymmetry::Mirror);
    main->Random().SetSeed(2024);
    Generate("mirror.pud");
    EXPECT_EQ(Errors(), "");
    const std::string desktop = ReadBytes(Folder / "mirror.pud");
    EXPECT_EQ(desktop, CliMap(Folder / "c.vxp", 2024, "--symmetry mirror"));
    // The counter-check: with the same seed but no symmetry the tool makes another map. Without
    // it, the test would also pass if both sides ignored the option.
    EXPECT_NE(desktop, CliMap(Folder / "c.vxp", 2024));

    ui::TfrmMapPreview* preview = main->MapPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->findChild<QLabel*>("lblSymmetry")->text(),
              "Symmetry: " + QString::fromStdString(SymmetryCaption(TSymmetry::Mirror)));
    EXPECT_NE(preview->CommandLine().indexOf("--symmetry mirror"), -1)
        << preview->CommandLine().toStdString();
    // The list opens at the kind chosen.
    Trigger("Symmetry1");
    EXPECT_EQ(platform.ChoiceCurrent, int(mirror));
}

TEST_F(GenerateMapTest, APlayerCountTheSymmetryCannotDealIsAnErrorBoxAndNoMap) {
    TMapSettings record = FourPlayers();
    // Three players can't be dealt over a quarter turn, for which the message allows 2, 4 or 8.
    record.NumberOfPlayers = 3;
    StartWith(record);
    platform.ChoiceAnswers = {int(std::find(AllSymmetries().begin(), AllSymmetries().end(),
                                            TSymmetry::QuarterTurn) -
                                  AllSymmetries().begin())};
    Trigger("Symmetry1");
    // Nothing is looked at after the choice in the list; the refusal is expected by the time the
    // map is asked for, and no file may be left behind.
    Generate("three.pud");
    EXPECT_NE(Errors().indexOf("2, 4 or 8"), -1) << Errors().toStdString();
    EXPECT_FALSE(Exists("three.pud"));
}

}  // namespace

}  // namespace terrivox::testkit
