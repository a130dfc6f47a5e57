/*
 * Keeps one progress record, updates it from a run's events and hands it to the callback. In a
 * search each candidate owns an equal slice of 0..100, so SearchStarting must come first, then
 * CandidateStarting before that candidate's road calls, since Share works from the current
 * candidate number. A plain run passes the road's value through, clamped.
 */
#include "search/MakeProgress.h"

#include <algorithm>
#include <utility>

namespace terrivox {

namespace {

// Captions that name a stage by its grid's name, or say more than a status line holds.
struct TStageWord {
    const char* Caption;
    const char* Words;
};
constexpr TStageWord kStageWords[] = {
    {"Create Island Mass", "Island Mass"},
    {"REGM", "Regions"},
    {"Gold / Units", "Gold and Units"},
    {"SQM", "Start Locations"},
    {"Save File", "Saving"},
};

}  // namespace

std::string StageWords(const std::string& caption) {
    if (caption.find_first_not_of(' ') == std::string::npos) return {};
    for (const TStageWord& w : kStageWords)
        if (caption == w.Caption) return w.Words;
    return caption;
}

void TMakeProgressTeller::Tell() {
    if (tell_) tell_(shown_);
}

void TMakeProgressTeller::SearchStarting() {
    shown_ = {};
    shown_.Candidates = candidates_;
    // -1 is never told: CandidateStarting raises it to at least 0 before the first Tell.
    shown_.Percent = -1;
}

void TMakeProgressTeller::CandidateStarting(int number) {
    shown_.Candidate = number;
    shown_.Percent = std::max(shown_.Percent, (number - 1) * 100 / candidates_);
    Tell();
}

void TMakeProgressTeller::CandidateDone() { Share(100); }

void TMakeProgressTeller::Share(int value) {
    // The third of 4 candidates at 50 gives (200 + 50) / 4 = 62; a lower or equal result is
    // dropped by the next check.
    const int percent = ((shown_.Candidate - 1) * 100 + std::clamp(value, 0, 100)) / candidates_;
    if (percent <= shown_.Percent) return;
    shown_.Percent = percent;
    Tell();
}

void TMakeProgressTeller::RoadProgress(int value) {
    if (candidates_ > 0) {
        Share(value);
        return;
    }
    shown_.Percent = std::clamp(value, 0, 100);
    Tell();
}

void TMakeProgressTeller::RoadCaption(const std::string& caption) {
    std::string words = StageWords(caption);
    if (words.empty() || words == shown_.Stage) return;
    shown_.Stage = std::move(words);
    // A search tells its candidates, not each candidate's stages.
    if (candidates_ == 0) Tell();
}

}  // namespace terrivox
