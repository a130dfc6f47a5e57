#include "ui/DesktopRun.h"

#include <QLabel>
#include <QProgressBar>
#include <algorithm>

#include "mapfile/MapWriter.h"
#include "pipeline/GenerateMapRoad.h"
#include "preview/Minimap.h"
#include "report/Balance.h"
#include "search/FairestOf.h"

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

namespace {

// Between the road and the window during a search: the bar shows the candidates done plus the
// running one's share and never falls back (a road goes back to 0 as it ends, and a retried
// terrain starts over); the caption stays on the candidate count.
class TCandidateProgress final : public TRunObserver {
public:
    TCandidateProgress(TRunObserver& window, int candidates)
        : window_(window), candidates_(candidates) {}
    void Starting(int number) {
        number_ = number;
        window_.SetCaption("Candidate " + std::to_string(number) + " of " +
                           std::to_string(candidates_));
        SetProgress(0);
    }
    void Done() { Show(number_ * 100 / candidates_); }
    void SetProgress(int value) override {
        Show(((number_ - 1) * 100 + std::clamp(value, 0, 100)) / candidates_);
    }
    void SetCaption(const std::string&) override {}

private:
    void Show(int value) {
        if (value <= shown_) return;
        shown_ = value;
        window_.SetProgress(value);
    }

    TRunObserver& window_;
    int candidates_;
    int number_ = 1;
    int shown_ = -1;
};

std::string Figures(const TCandidate& c) { return ScoreText(c.Report); }

// What the window shows of a road's run, written or not.
void TakeRoad(TDesktopRun& run, const TRoadResult& road) {
    run.Seed = road.Seed;
    run.MapSize = road.MapSize;
    run.PlayersPresent = road.PlayersPresent;
    run.PlayersPlaced = road.PlayersPlaced;
    run.Attempts = road.Attempts;
}

// Saves the map, keeps its picture and report for the Map Preview window, and says so.
void Finish(TDesktopRun& run, const std::vector<uint8_t>& bytes, const TMapModel& map,
            const TBalanceReport& report, TDesktopRunDriver& driver) {
    SaveMapFile(bytes, run.Path);
    run.Written = true;
    run.Picture = RenderMinimap(map, PreviewScale(run.MapSize));
    run.Balance = BalanceText(report);
    driver.ShowInformation("Done Creating MapFile");
}

TDesktopRun RunFairest(TDesktopRun run, const TMapSettings& settings, TRandom& random,
                       const TRunOptions& options, TDesktopRunDriver& driver, int candidates) {
    run.Candidates = candidates;
    run.FirstSeed = random.Seed();
    TCandidateProgress progress(driver, candidates);
    TFairestOptions search;
    search.CandidateStarting = [&](int number, int) { progress.Starting(number); };
    search.CandidateDone = [&](const TCandidate&, int) { progress.Done(); };
    TFairestResult result =
        FairestOfRoad(settings, random, options, progress, driver, candidates, search);
    run.Answers = driver.Answers();
    const TCandidate& last = result.Candidates.back();
    if (!result.Written()) {
        TakeRoad(run, last.Road);
        return run;
    }
    const TCandidate& chosen = result.ChosenCandidate();
    TakeRoad(run, chosen.Road);
    run.Chosen = chosen.Number;
    run.ChosenFigures = Figures(chosen);
    if (result.RunnerUp >= 0) {
        const TCandidate& second = result.Candidates.at(std::size_t(result.RunnerUp));
        run.RunnerUp = second.Number;
        run.RunnerUpSeed = second.Road.Seed;
        run.RunnerUpFigures = Figures(second);
    }
    Finish(run, result.Bytes, result.Map, chosen.Report, driver);
    return run;
}

}  // namespace

int PreviewScale(int mapWidth) {
    if (mapWidth <= 0) return kDefaultMinimapScale;
    return std::clamp(512 / mapWidth, 1, kMaxMinimapScale);
}

TDesktopRun RunGenerateMap(const TMapSettings& settings, TRandom& random,
                           const TRunOptions& options, TDesktopRunDriver& driver,
                           const std::string& path, int candidates) {
    TDesktopRun run;
    run.Path = path;
    run.Seed = random.Seed();
    run.Settings = settings;
    run.ShowWarnings = options.ShowWarnings;
    run.Compensate = options.Compensate;
    if (candidates > 1) return RunFairest(run, settings, random, options, driver, candidates);

    TRoadResult result = GenerateMapRoad(settings, random, options, driver, driver);
    TakeRoad(run, result);
    run.Answers = driver.Answers();
    if (!result.Written()) return run;
    // The run knows how many players the map was made for; the file alone does not say.
    Finish(run, result.Bytes, result.Map, BalanceReport(result.Map, result.PlayersPresent), driver);
    return run;
}

}  // namespace terrivox::ui
