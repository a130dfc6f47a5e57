// Checks for the options of the commands, with errors in plain words that name the option, the
// value given and what it takes: "--count: 0 is not allowed, give 1 or more".
#pragma once

#include <CLI/CLI.hpp>
#include <limits>
#include <string>
#include <vector>

namespace terrivox::cli {

// A whole number from low to high.
CLI::Validator WholeNumberIn(long long low, long long high);
// A whole number from low up, "low or more"; what an int cannot hold is too large.
CLI::Validator WholeNumberFrom(long long low);

// One of the words given, as written.
CLI::Validator OneOfWords(const std::vector<std::string>& words);

}  // namespace terrivox::cli
