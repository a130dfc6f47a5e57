// A number of candidates typed by the user for "Fairest of...": decimal digits only (blanks
// around them allowed), 1 to the search's limit.
#pragma once

#include <optional>
#include <string>

namespace terrivox::ui {

std::optional<int> ParseCandidateCount(const std::string& text);
// The message for a refused number.
std::string CandidateCountRefusal(const std::string& text);

}  // namespace terrivox::ui
