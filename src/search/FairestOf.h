// The fairest of N: the Generate Map road run N times in one random sequence, exactly as N
// presses of the button would run it, keeping only the map the balance report scores fairest.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "pipeline/GenerateMapRoad.h"
#include "report/Balance.h"

namespace terrivox {

constexpr int kMaxCandidates = 10000;

struct TCandidate {
    int Number = 0;  // 1..N in the order made
    // Its seed, players placed and attempts (its bytes and map are not kept); not Written()
    // when the run made no map (players left unplaced, and Abort or warnings off).
    TRoadResult Road;
    // The report on its map, when it made one.
    TBalanceReport Report;
};

struct TFairestResult {
    std::vector<TCandidate> Candidates;
    // Indexes into Candidates: the fairest and the next fairest; -1 when there is none.
    int Chosen = -1;
    int RunnerUp = -1;
    // The chosen map's file bytes and the map they hold; empty when no candidate made a map.
    std::vector<uint8_t> Bytes;
    TMapModel Map;
    bool Written() const { return Chosen >= 0; }
    const TCandidate& ChosenCandidate() const { return Candidates.at(std::size_t(Chosen)); }
};

// The fairest and the next fairest of the candidates offered so far, by their indexes
// (FairerThan; of equal scores the earlier offered ranks first).
class TFairestTally {
public:
    int Chosen = -1;
    int RunnerUp = -1;
    // Offers candidate `index`, offered in the order made; true when it is now the fairest.
    bool Offer(int index, const TBalanceScore& score);

private:
    TBalanceScore chosen_, runnerUp_;
};

struct TFairestOptions {
    // Told the number of each candidate (1..N) before its road starts.
    std::function<void(int number, int candidates)> CandidateStarting;
    // Told each candidate as soon as it is judged.
    std::function<void(const TCandidate&, int candidates)> CandidateDone;
};

// Makes `candidates` maps from `record` and keeps the fairest (FairerThan; ties go to the
// earlier); saving it is the front end's step, as after GenerateMapRoad. Throws
// std::invalid_argument for a count outside 1..kMaxCandidates, and whatever a candidate's road
// throws (a refused record ends the search at its first candidate).
TFairestResult FairestOfRoad(const TMapSettings& record, TRandom& random,
                             const TRunOptions& options, TRunObserver& observer,
                             TUnplacedAnswerer& answerer, int candidates,
                             const TFairestOptions& search = {});

}  // namespace terrivox
