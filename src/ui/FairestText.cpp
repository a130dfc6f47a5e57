#include "ui/FairestText.h"

#include "search/FairestOf.h"

namespace terrivox::ui {

std::optional<int> ParseCandidateCount(const std::string& text) {
    std::size_t begin = text.find_first_not_of(' ');
    std::size_t end = text.find_last_not_of(' ');
    if (begin == std::string::npos) return std::nullopt;
    long value = 0;
    for (std::size_t i = begin; i <= end; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > kMaxCandidates) return std::nullopt;
    }
    if (value < 1) return std::nullopt;
    return int(value);
}

std::string CandidateCountRefusal(const std::string& text) {
    return "'" + text + "' is not a number of candidates: type a whole number from 1 to " +
           std::to_string(kMaxCandidates) + ".";
}

}  // namespace terrivox::ui
