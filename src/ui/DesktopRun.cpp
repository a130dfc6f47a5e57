// The worker only makes the map; everything it tells goes to the driver as queued calls, and the
// question waits for the box on the interface thread. The interface thread meanwhile runs a
// local event loop, as a modal dialog would, which the worker's last queued call ends; calls are
// delivered in order, so every progress it told is shown before the loop ends.
#include "ui/DesktopRun.h"

#include <QEventLoop>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <algorithm>
#include <exception>
#include <optional>
#include <thread>

#include "mapfile/MapWriter.h"
#include "preview/Minimap.h"
#include "report/Balance.h"

namespace terrivox::ui {

TDesktopRunDriver::TDesktopRunDriver(TPlatform& platform, QWidget* owner, QProgressBar* bar,
                                     QLabel* status)
    : platform_(platform), owner_(owner), bar_(bar), status_(status) {}

void TDesktopRunDriver::Show(const TMakeProgress& p) {
    if (p.Candidates > 0)
        SetStatus(QString("Candidate %1/%2").arg(p.Candidate).arg(p.Candidates));
    else if (!p.Stage.empty())
        SetStatus(QString::fromStdString(p.Stage));
    if (bar_) bar_->setValue(std::clamp(p.Percent, 0, 100));
}

void TDesktopRunDriver::SetStatus(const QString& text) {
    if (!status_ || status_->text() == text) return;
    status_->setText(text);
}

TUnplacedAnswer TDesktopRunDriver::AskUnplacedPlayers(const std::string& text) {
    TBoxAnswer box = TBoxAnswer::Abort;
    QMetaObject::invokeMethod(
        this, [&] { box = platform_.AskAbortRetryIgnore(owner_, QString::fromStdString(text)); },
        Qt::BlockingQueuedConnection);
    return box == TBoxAnswer::Retry    ? TUnplacedAnswer::Retry
           : box == TBoxAnswer::Ignore ? TUnplacedAnswer::Ignore
                                       : TUnplacedAnswer::Abort;
}

void TDesktopRunDriver::ShowInformation(const QString& text) {
    platform_.ShowInformation(owner_, text);
}

namespace {

// Runs MakeMap on a worker thread and waits for it with the window answering. Returns what it
// returned, or throws what it threw. The worker has its own copy of the settings, so a page
// that stores itself meanwhile changes nothing under it.
std::optional<TMadeMap> MakeMapLive(const TMapSettings settings, TRandom& random,
                                    TMakeRequest request, TDesktopRunDriver& driver) {
    request.Progress = [&driver](const TMakeProgress& p) {
        QMetaObject::invokeMethod(
            &driver, [&driver, p] { driver.Show(p); }, Qt::QueuedConnection);
    };
    request.Cancelled = [&driver] { return driver.Cancelled(); };
    request.Answerer = &driver;

    QEventLoop loop;
    std::optional<TMadeMap> made;
    std::exception_ptr error;
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        try {
            made = MakeMap(settings, random, request);
        } catch (...) {
            error = std::current_exception();
        }
        finished = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    // Left early only when the program quits: the run stops at its next stage.
    if (!finished) driver.Cancel();
    worker.join();
    if (error) std::rethrow_exception(error);
    return made;
}

std::string Figures(const TCandidate* c) { return c ? CandidateFigures(*c) : std::string(); }

// What the window shows of a finished run, written or not.
void TakeMade(TDesktopRun& run, const TMadeMap& made) {
    run.Seed = made.Road.Seed;
    run.MapSize = made.Road.MapSize;
    run.PlayersPresent = made.Road.PlayersPresent;
    run.PlayersPlaced = made.Road.PlayersPlaced;
    run.Attempts = made.Road.Attempts;
    run.Candidates = made.Candidates;
    run.FirstSeed = made.FirstSeed;
    run.Unplaced = made.Unplaced;
    if (const TCandidate* chosen = made.ChosenCandidate()) {
        run.Chosen = chosen->Number;
        run.ChosenFigures = Figures(chosen);
    }
    if (const TCandidate* second = made.RunnerUpCandidate()) {
        run.RunnerUp = second->Number;
        run.RunnerUpSeed = second->Road.Seed;
        run.RunnerUpFigures = Figures(second);
    }
}

// Why no map was written, when the user did not choose it.
QString NotWrittenText(const TDesktopRun& run, const TMadeMap& made) {
    if (made.Road.End != TRoadEnd::UnplacedNoWarnings) return {};
    if (run.Candidates > 1)
        return QString("No map written: none of the %1 candidates placed all %2 players")
            .arg(run.Candidates)
            .arg(run.PlayersPresent);
    return QString("No map written: %1 of %2 players could not be placed")
        .arg(run.PlayersPresent - run.PlayersPlaced)
        .arg(run.PlayersPresent);
}

}  // namespace

int PreviewScale(int mapWidth) {
    if (mapWidth <= 0) return kDefaultMinimapScale;
    return std::clamp(kPreviewPixels / mapWidth, 1, kMaxMinimapScale);
}

TDesktopRun RunGenerateMap(const TMapSettings& settings, TRandom& random,
                           const TRunOptions& options, TDesktopRunDriver& driver,
                           const std::string& path, int candidates) {
    TDesktopRun run;
    run.Path = path;
    run.Seed = random.Seed();
    run.Settings = settings;
    run.Symmetry = options.Symmetry;

    TMakeRequest request;
    request.Options = options;
    request.Candidates = std::max(1, candidates);
    // The user answers a plain run's every attempt, as often as wished; a search's candidates
    // make their maps anyway, and the user is asked once, after it, when none placed everyone.
    request.MaxAttempts = 0;
    if (request.Candidates > 1) request.OnUnplaced = TUnplacedAnswer::Ignore;
    std::optional<TMadeMap> made = MakeMapLive(settings, random, request, driver);
    if (!made) {
        run.Cancelled = true;
        driver.SetStatus("Cancelled");
        return run;
    }
    TakeMade(run, *made);
    run.Remake = RemakeOf(*made, request, settings);
    if (!made->Written()) {
        driver.SetStatus("No map written");
        const QString why = NotWrittenText(run, *made);
        if (!why.isEmpty()) driver.ShowInformation(why + ".");
        return run;
    }
    SaveMapFile(made->Road.Bytes, run.Path);
    run.Written = true;
    run.Picture = RenderMinimap(made->Road.Map, PreviewScale(run.MapSize));
    run.Balance = BalanceText(made->Report);
    // The box says it; the status line clears as the road's last caption always did.
    driver.SetStatus("");
    driver.ShowInformation("Done Creating MapFile");
    return run;
}

}  // namespace terrivox::ui
