#include "ui/SeedText.h"

namespace terrivox::ui {

std::optional<uint32_t> ParseSeed(const std::string& text) {
    std::size_t begin = text.find_first_not_of(' ');
    std::size_t end = text.find_last_not_of(' ');
    if (begin == std::string::npos) return std::nullopt;
    uint64_t value = 0;
    for (std::size_t i = begin; i <= end; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + uint64_t(text[i] - '0');
        if (value > 4294967295u) return std::nullopt;
    }
    return uint32_t(value);
}

std::string SeedRefusal(const std::string& text) {
    return "'" + text + "' is not a seed: type a whole number from 0 to 4294967295.";
}

}  // namespace terrivox::ui
