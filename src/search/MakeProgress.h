// How a run's progress is told to a front end: the road's stage captions in the user's words,
// and in a search the candidates done plus the running one's share, never falling back (a road
// goes back to 0 as it ends, and a retried terrain starts over).
#pragma once

#include <functional>
#include <string>

#include "search/MakeMap.h"

namespace terrivox {

class TMakeProgressTeller {
public:
    TMakeProgressTeller(std::function<void(const TMakeProgress&)> tell, int candidates)
        : tell_(std::move(tell)), candidates_(candidates) {}

    // A search: before its first candidate, and before each candidate.
    void SearchStarting();
    void CandidateStarting(int number);
    void CandidateDone();
    // The road's own calls.
    void RoadProgress(int value);
    void RoadCaption(const std::string& caption);

private:
    void Tell();
    void Share(int value);

    std::function<void(const TMakeProgress&)> tell_;
    int candidates_;
    TMakeProgress shown_;
};

}  // namespace terrivox
