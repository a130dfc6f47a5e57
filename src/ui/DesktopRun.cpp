#include "ui/DesktopRun.h"

#include <QLabel>
#include <QProgressBar>
#include <algorithm>

#include "generation/GenerateMapRoad.h"
#include "mapfile/Balance.h"
#include "mapfile/MapModelFromRun.h"
#include "mapfile/Minimap.h"

namespace terrivox::ui {

TDesktopRunDriver::TDesktopRunDriver(TPlatform& platform, QWidget* owner, QProgressBar* bar,
                                     QLabel* status, bool showWarnings, bool compensate)
    : platform_(platform),
      owner_(owner),
      bar_(bar),
      status_(status),
      showWarnings_(showWarnings),
      compensate_(compensate) {}

void TDesktopRunDriver::SetProgress(int value) {
    if (!bar_) return;
    bar_->setValue(value);
    bar_->repaint();
}

void TDesktopRunDriver::SetCaption(const std::string& caption) {
    if (!status_) return;
    status_->setText(QString::fromStdString(caption));
    status_->repaint();
}

TUnplacedAnswer TDesktopRunDriver::AskUnplacedPlayers(const std::string& text) {
    TBoxAnswer box = platform_.AskAbortRetryIgnore(owner_, QString::fromStdString(text));
    TUnplacedAnswer answer = box == TBoxAnswer::Retry    ? TUnplacedAnswer::Retry
                             : box == TBoxAnswer::Ignore ? TUnplacedAnswer::Ignore
                                                         : TUnplacedAnswer::Abort;
    answers_.push_back(answer);
    return answer;
}

void TDesktopRunDriver::ShowInformation(const std::string& text) {
    platform_.ShowInformation(owner_, QString::fromStdString(text));
}

int PreviewScale(int mapWidth) {
    if (mapWidth <= 0) return kDefaultMinimapScale;
    return std::clamp(512 / mapWidth, 1, kMaxMinimapScale);
}

TDesktopRun RunGenerateMap(TMapSettings& settings, TRandom& random, TDesktopRunDriver& driver,
                           const std::string& path) {
    TDesktopRun run;
    run.Path = path;
    run.Seed = random.Seed();
    run.Settings = settings;
    run.ShowWarnings = driver.ShowWarnings();
    run.Compensate = driver.Compensate();

    TRoadOptions options;
    options.Finished = [&run](const TGenerationRun& finished) {
        TMapModel model = MapModelFromRun(finished);
        run.Picture = RenderMinimap(model, PreviewScale(finished.W()));
        run.Balance = BalanceText(BalanceReport(model));
    };
    TRoadResult result = GenerateMapRoad(settings, random, driver, path, options);
    run.Written = result.Written();
    run.Path = result.Path;
    run.MapSize = result.MapSize;
    run.PlayersPresent = result.PlayersPresent;
    run.PlayersPlaced = result.PlayersPlaced;
    run.Attempts = result.Attempts;
    run.Answers = driver.Answers();
    return run;
}

}  // namespace terrivox::ui
