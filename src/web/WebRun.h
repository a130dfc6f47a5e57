// The page's Generate: the core's map-making road for one press, plain or the fairest of N.
// The one file of the binding that starts a run, so the road can be swapped in one place.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "generation/RunObserver.h"
#include "mapfile/MapModel.h"
#include "report/Balance.h"
#include "settings/MapSettings.h"

namespace terrivox::web {

struct TWebRunRequest {
    TMapSettings Record{};
    uint32_t Seed = 0;
    TRunOptions Options;
    TUnplacedAnswer Answer = TUnplacedAnswer::Abort;
    int MaxAttempts = 50;
    int FairestOf = 1;  // 1: a plain run
    // Told each stage (caption, 0..100) and, with candidates, each candidate (number, of).
    std::function<void(const std::string& caption, int value)> Stage;
    std::function<void(int number, int candidates)> Candidate;
};

struct TWebRunResult {
    bool Written = false;
    std::string Error;     // a refused record; empty otherwise
    std::string Unplaced;  // why no map was written, when players were left unplaced
    std::vector<uint8_t> Bytes;
    TMapModel Map;
    TBalanceReport Report;
    uint32_t Seed = 0;      // the seed that remakes this map alone
    uint32_t NextSeed = 0;  // the generator's state after the press: the next press starts here
    int PlayersPresent = 0;
    int PlayersPlaced = 0;
    int Attempts = 0;
    // With candidates: the chosen one's number and its runner-up's (0 for none), their scores.
    int Candidates = 0;
    int Chosen = 0;
    int RunnerUp = 0;
    std::string ChosenScore;
    std::string RunnerUpScore;
};

// Never throws: a refused record comes back in Error.
TWebRunResult RunWebGenerate(const TWebRunRequest& request);

}  // namespace terrivox::web
