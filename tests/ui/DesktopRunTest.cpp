// Generate Map while it runs: the window answers, the status line tells the stage in the user's
// words or the candidate, Cancel and Escape stop the run with nothing written and nothing
// changed; the fairest of N asks about unplaced players once; a map not written says so and
// the Map Preview stops showing the last one; the Map Preview keeps its size.
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollBar>
#include <QTimer>
#include <filesystem>

#include "UiFixture.h"
#include "ui/MapPreview.h"

namespace terrivox::testkit {

namespace {

class DesktopRunTest : public UiTest {
protected:
    // The number is queued before the menu entry asks for it, and the check stops the test early
    // if the window did not take it.
    void SetFairestOf(int n) {
        platform.TextAnswers = {QString::number(n)};
        Trigger("FairestOf1");
        ASSERT_EQ(main->FairestOf(), n);
    }
    // Loads a record as Load Configuration does.
    void Load(const TMapSettings& record, const std::string& name) {
        WriteConfigFile(record, Folder / name);
        platform.FileAnswers = {QString::fromStdString(Folder / name)};
        Trigger("LoadConfiguration1");
    }
    // Records every status line text shown while the bar moves, once each in order.
    void WatchStatus() {
        auto* status = Find<QLabel>("lblMapperStatus");
        std::vector<QString>* shown = &watched_;
        QObject::connect(Find<QProgressBar>("ProgressBar"), &QProgressBar::valueChanged, status,
                         [status, shown] {
                             // An empty text is skipped, but one made of blanks is kept, so that a
                             // test can object to it. Comparing with the last entry drops repeats
                             // in a row.
                             if (status->text().isEmpty()) return;
                             if (shown->empty() || shown->back() != status->text())
                                 shown->push_back(status->text());
                         });
    }
    const std::vector<QString>& Watched() const { return watched_; }
    QString Status() const { return main->findChild<QLabel*>("lblMapperStatus")->text(); }
    // Needs a Map Preview, so a map must have been written in this window first.
    QString CommandLine() const { return main->MapPreview()->CommandLine(); }

    std::vector<QString> watched_;
};

TMapSettings Unplaceable() {
    TMapSettings s = FourPlayers();
    s.BuildableLand = 0;  // nowhere to put a start location
    return s;
}

TEST_F(DesktopRunTest, APlainRunsStatusLineTellsTheStagesInTheUsersWords) {
    StartWith(FourPlayers());
    WatchStatus();
    Generate("m.pud");
    ASSERT_TRUE(Exists("m.pud"));
    const std::vector<QString>& shown = Watched();
    for (const char* word : {"Rivers", "Forest", "Regions"})
        EXPECT_NE(std::find(shown.begin(), shown.end(), QString(word)), shown.end()) << word;
    for (const QString& s : shown) {
        // These two words must not reach the user; the stages are to appear under names such as
        // Rivers and Forest.
        EXPECT_FALSE(s.contains("REGM") || s.contains("SQM")) << s.toStdString();
        EXPECT_FALSE(s.trimmed().isEmpty()) << "a blank status line";
    }
    EXPECT_EQ(Status(), "");
}

TEST_F(DesktopRunTest, FairestOfWithWarningsOnAsksOnceAfterTheSearchAndAbortEndsIt) {
    StartWith(Unplaceable());
    SetFairestOf(5);
    struct TCase {
        const char* name;
        std::deque<ui::TBoxAnswer> answers;
        std::size_t questions;
        bool written;
    };
    // Abort ends the run without a file. Retry searches again and, as no player can be placed,
    // asks a second time. Ignore writes the fairest map found.
    const TCase cases[] = {
        {"abort", {ui::TBoxAnswer::Abort}, 1, false},
        {"retry then ignore", {ui::TBoxAnswer::Retry, ui::TBoxAnswer::Ignore}, 2, true},
        {"ignore", {ui::TBoxAnswer::Ignore}, 1, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform.Clear();
        platform.BoxAnswers = c.answers;
        // The first five letters name the file: abort.pud, retry.pud and ignor.pud. The last is
        // the one compared with the command line's maps below.
        const std::string name = std::string(c.name).substr(0, 5) + ".pud";
        // Each case starts from the same seed, so the answers are all that differs.
        main->Random().SetSeed(77);
        Generate(name);
        const std::vector<QString> asked = platform.Texts(ui::TMessageKind::Warning);
        ASSERT_EQ(asked.size(), c.questions);
        EXPECT_EQ(asked[0],
                  "Unable to Place all Players in any of the 5 candidates (5 of 5 left players "
                  "unplaced), make the fairest map anyway?");
        EXPECT_EQ(Exists(name), c.written);
        EXPECT_EQ(Errors(), "");
        EXPECT_EQ(Status(), c.written ? "" : "No map written");
    }
    // The command line remakes the written map: its last search, every candidate ignored.
    const QString command = CommandLine();
    EXPECT_NE(command.indexOf("--fairest-of 5"), -1) << command.toStdString();
    EXPECT_NE(command.indexOf("--on-unplaced ignore"), -1) << command.toStdString();
    // The bytes are read before the file is removed, because the command line writes to the same
    // name. Removing it makes sure that the later comparison sees a new file.
    const std::string desktop = ReadBytes(Folder / "ignor.pud");
    std::filesystem::remove(Folder.Path() / "ignor.pud");
    // The program's name is cut off because RunCli takes just the arguments, and the placeholder
    // for the settings file is replaced by a real path.
    const QString args = command.mid(QString("terrivox ").size())
                             .replace("SETTINGS.vxp", QString::fromStdString(Folder / "c.vxp"));
    const TToolRun remade = RunCli(Folder, args.toStdString() + " --quiet");
    EXPECT_EQ(remade.Status, 0) << remade.Err;
    EXPECT_EQ(ReadBytes(Folder / "ignor.pud"), desktop);
    // And the hint's words remake the chosen map alone.
    const uint32_t seed = main->MapPreview()->Run().Seed;
    const QString hint = main->MapPreview()->findChild<QLabel*>("lblCommandHint")->text();
    EXPECT_NE(
        hint.indexOf(QString(" --seed %1 --on-unplaced ignore without --fairest-of").arg(seed)), -1)
        << hint.toStdString();
    EXPECT_EQ(RunCli(Folder,
                     "generate --config c.vxp --output alone.pud --quiet --on-unplaced "
                     "ignore --seed " +
                         std::to_string(seed))
                  .Status,
              0);
    // The run's seed belongs to the chosen candidate, so a single map from that seed must match
    // the winner of the search byte for byte.
    EXPECT_EQ(ReadBytes(Folder / "alone.pud"), desktop);

    // Some candidate placed everyone: no question at all.
    platform.Clear();
    // With a record that can be placed, the same search of five must finish without asking.
    StartWith(FourPlayers());
    SetFairestOf(5);
    Generate("fair.pud");
    EXPECT_TRUE(platform.Texts(ui::TMessageKind::Warning).empty());
    EXPECT_TRUE(Exists("fair.pud"));
}

TEST_F(DesktopRunTest, WithWarningsOffAMapNotWrittenSaysSoAndThePreviewStopsShowingTheLastMap) {
    TMapSettings good = FourPlayers();
    // Both records turn the warnings off, because loading a record also brings its own switch with
    // it.
    good.ShowWarnings = 0;
    TMapSettings bad = Unplaceable();
    bad.ShowWarnings = 0;
    StartWith(good);
    struct TCase {
        int candidates;
        const char* box;
    };
    for (TCase c : {TCase{1, "No map written: 4 of 4 players could not be placed."},
                    TCase{3, "No map written: none of the 3 candidates placed all 4 players."}}) {
        SCOPED_TRACE(c.candidates);
        SetFairestOf(c.candidates);
        // A good map comes first so that the preview is open and showing something; without it the
        // last check would not prove that the failed run hid the window. The number of candidates
        // outlasts both loads.
        Load(good, "good.vxp");
        Generate("good.pud");
        ASSERT_NE(main->MapPreview(), nullptr);
        ASSERT_TRUE(main->MapPreview()->isVisible());
        Load(bad, "bad.vxp");
        // Clearing after the load leaves just the messages of the failing run to compare.
        platform.Clear();
        Generate("none.pud");
        EXPECT_FALSE(Exists("none.pud"));
        EXPECT_EQ(Status(), "No map written");
        // Exactly one box is allowed, and its wording depends on the number of candidates: one map
        // reports the players left over, a search reports that no candidate placed them all.
        EXPECT_EQ(platform.Texts(ui::TMessageKind::Information), std::vector<QString>{c.box});
        EXPECT_TRUE(platform.Texts(ui::TMessageKind::Warning).empty());
        EXPECT_FALSE(main->MapPreview()->isVisible());
    }
}

TEST_F(DesktopRunTest, CancelAndEscapeStopALongSearchAtOnceWritingNothingAndChangingNothing) {
    struct TCase {
        const char* name;
        bool escape;
    };
    for (TCase c : {TCase{"Cancel button", false}, TCase{"Escape", true}}) {
        SCOPED_TRACE(c.name);
        StartWith(FourPlayers());
        // Large enough that the search is still running when the timer fires after 400 ms.
        SetFairestOf(10000);
        main->Random().SetSeed(31);
        const std::string before = Image(main->Settings());
        platform.Clear();
        bool locked = false, fits = true;
        QString during;
        QElapsedTimer sinceCancel;
        // Generate returns only when the run is over, so this can fire in time only if the run
        // lets the window handle events. What it sees is stored in locals and checked afterwards.
        QTimer::singleShot(400, main.get(), [&] {
            auto* cancel = Find<QPushButton>("btCancelRun");
            // During a run Cancel is shown while both buttons and the menu bar are off, so a
            // second run or a load cannot begin in the middle.
            locked = cancel->isVisible() && !Find<QPushButton>("btGenerateMap")->isEnabled() &&
                     !Find<QPushButton>("btMayhem")->isEnabled() && !main->menuBar()->isEnabled();
            auto* status = Find<QLabel>("lblMapperStatus");
            during = status->text();
            // Measures the longest text this search can show, not the current one, which may have
            // fewer digits.
            fits = status->fontMetrics().horizontalAdvance("Candidate 10000/10000") <=
                   status->contentsRect().width();
            // Started just before the cancel, so it times the stop alone. It also stays invalid if
            // this function did not run, which is how the test notices a window that did not
            // answer.
            sinceCancel.start();
            if (c.escape)
                QTest::keyClick(main.get(), Qt::Key_Escape);
            else
                QTest::mouseClick(cancel, Qt::LeftButton);
        });
        Generate("long.pud");
        ASSERT_TRUE(sinceCancel.isValid()) << "the window did not answer during the run";
        // Far less than the search's minutes: it stopped at the next candidate. How quickly the
        // window answers a person is measured under Xvfb (scripts/xvfb-cancel-check.sh), not
        // here, where sanitizers and a busy machine make times noisy.
        EXPECT_LT(sinceCancel.elapsed(), 5000);
        EXPECT_TRUE(locked);
        EXPECT_TRUE(during.startsWith("Candidate ")) << during.toStdString();
        EXPECT_TRUE(during.endsWith("/10000")) << during.toStdString();
        EXPECT_TRUE(fits);
        EXPECT_FALSE(Exists("long.pud"));
        EXPECT_TRUE(platform.Messages.empty());
        EXPECT_TRUE(SameImage(Image(main->Settings()), before));
        // The search has used the generator by now, so finding 31 again means that Cancel put the
        // seed back.
        EXPECT_EQ(main->Random().Seed(), 31u);
        EXPECT_EQ(Status(), "Cancelled");
        // Each case starts a new window and its only run is cancelled, so no preview may have been
        // created.
        EXPECT_EQ(main->MapPreview(), nullptr);
        EXPECT_FALSE(Find<QPushButton>("btCancelRun")->isVisible());
        EXPECT_TRUE(Find<QPushButton>("btGenerateMap")->isEnabled());
    }
}

TEST_F(DesktopRunTest, TheSwitchesNameInTheCommandLineOnlyWhatDiffersFromTheSettings) {
    StartWith(FourPlayers());
    // Each switch is flipped and then flipped back, with a map after each flip, so both positions
    // are tried.
    for (const char* toggle : {"Compensate1", "Compensate1", "ShowWarnings1", "ShowWarnings1"}) {
        SCOPED_TRACE(toggle);
        Trigger(toggle);
        Generate("m.pud");
        const QString command = CommandLine();
        // The preview's command must name none of the four options, whichever way the switch
        // stands.
        for (const char* word : {"--warnings", "--no-warnings", "--compensate", "--no-compensate"})
            EXPECT_EQ(command.indexOf(word), -1) << command.toStdString();
    }
}

TEST_F(DesktopRunTest, TheMapPreviewKeepsItsSizeAndNothingLiesOverTheMap) {
    TMapSettings record = FourPlayers();
    // Eight players and a search of two make the report long, which is the hard case for fitting
    // it without scroll bars.
    record.NumberOfPlayers = 8;
    for (int k = 5; k <= 8; ++k) record.Controller[k] = ControllerComputer;
    record.MapSize = 128;
    StartWith(record);
    SetFairestOf(2);
    Generate("large.pud");
    ui::TfrmMapPreview* preview = main->MapPreview();
    ASSERT_NE(preview, nullptr);
    // Pending layout and resize events have to be handled before the size is taken, or it might
    // still change.
    QApplication::processEvents();
    const QSize size = preview->size();
    auto* map = preview->findChild<QLabel*>("imgMap");
    auto* report = preview->findChild<QPlainTextEdit*>("memBalance");
    // Used for both maps. The widget pointers are looked up once, so the second call relies on the
    // preview being the same window.
    auto check = [&] {
        // Widget positions are relative to their parents, so the picture and its neighbours are
        // converted to the preview's coordinates before they are compared.
        const QRect picture(map->mapTo(preview, QPoint(0, 0)), map->size());
        EXPECT_GE(map->width(), 512);
        EXPECT_GE(map->height(), 512);
        for (QWidget* w : preview->findChildren<QWidget*>()) {
            // Skips the map itself, hidden widgets and those nested in others; a nested one lies
            // within a direct child that is tested.
            if (w == map || !w->isVisible() || w->parentWidget() != preview) continue;
            EXPECT_FALSE(QRect(w->mapTo(preview, QPoint(0, 0)), w->size()).intersects(picture))
                << w->objectName().toStdString();
        }
        EXPECT_GE(preview->width(), picture.right());
        // Eight players' report and the fairest-of lines stand whole beside the map.
        EXPECT_FALSE(report->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(report->verticalScrollBar()->isVisible())
            << report->toPlainText().toStdString();
    };
    check();

    // A smaller map with a shorter report, in the same window.
    record.MapSize = 96;
    record.NumberOfPlayers = 2;
    Load(record, "medium.vxp");
    SetFairestOf(1);
    Generate("medium.pud");
    // A new window could pass the size check by chance, so the test first makes sure that the old
    // one was used again.
    ASSERT_EQ(main->MapPreview(), preview);
    QApplication::processEvents();
    // The map went from 128 to 96 and the report from eight players to two, yet the window must
    // neither shrink nor move its parts over the map.
    EXPECT_EQ(preview->size(), size);
    check();
}

}  // namespace

}  // namespace terrivox::testkit
