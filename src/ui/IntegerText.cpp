/*
 * Reads number boxes through the shared Signed syntax and explains refusals by running the same
 * read again, so message and verdict cannot disagree.
 */
#include "ui/IntegerText.h"

#include "settings/WholeNumber.h"

namespace terrivox::ui {

std::optional<int32_t> StrictInteger(const std::string& text) {
    // The range is checked on 64 bits before narrowing: "$FFFFFFFF" is 4294967295 and is refused,
    // not turned into -1.
    std::optional<int64_t> value = ParseWholeNumber(text, INT32_MIN, INT32_MAX);
    if (!value) return std::nullopt;
    return int32_t(*value);
}

std::optional<int64_t> NumberBoxValue(const std::string& text, TNumberRange range) {
    return ParseWholeNumber(text, range.Low, range.High);
}

std::string NumberBoxRefusal(const std::string& box, const std::string& text, TNumberRange range) {
    const TWholeNumber n = ReadWholeNumber(text, range.Low, range.High);
    if (n.Ok()) return {};
    const std::string give =
        ", give " + std::to_string(range.Low) + " to " + std::to_string(range.High);
    // Only blanks counts as an empty box, so this comes before the status is looked at; "  70000"
    // is quoted as "70000".
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return box + ": the box is empty" + give;
    if (n.Status == TWholeNumber::TStatus::OutOfRange)
        return box + ": " + text.substr(start) + " is not allowed" + give;
    return box + ": \"" + text + "\" is not a whole number" + give;
}

}  // namespace terrivox::ui
