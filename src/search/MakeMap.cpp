// A cancelled run is left by an exception of this file's own, thrown from the road's observer
// (between two stages) or before a candidate starts, and caught here: the road keeps the user's
// record untouched however it is left, so nothing but the generator needs putting back.
#include "search/MakeMap.h"

#include <algorithm>
#include <utility>

#include "search/MakeProgress.h"

namespace terrivox {

namespace {

struct TCancelledRun {};

// The unplaced-players question of one road after another: the user when the run may ask, else
// the request's fixed answer, a Retry at the last allowed attempt taken as Abort.
class TAnswers final : public TUnplacedAnswerer {
public:
    TAnswers(const TMakeRequest& request, bool askUser)
        : request_(request), askUser_(askUser && request.Answerer) {}
    void NewRoad() { asked_ = 0; }
    TUnplacedAnswer AskUnplacedPlayers(const std::string& text) override {
        ++asked_;
        TUnplacedAnswer answer =
            askUser_ ? request_.Answerer->AskUnplacedPlayers(text) : request_.OnUnplaced;
        if (answer == TUnplacedAnswer::Retry && request_.MaxAttempts > 0 &&
            asked_ >= request_.MaxAttempts)
            answer = TUnplacedAnswer::Abort;
        given_.push_back(answer);
        if (request_.Answered) request_.Answered(text, answer, asked_);
        return answer;
    }
    std::vector<TUnplacedAnswer> Given() { return std::move(given_); }

private:
    const TMakeRequest& request_;
    bool askUser_;
    int asked_ = 0;
    std::vector<TUnplacedAnswer> given_;
};

// Between the road and the request: passes the road's progress on, and stops the run when the
// request says so.
class TWatch final : public TRunObserver {
public:
    TWatch(const TMakeRequest& request, int candidates)
        : request_(request), progress_(request.Progress, candidates) {}
    // Throws at every check once cancelled, not only the first: a check inside a road's
    // clean-up (its progress reset) is swallowed there, and the next one must still stop the
    // run. Cancelled is asked until it says yes, never after.
    void CheckCancel() {
        if (cancelled_ || (request_.Cancelled && request_.Cancelled())) {
            cancelled_ = true;
            throw TCancelledRun{};
        }
    }
    void SetProgress(int value) override {
        CheckCancel();
        if (request_.Observer) request_.Observer->SetProgress(value);
        progress_.RoadProgress(value);
    }
    void SetCaption(const std::string& caption) override {
        CheckCancel();
        if (request_.Observer) request_.Observer->SetCaption(caption);
        progress_.RoadCaption(caption);
    }
    TMakeProgressTeller& Teller() { return progress_; }

private:
    const TMakeRequest& request_;
    TMakeProgressTeller progress_;
    bool cancelled_ = false;
};

bool PlacedEveryone(const TCandidate& c) {
    return c.Road.Written() && c.Road.PlayersPlaced >= c.Road.PlayersPresent;
}

int CountUnplaced(const std::vector<TCandidate>& candidates) {
    return int(std::count_if(candidates.begin(), candidates.end(), [](const TCandidate& c) {
        return c.Road.PlayersPlaced < c.Road.PlayersPresent;
    }));
}

std::string SearchQuestion(int unplaced, int candidates) {
    return "Unable to Place all Players in any of the " + std::to_string(candidates) +
           " candidates (" + std::to_string(unplaced) + " of " + std::to_string(candidates) +
           " left players unplaced), make the fairest map anyway?";
}

TMadeMap MakePlain(const TMapSettings& record, TRandom& random, const TMakeRequest& request) {
    TWatch watch(request, 0);
    TAnswers answers(request, true);
    TMadeMap made;
    made.Road = GenerateMapRoad(record, random, request.Options, watch, answers);
    made.Answers = answers.Given();
    // The run knows how many players the map was made for; the file alone does not say.
    if (made.Written() && request.Report)
        made.Report = BalanceReport(made.Road.Map, made.Road.PlayersPresent);
    return made;
}

// Takes a finished search's chosen map, or the last candidate's figures when there is none.
void TakeSearch(TMadeMap& made, TFairestResult& search, bool refused) {
    made.Tried = std::move(search.Candidates);
    made.Chosen = refused ? -1 : search.Chosen;
    made.RunnerUp = refused ? -1 : search.RunnerUp;
    made.Unplaced = CountUnplaced(made.Tried);
    if (const TCandidate* chosen = made.ChosenCandidate()) {
        made.Road = chosen->Road;
        made.Road.Bytes = std::move(search.Bytes);
        made.Road.Map = std::move(search.Map);
        made.Report = chosen->Report;
        return;
    }
    made.Road = made.Tried.back().Road;
    if (made.Road.Written()) made.Road.End = TRoadEnd::UnplacedAborted;
}

TMadeMap MakeFairest(const TMapSettings& record, TRandom& random, const TMakeRequest& request) {
    const int n = request.Candidates;
    TWatch watch(request, n);
    TAnswers answers(request, false);
    TFairestOptions options;
    options.CandidateStarting = [&](int number, int) {
        watch.CheckCancel();
        answers.NewRoad();
        watch.Teller().CandidateStarting(number);
    };
    options.CandidateDone = [&](const TCandidate& c, int candidates) {
        watch.Teller().CandidateDone();
        if (request.CandidateDone) request.CandidateDone(c, candidates);
    };
    TMadeMap made;
    made.Candidates = n;
    for (;;) {
        made.FirstSeed = random.Seed();
        watch.Teller().SearchStarting();
        TFairestResult search =
            FairestOfRoad(record, random, request.Options, watch, answers, n, options);
        std::vector<TUnplacedAnswer> given = answers.Given();
        made.Answers.insert(made.Answers.end(), given.begin(), given.end());
        const bool someoneAll =
            std::any_of(search.Candidates.begin(), search.Candidates.end(), PlacedEveryone);
        TUnplacedAnswer answer = TUnplacedAnswer::Ignore;
        if (!someoneAll && request.Options.ShowWarnings && request.Answerer) {
            answer = request.Answerer->AskUnplacedPlayers(
                SearchQuestion(CountUnplaced(search.Candidates), n));
            made.Answers.push_back(answer);
            made.AskedAfterSearch = true;
            if (answer == TUnplacedAnswer::Retry) continue;
        }
        TakeSearch(made, search, answer == TUnplacedAnswer::Abort);
        return made;
    }
}

}  // namespace

std::optional<TMadeMap> MakeMap(const TMapSettings& record, TRandom& random,
                                const TMakeRequest& request) {
    const TRandom start = random;
    try {
        if (request.Candidates == 1) return MakePlain(record, random, request);
        return MakeFairest(record, random, request);
    } catch (const TCancelledRun&) {
        random = start;
        return std::nullopt;
    }
}

std::string CandidateFigures(const TCandidate& c) {
    if (!c.Road.Written())
        return std::to_string(c.Road.PlayersPlaced) + " of " +
               std::to_string(c.Road.PlayersPresent) + " placed; no map";
    return ScoreText(c.Report);
}

}  // namespace terrivox
