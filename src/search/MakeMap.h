// Making one map, for every front end: a plain run of the Generate Map road or the fairest of N
// candidates, with the map's bytes, its map model, its balance report and, for a search, the
// chosen and runner-up candidates. Saving the bytes is the caller's step. A front end may run it
// off its interface thread: progress comes through the request's callbacks, and the run stops
// between stages and between candidates when the request's Cancelled says so.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "generation/RunObserver.h"
#include "report/Balance.h"
#include "search/FairestOf.h"
#include "settings/MapSettings.h"
#include "settings/Random.h"

namespace terrivox {

// Attempts of one map at most when the answer to unplaced players is Retry, unless told.
constexpr int kDefaultMaxAttempts = 50;

// Where a run stands, in the user's words.
struct TMakeProgress {
    std::string Stage;   // the running stage: "Rivers", "Forest", "Regions"...
    int Percent = 0;     // of the whole run, 0..100; in a search it never falls back
    int Candidate = 0;   // 1..N in a search; 0 in a plain run
    int Candidates = 0;  // N in a search; 0 in a plain run
};

// What to make. Plain data, so a front end fills in what it knows and leaves the rest.
struct TMakeRequest {
    TRunOptions Options;  // Show Warnings, Compensate for Unplaced Units
    // The fairest of N; 1 is a plain run.
    int Candidates = 1;
    // The answer when players are left unplaced and warnings are on, when nobody is asked: every
    // answer of a search's candidates, and a plain run's without an Answerer.
    TUnplacedAnswer OnUnplaced = TUnplacedAnswer::Abort;
    // A Retry at this question of one map is taken as Abort; 0: no limit.
    int MaxAttempts = kDefaultMaxAttempts;
    // The user, asked instead of OnUnplaced in a plain run at each attempt; in a search asked
    // once, after it, when no candidate placed every player (Abort: no map; Retry: another
    // search of N from where the generator stands; Ignore: the fairest is the map).
    TUnplacedAnswerer* Answerer = nullptr;
    // Whether the written map's balance report is made (a search always makes its candidates').
    bool Report = true;

    // Told as the run goes; any may be empty.
    std::function<void(const TMakeProgress&)> Progress;
    // The road's own progress and captions, as its stages give them (a terminal's line).
    TRunObserver* Observer = nullptr;
    // Each answer given to the unplaced-players question, and at which attempt of its map.
    std::function<void(const std::string& question, TUnplacedAnswer, int attempt)> Answered;
    // Each candidate of a search as soon as it is judged.
    std::function<void(const TCandidate&, int candidates)> CandidateDone;
    // Asked between stages and between candidates; true stops the run.
    std::function<bool()> Cancelled;
};

struct TMadeMap {
    // The written map's road: its seed, size, climate, players, attempts, bytes and map. When no
    // map was written, the last road's figures (in a search, the last candidate's), no bytes.
    TRoadResult Road;
    // The written map's report (when the request asked for it).
    TBalanceReport Report;
    // A search: N (0 for a plain run), the generator's state its last search started from (with
    // N it makes the same search again), and every candidate with the chosen and runner-up
    // (indexes into Tried, -1 when there is none).
    int Candidates = 0;
    uint32_t FirstSeed = 0;
    std::vector<TCandidate> Tried;
    int Chosen = -1;
    int RunnerUp = -1;
    // Candidates of the last search that left players unplaced.
    int Unplaced = 0;
    // Every answer given to the unplaced-players question, in order; a search's own question
    // (asked of the Answerer) is marked by AskedAfterSearch.
    std::vector<TUnplacedAnswer> Answers;
    bool AskedAfterSearch = false;

    bool Written() const { return Road.Written(); }
    const TCandidate* ChosenCandidate() const { return At(Chosen); }
    const TCandidate* RunnerUpCandidate() const { return At(RunnerUp); }

private:
    const TCandidate* At(int i) const {
        return i >= 0 && std::size_t(i) < Tried.size() ? &Tried[std::size_t(i)] : nullptr;
    }
};

// Makes the map. The record is never changed (every road resolves its own copy); its
// MapFileName is the caller's to set before. The generator advances as the roads draw from it,
// also when a road throws; a cancelled run puts it back where it was and returns nothing.
// Throws TRecordError for a refused record, std::invalid_argument for a count of candidates
// outside 1..kMaxCandidates, and whatever the request's callbacks and Answerer throw.
std::optional<TMadeMap> MakeMap(const TMapSettings& record, TRandom& random,
                                const TMakeRequest& request);

// A candidate's figures as a line tells them: its score, or "2 of 4 placed; no map".
std::string CandidateFigures(const TCandidate& candidate);

// The user's words for a stage caption of the road ("REGM" is "Regions"); empty for the blank
// caption a road ends with.
std::string StageWords(const std::string& caption);

}  // namespace terrivox
