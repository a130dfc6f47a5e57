// Each candidate goes the whole road in memory and is judged on the map its bytes hold; only
// the fairest so far keeps its bytes, so a search of thousands holds two maps at most.
#include "search/FairestOf.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace terrivox {

// Keeps the best two in one pass. If 0 comes first, 1 is less fair and 2 is fairer than both, 1 is
// runner-up until 2 takes first place, which moves 0 down and drops 1.
bool TFairestTally::Offer(int index, const TBalanceScore& score) {
    if (Chosen < 0 || FairerThan(score, chosen_)) {
        RunnerUp = Chosen;
        runnerUp_ = chosen_;
        Chosen = index;
        chosen_ = score;
        return true;
    }
    // A candidate that misses first place may still beat the second. The index is tested first
    // because runnerUp_ holds no real score while RunnerUp is -1.
    if (RunnerUp < 0 || FairerThan(score, runnerUp_)) {
        RunnerUp = index;
        runnerUp_ = score;
    }
    return false;
}

TFairestResult FairestOfRoad(const TMapSettings& record, TRandom& random,
                             const TRunOptions& options, TRunObserver& observer,
                             TUnplacedAnswerer& answerer, int candidates,
                             const TFairestOptions& search) {
    // Checked before any road runs, so a refused count leaves the random sequence where it was.
    if (candidates < 1 || candidates > kMaxCandidates)
        throw std::invalid_argument("the number of candidates must be 1 to " +
                                    std::to_string(kMaxCandidates));
    TFairestResult result;
    result.Candidates.reserve(std::size_t(candidates));
    TFairestTally tally;
    for (int n = 1; n <= candidates; ++n) {
        if (search.CandidateStarting) search.CandidateStarting(n, candidates);
        TCandidate c;
        c.Number = n;
        c.Road = GenerateMapRoad(record, random, options, observer, answerer);
        // Taken out before the candidate is stored, so a losing map is freed at the end of its
        // turn.
        std::vector<uint8_t> bytes = std::move(c.Road.Bytes);
        TMapModel map = std::move(c.Road.Map);
        c.Road.Bytes.clear();
        c.Road.Map = {};
        if (c.Road.Written()) {
            c.Report = BalanceReport(map, c.Road.PlayersPresent);
            if (tally.Offer(n - 1, c.Report.Score)) {
                result.Bytes = std::move(bytes);
                result.Map = std::move(map);
            }
        }
        // Candidates without a map are stored too, which keeps index n - 1 pointing at candidate
        // n.
        result.Candidates.push_back(std::move(c));
        if (search.CandidateDone) search.CandidateDone(result.Candidates.back(), candidates);
    }
    result.Chosen = tally.Chosen;
    result.RunnerUp = tally.RunnerUp;
    return result;
}

}  // namespace terrivox
