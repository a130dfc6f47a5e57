#include "ui/DesktopRun.h"

#include <QLabel>
#include <QProgressBar>
#include <algorithm>

#include "mapfile/MapWriter.h"
#include "pipeline/GenerateMapRoad.h"
#include "preview/Minimap.h"
#include "report/Balance.h"

namespace terrivox::ui {

TDesktopRunDriver::TDesktopRunDriver(TPlatform& platform, QWidget* owner, QProgressBar* bar,
                                     QLabel* status)
    : platform_(platform), owner_(owner), bar_(bar), status_(status) {}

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

TDesktopRun RunGenerateMap(const TMapSettings& settings, TRandom& random,
                           const TRunOptions& options, TDesktopRunDriver& driver,
                           const std::string& path) {
    TDesktopRun run;
    run.Path = path;
    run.Seed = random.Seed();
    run.Settings = settings;
    run.ShowWarnings = options.ShowWarnings;
    run.Compensate = options.Compensate;

    TRoadResult result = GenerateMapRoad(settings, random, options, driver, driver);
    run.MapSize = result.MapSize;
    run.PlayersPresent = result.PlayersPresent;
    run.PlayersPlaced = result.PlayersPlaced;
    run.Attempts = result.Attempts;
    run.Answers = driver.Answers();
    if (!result.Written()) return run;

    SaveMapFile(result.Bytes, path);
    run.Written = true;
    run.Picture = RenderMinimap(result.Map, PreviewScale(result.MapSize));
    run.Balance = BalanceText(BalanceReport(result.Map));
    driver.ShowInformation("Done Creating MapFile");
    return run;
}

}  // namespace terrivox::ui
