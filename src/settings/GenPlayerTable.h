// The generation player table: each player's resolved values for one run, filled at the end of
// resolution and read by placement.
#pragma once

#include <cstdint>

#include "settings/MapSettings.h"

namespace terrivox {

struct TGenPlayerTable {
    OneBased<uint8_t, kPlayers> GenDiff{};
    OneBased<uint8_t, kPlayers> GenController{};
    OneBased<uint8_t, kPlayers> GenRace{};
    OneBased<uint8_t, kPlayers> GenAI{};
};

}  // namespace terrivox
