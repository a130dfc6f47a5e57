// The `terrivox generate` command line that makes a map again, written one way for every front
// end, with the program's one shell quoter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "generation/RunObserver.h"
#include "search/MakeMap.h"

namespace terrivox {

// The words of the command; each is left out when it says what the command does anyway.
struct TRemakeCommand {
    std::string Config;  // --config; left out when empty (Default.vxp beside the program)
    uint32_t Seed = 0;
    int FairestOf = 0;  // --fairest-of when above 1
    std::string Output;
    TUnplacedAnswer OnUnplaced = TUnplacedAnswer::Abort;
    int MaxAttempts = kDefaultMaxAttempts;
    // --warnings / --no-warnings, --compensate / --no-compensate; nothing: the record's switch.
    std::optional<bool> Warnings;
    std::optional<bool> Compensate;
    // --symmetry when not None.
    TSymmetry Symmetry = TSymmetry::None;
};

std::string CommandLine(const TRemakeCommand& command);

// The command that remakes a run made with `request` from `record` (the settings as the user
// had them, whose switches the command line takes unless told): a search from its first seed
// with its N, a plain run from its seed. Exact is false when the answers given to the
// unplaced-players question cannot be given on the command line (Retry, then Ignore).
struct TRemake {
    TRemakeCommand Command;
    bool Exact = true;
};
TRemake RemakeOf(const TMadeMap& made, const TMakeRequest& request, const TMapSettings& record);

// `word` as one shell word: as it stands when it holds nothing the shell reads, else quoted.
std::string ShellWord(const std::string& word);

}  // namespace terrivox
