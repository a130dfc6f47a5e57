#include "web/WebRun.h"

#include <exception>

#include "pipeline/GenerateMapRoad.h"
#include "search/FairestOf.h"
#include "settings/Random.h"

namespace terrivox::web {
namespace {

// The page's progress bar, and the command line's answer to unplaced players: the same
// answer each time, Retry at most MaxAttempts times.
class TWebDriver final : public TRunObserver, public TUnplacedAnswerer {
public:
    explicit TWebDriver(const TWebRunRequest& request) : request_(request) {}
    void StartRun() { asked_ = 0; }
    void SetProgress(int value) override {
        value_ = value;
        if (request_.Stage) request_.Stage(caption_, value_);
    }
    void SetCaption(const std::string& caption) override {
        caption_ = caption;
        if (request_.Stage) request_.Stage(caption_, value_);
    }
    TUnplacedAnswer AskUnplacedPlayers(const std::string&) override {
        ++asked_;
        if (request_.Answer == TUnplacedAnswer::Retry && asked_ >= request_.MaxAttempts)
            return TUnplacedAnswer::Abort;
        return request_.Answer;
    }

private:
    const TWebRunRequest& request_;
    std::string caption_;
    int value_ = 0;
    int asked_ = 0;
};

void TakeRoad(TWebRunResult& out, TRoadResult&& road) {
    out.Written = road.Written();
    out.Seed = road.Seed;
    out.PlayersPresent = road.PlayersPresent;
    out.PlayersPlaced = road.PlayersPlaced;
    out.Attempts = road.Attempts;
    if (!out.Written)
        out.Unplaced =
            std::to_string(road.PlayersPlaced) + " of " + std::to_string(road.PlayersPresent) +
            " players placed" +
            (road.End == TRoadEnd::UnplacedNoWarnings ? " (warnings are off)" : " (aborted)");
}

}  // namespace

TWebRunResult RunWebGenerate(const TWebRunRequest& request) {
    TWebRunResult out;
    TWebDriver driver(request);
    TRandom random(request.Seed);
    TMapSettings record = request.Record;
    // The command line names the record's map after its file; the page's file is this one.
    record.MapFileName.assign("terrivox.pud");
    try {
        if (request.FairestOf <= 1) {
            driver.StartRun();
            TRoadResult road = GenerateMapRoad(record, random, request.Options, driver, driver);
            out.Bytes = std::move(road.Bytes);
            out.Map = std::move(road.Map);
            TakeRoad(out, std::move(road));
            if (out.Written) out.Report = BalanceReport(out.Map, out.PlayersPresent);
        } else {
            TFairestOptions search;
            search.CandidateStarting = [&](int number, int candidates) {
                driver.StartRun();
                if (request.Candidate) request.Candidate(number, candidates);
            };
            TFairestResult fairest = FairestOfRoad(record, random, request.Options, driver, driver,
                                                   request.FairestOf, search);
            out.Candidates = request.FairestOf;
            if (!fairest.Written()) {
                TakeRoad(out, std::move(fairest.Candidates.back().Road));
                out.Unplaced = "no candidate of " + std::to_string(out.Candidates) +
                               " placed every player; the last had " + out.Unplaced;
            } else {
                const TCandidate& chosen = fairest.ChosenCandidate();
                TakeRoad(out, TRoadResult(chosen.Road));
                out.Bytes = std::move(fairest.Bytes);
                out.Map = std::move(fairest.Map);
                out.Report = chosen.Report;
                out.Chosen = chosen.Number;
                out.ChosenScore = ScoreText(chosen.Report);
                if (fairest.RunnerUp >= 0) {
                    const TCandidate& next = fairest.Candidates.at(std::size_t(fairest.RunnerUp));
                    out.RunnerUp = next.Number;
                    out.RunnerUpScore = ScoreText(next.Report);
                }
            }
        }
    } catch (const std::exception& e) {
        out = TWebRunResult();
        out.Error = e.what();
    }
    out.NextSeed = random.Seed();
    return out;
}

}  // namespace terrivox::web
