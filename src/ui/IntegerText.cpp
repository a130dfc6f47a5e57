#include "ui/IntegerText.h"

namespace terrivox::ui {

std::optional<int32_t> StrictInteger(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i == text.size()) return std::nullopt;
    int64_t value = 0;
    if (text[i] == '$') {
        ++i;
        if (i == text.size()) return std::nullopt;
        for (; i < text.size(); ++i) {
            char c = text[i];
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
            if (value > INT32_MAX) return std::nullopt;
        }
        return int32_t(value);
    }
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > int64_t(INT32_MAX) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT32_MAX) return std::nullopt;
    return int32_t(value);
}

int32_t ReadStrictInteger(const std::string& text) {
    std::optional<int32_t> value = StrictInteger(text);
    if (!value) throw TNotAnInteger(text);
    return *value;
}

}  // namespace terrivox::ui
