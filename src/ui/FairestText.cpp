/*
 * Reads the candidate count with the Digits syntax, so " 12 " gives 12 while "+12", "0" and empty
 * text give nothing, and words the refusal with the same limit.
 */
#include "ui/FairestText.h"

#include "search/FairestOf.h"
#include "settings/WholeNumber.h"

namespace terrivox::ui {

std::optional<int> ParseCandidateCount(const std::string& text) {
    std::optional<int64_t> value =
        ParseWholeNumber(text, 1, kMaxCandidates, TNumberSyntax::Digits);
    if (!value) return std::nullopt;
    return int(*value);
}

std::string CandidateCountRefusal(const std::string& text) {
    return "'" + text + "' is not a number of candidates: type a whole number from 1 to " +
           std::to_string(kMaxCandidates) + ".";
}

}  // namespace terrivox::ui
