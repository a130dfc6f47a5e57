// The desktop's one door to the core's map-making: the run goes on a worker thread while the
// window keeps answering (its progress bar and status line move, Cancel and Escape stop it), the
// unplaced-players question is asked on the interface thread, and afterwards the map is saved
// and "Done Creating MapFile" said, with what the Map Preview window shows of the run.
// Everything the desktop asks of the core's generation goes through this file.
#pragma once

#include <QObject>
#include <QPointer>
#include <atomic>
#include <cstdint>
#include <string>

#include "preview/RgbaImage.h"
#include "search/MakeMap.h"
#include "search/RemakeCommand.h"
#include "settings/MapSettings.h"
#include "settings/Random.h"
#include "ui/Platform.h"

class QLabel;
class QProgressBar;
class QWidget;

namespace terrivox::ui {

// Between a run and the main window: shows its progress, asks its questions, and takes the
// user's Cancel. Lives on the interface thread; the worker reaches it by queued calls.
class TDesktopRunDriver : public QObject, public TUnplacedAnswerer {
    Q_OBJECT
public:
    TDesktopRunDriver(TPlatform& platform, QWidget* owner, QProgressBar* bar, QLabel* status);

    // The bar and the status line: the stage in a plain run, "Candidate 384/10000" in a search.
    void Show(const TMakeProgress& progress);
    void SetStatus(const QString& text);
    // Asked from the worker: the box is shown on the interface thread, the worker waiting.
    TUnplacedAnswer AskUnplacedPlayers(const std::string& text) override;
    void ShowInformation(const QString& text);
    // The run stops at its next stage or candidate and writes nothing.
    void Cancel() { cancelled_ = true; }
    bool Cancelled() const { return cancelled_; }

private:
    TPlatform& platform_;
    QPointer<QWidget> owner_;
    QPointer<QProgressBar> bar_;
    QPointer<QLabel> status_;
    std::atomic<bool> cancelled_{false};
};

// One Generate Map run and what can be shown of it afterwards.
struct TDesktopRun {
    bool Written = false;
    bool Cancelled = false;
    std::string Path;
    // The random generator's state right before resolution: with the same settings it makes
    // the same map again. For the fairest of N, the chosen candidate's.
    uint32_t Seed = 0;
    // The fairest of N: N (0 for a plain run), the state the search started from (with N it
    // makes the same search again), and the chosen and runner-up candidates' numbers (runner-up
    // 0 when there is none), seeds and figures.
    int Candidates = 0;
    uint32_t FirstSeed = 0;
    int Chosen = 0;
    std::string ChosenFigures;
    int RunnerUp = 0;
    uint32_t RunnerUpSeed = 0;
    std::string RunnerUpFigures;
    // The settings as they were before resolution (the record the user sees).
    TMapSettings Settings{};
    // The layout the run was made in (Preferences > "Symmetry...").
    TSymmetry Symmetry = TSymmetry::None;
    // The command line that remakes the run, but for its configuration (the caller names it).
    TRemake Remake;
    int MapSize = 0;
    int PlayersPresent = 0;
    int PlayersPlaced = 0;
    int Attempts = 0;
    // Candidates of the search that left players unplaced.
    int Unplaced = 0;
    // The written map, rendered, and its balance report.
    TRgbaImage Picture;
    std::string Balance;
};

// Runs the map-making on the record, which it never changes (the run resolves a copy), saves
// the map to `path` and says "Done Creating MapFile"; with warnings off and players unplaced,
// says that no map was written. The record's MapFileName is the caller's to set. With
// `candidates` above 1 it makes the fairest of them, asking about unplaced players once, after
// the search. Returns when the run is over, the window answering meanwhile; a cancelled run
// writes nothing and leaves the generator as it was. Throws TUserError: TRecordError for a
// refused record, FileError when the map cannot be saved.
TDesktopRun RunGenerateMap(const TMapSettings& settings, TRandom& random,
                           const TRunOptions& options, TDesktopRunDriver& driver,
                           const std::string& path, int candidates = 1);

// The scale at which a map of width w is shown: about kPreviewPixels across, never more.
constexpr int kPreviewPixels = 512;
int PreviewScale(int mapWidth);

}  // namespace terrivox::ui
