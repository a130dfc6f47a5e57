// A run driver for tests that look at grids, not at what a run shows: it records nothing,
// answers Abort, and has both switches off.
#pragma once

#include <string>

#include "generation/RunDriver.h"

namespace terrivox::testkit {

class TSilentDriver : public TRunDriver {
public:
    void SetProgress(int) override {}
    void SetCaption(const std::string&) override {}
    TUnplacedAnswer AskUnplacedPlayers(const std::string&) override { return TUnplacedAnswer::Abort; }
    void ShowInformation(const std::string&) override {}
    bool ShowWarnings() const override { return false; }
    bool Compensate() const override { return false; }
};

}  // namespace terrivox::testkit
