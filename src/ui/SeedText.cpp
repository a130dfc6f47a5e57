/*
 * Turns typed text into a 32-bit seed and words the refusal; the range given to the parser ends at
 * UINT32_MAX, so the narrowing loses nothing.
 */
#include "ui/SeedText.h"

#include "settings/WholeNumber.h"

namespace terrivox::ui {

std::optional<uint32_t> ParseSeed(const std::string& text) {
    std::optional<int64_t> value = ParseWholeNumber(text, 0, UINT32_MAX, TNumberSyntax::Digits);
    if (!value) return std::nullopt;
    return uint32_t(*value);
}

std::string SeedRefusal(const std::string& text) {
    return "'" + text + "' is not a seed: type a whole number from 0 to 4294967295.";
}

}  // namespace terrivox::ui
