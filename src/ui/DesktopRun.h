// The desktop's one door to the core's Generate Map road: a run driver on the main window's
// progress bar, status label, switches and message boxes, and the run itself with what the Map
// Preview window shows of it. Everything the desktop asks of the core goes through this file.
#pragma once

#include <QPointer>
#include <cstdint>
#include <string>
#include <vector>

#include "generation/RunDriver.h"
#include "mapfile/RgbaImage.h"
#include "settings/MapSettings.h"
#include "settings/Random.h"
#include "ui/Platform.h"

class QLabel;
class QProgressBar;
class QWidget;

namespace terrivox::ui {

class TDesktopRunDriver : public TRunDriver {
public:
    TDesktopRunDriver(TPlatform& platform, QWidget* owner, QProgressBar* bar, QLabel* status,
                      bool showWarnings, bool compensate);

    // The run stays on the user-interface thread, so every change is painted at once.
    void SetProgress(int value) override;
    void SetCaption(const std::string& caption) override;
    TUnplacedAnswer AskUnplacedPlayers(const std::string& text) override;
    void ShowInformation(const std::string& text) override;
    bool ShowWarnings() const override { return showWarnings_; }
    bool Compensate() const override { return compensate_; }

    // The answers given to the unplaced-players question, in order.
    const std::vector<TUnplacedAnswer>& Answers() const { return answers_; }

private:
    TPlatform& platform_;
    QPointer<QWidget> owner_;
    QPointer<QProgressBar> bar_;
    QPointer<QLabel> status_;
    bool showWarnings_;
    bool compensate_;
    std::vector<TUnplacedAnswer> answers_;
};

// One Generate Map run and what can be shown of it afterwards.
struct TDesktopRun {
    bool Written = false;
    std::string Path;
    // The random generator's state right before resolution: with the same settings it makes
    // the same map again.
    uint32_t Seed = 0;
    // The settings as they were before resolution (the record the user sees).
    TMapSettings Settings{};
    bool ShowWarnings = true;
    bool Compensate = true;
    std::vector<TUnplacedAnswer> Answers;
    int MapSize = 0;
    int PlayersPresent = 0;
    int PlayersPlaced = 0;
    int Attempts = 0;
    // The written map, rendered, and its balance report.
    TRgbaImage Picture;
    std::string Balance;
};

// Runs the road on the record: resolves, generates, writes `path`, puts the record back (also
// when it throws). Throws TRecordError, FileError or whatever resolution throws.
TDesktopRun RunGenerateMap(TMapSettings& settings, TRandom& random, TDesktopRunDriver& driver,
                           const std::string& path);

// The scale at which a map of width w is shown: about 512 pixels across.
int PreviewScale(int mapWidth);

}  // namespace terrivox::ui
