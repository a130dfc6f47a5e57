// The desktop's one door to the core's Generate Map road: a run driver on the main window's
// progress bar, status label and message boxes, and the run itself (the road, the save of its
// bytes, "Done Creating MapFile") with what the Map Preview window shows of it. Everything the
// desktop asks of the core's generation goes through this file.
#pragma once

#include <QPointer>
#include <cstdint>
#include <string>
#include <vector>

#include "generation/RunObserver.h"
#include "preview/RgbaImage.h"
#include "settings/MapSettings.h"
#include "settings/Random.h"
#include "ui/Platform.h"

class QLabel;
class QProgressBar;
class QWidget;

namespace terrivox::ui {

class TDesktopRunDriver : public TRunObserver, public TUnplacedAnswerer {
public:
    TDesktopRunDriver(TPlatform& platform, QWidget* owner, QProgressBar* bar, QLabel* status);

    // The run stays on the user-interface thread, so every change is painted at once.
    void SetProgress(int value) override;
    void SetCaption(const std::string& caption) override;
    TUnplacedAnswer AskUnplacedPlayers(const std::string& text) override;
    void ShowInformation(const std::string& text);

    // The answers given to the unplaced-players question, in order.
    const std::vector<TUnplacedAnswer>& Answers() const { return answers_; }

private:
    TPlatform& platform_;
    QPointer<QWidget> owner_;
    QPointer<QProgressBar> bar_;
    QPointer<QLabel> status_;
    std::vector<TUnplacedAnswer> answers_;
};

// One Generate Map run and what can be shown of it afterwards.
struct TDesktopRun {
    bool Written = false;
    std::string Path;
    // The random generator's state right before resolution: with the same settings it makes
    // the same map again. For the fairest of N, the chosen candidate's.
    uint32_t Seed = 0;
    // The fairest of N: N (0 for a plain run), the state the search started from (with N it
    // makes the same search again), and the chosen and runner-up candidates' numbers (runner-up
    // 0 when there is none), seeds and score parts.
    int Candidates = 0;
    uint32_t FirstSeed = 0;
    int Chosen = 0;
    std::string ChosenFigures;
    int RunnerUp = 0;
    uint32_t RunnerUpSeed = 0;
    std::string RunnerUpFigures;
    // The settings as they were before resolution (the record the user sees).
    TMapSettings Settings{};
    bool ShowWarnings = true;
    bool Compensate = true;
    TSymmetry Symmetry = TSymmetry::None;
    std::vector<TUnplacedAnswer> Answers;
    int MapSize = 0;
    int PlayersPresent = 0;
    int PlayersPlaced = 0;
    int Attempts = 0;
    // The written map, rendered, and its balance report.
    TRgbaImage Picture;
    std::string Balance;
};

// Runs the road on the record, which it never changes (the run resolves a copy), saves the map
// to `path` and says "Done Creating MapFile". The record's MapFileName is the caller's to set.
// With `candidates` above 1 it runs the fairest-of search instead, the bar following the
// candidates, and saves the fairest. Throws TUserError: TRecordError for a refused record,
// FileError when the map cannot be saved.
TDesktopRun RunGenerateMap(const TMapSettings& settings, TRandom& random,
                           const TRunOptions& options, TDesktopRunDriver& driver,
                           const std::string& path, int candidates = 1);

// The scale at which a map of width w is shown: about 512 pixels across.
int PreviewScale(int mapWidth);

}  // namespace terrivox::ui
