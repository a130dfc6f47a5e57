// The page's Generate: the core's map-making service (MakeMap) for one press, plain or the
// fairest of N, asked as the command line asks it. The one file of the binding that makes maps.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "generation/RunObserver.h"
#include "mapfile/MapModel.h"
#include "report/Balance.h"
#include "search/MakeMap.h"
#include "settings/MapSettings.h"

namespace terrivox::web {

struct TWebRunRequest {
    TMapSettings Record{};
    uint32_t Seed = 0;
    TRunOptions Options;
    TUnplacedAnswer Answer = TUnplacedAnswer::Abort;
    int MaxAttempts = kDefaultMaxAttempts;
    int FairestOf = 1;  // 1: a plain run
    // Told as the run goes: the stage in the user's words, the share done, the candidate.
    std::function<void(const TMakeProgress&)> Progress;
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
