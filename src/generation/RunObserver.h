// What a generation run needs from whoever starts it, in three small pieces: an observer told
// the progress and the caption of each stage, an answerer asked what to do when players are
// left unplaced, and the two Preferences switches as plain options. The desktop window, the
// command line and the tests each supply their own; the run never reads preferences itself.
#pragma once

#include <string>

#include "mapfile/Symmetry.h"

namespace terrivox {

class TRunObserver {
public:
    virtual ~TRunObserver() = default;
    // Progress bar value, 0..100.
    virtual void SetProgress(int value) = 0;
    // Status line caption.
    virtual void SetCaption(const std::string& caption) = 0;
};

// For runs nobody watches (fuzzing, benchmarks, candidates of a search).
class TSilentObserver final : public TRunObserver {
public:
    void SetProgress(int) override {}
    void SetCaption(const std::string&) override {}
};

enum class TUnplacedAnswer { Abort, Retry, Ignore };

class TUnplacedAnswerer {
public:
    virtual ~TUnplacedAnswerer() = default;
    // "Unable to Place all Players, make map anyway?" with Abort, Retry and Ignore.
    virtual TUnplacedAnswer AskUnplacedPlayers(const std::string& text) = 0;
};

// Gives the same answer every time.
class TFixedAnswer final : public TUnplacedAnswerer {
public:
    explicit TFixedAnswer(TUnplacedAnswer answer) : answer_(answer) {}
    TUnplacedAnswer AskUnplacedPlayers(const std::string&) override { return answer_; }

private:
    TUnplacedAnswer answer_;
};

// The Preferences switches "Show Warnings" and "Compensate for Unplaced Units", and the layout
// the map is made in (None: the map as it has always been made).
struct TRunOptions {
    bool ShowWarnings = false;
    bool Compensate = false;
    TSymmetry Symmetry = TSymmetry::None;
};

}  // namespace terrivox
