// The strict whole-number reading of number boxes: leading blanks, then an optional sign and
// decimal digits, or '$' and hexadecimal digits, nothing after them, and a value that fits a
// signed 32-bit integer. Empty text fails.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace terrivox::ui {

std::optional<int32_t> StrictInteger(const std::string& text);

// A number box whose text is no whole number: "'%s' is not a valid integer value".
class TNotAnInteger : public std::runtime_error {
public:
    explicit TNotAnInteger(const std::string& text)
        : std::runtime_error("'" + text + "' is not a valid integer value") {}
};

// StrictInteger, or TNotAnInteger with the text.
int32_t ReadStrictInteger(const std::string& text);

}  // namespace terrivox::ui
