// The tests' side of a generation run: an observer that records what the run shows, an answerer
// that answers the unplaced-players question from a script, and the two switches (both off
// unless a test turns them on).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "generation/RunObserver.h"
#include "pipeline/GenerateMapRoad.h"

namespace terrivox::testkit {

class TScriptedDriver : public TRunObserver, public TUnplacedAnswerer {
public:
    // Progress values and captions in the order they were shown ("P40", "C:Forest").
    std::vector<std::string> Shown;
    std::vector<int> Progress;
    std::vector<std::string> Captions;
    std::vector<std::string> Questions;
    // Answers to the unplaced-players question, in turn; Abort once they run out.
    std::deque<TUnplacedAnswer> Answers;
    TRunOptions Options;

    void SetProgress(int value) override {
        Progress.push_back(value);
        Shown.push_back("P" + std::to_string(value));
    }
    void SetCaption(const std::string& caption) override {
        Captions.push_back(caption);
        Shown.push_back("C:" + caption);
    }
    TUnplacedAnswer AskUnplacedPlayers(const std::string& text) override {
        Questions.push_back(text);
        if (Answers.empty()) return TUnplacedAnswer::Abort;
        const TUnplacedAnswer a = Answers.front();
        Answers.pop_front();
        return a;
    }

    bool ShowedProgress(int value) const {
        for (int p : Progress)
            if (p == value) return true;
        return false;
    }

    // The Generate Map road with this driver on both sides.
    TRoadResult Road(const TMapSettings& record, TRandom& random,
                     const TStageObserver& stages = {}) {
        return GenerateMapRoad(record, random, Options, *this, *this, stages);
    }
};

}  // namespace terrivox::testkit
