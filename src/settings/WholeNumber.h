// Whole numbers typed by a user, read one way everywhere: the seed and the number of candidates
// of the desktop's menu, the settings pages' number boxes and the command line's field values.
// Each place keeps its own message; this says only what the text holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace terrivox {

enum class TNumberSyntax {
    // Blanks, decimal digits, blanks (a seed, a number of candidates).
    Digits,
    // Leading blanks, then an optional sign and decimal digits, or '$' and hexadecimal digits,
    // nothing after them (the settings pages' number boxes).
    Signed,
    // An optional sign and decimal digits, nothing else (a field value on the command line).
    Decimal,
};

struct TWholeNumber {
    enum class TStatus { Number, NotANumber, OutOfRange };
    TStatus Status = TStatus::NotANumber;
    // The number when Status is Number.
    int64_t Value = 0;
    // With OutOfRange: whether the number lay below the range (else above it).
    bool Below = false;
    bool Ok() const { return Status == TStatus::Number; }
};

// What `text` holds in `syntax`, and whether it lies in lo..hi. Digits past any 64-bit number
// are out of range, never wrapped.
TWholeNumber ReadWholeNumber(std::string_view text, int64_t lo, int64_t hi,
                             TNumberSyntax syntax = TNumberSyntax::Signed);

// The number when the text has the syntax and the value lies in lo..hi; nothing otherwise.
std::optional<int64_t> ParseWholeNumber(std::string_view text, int64_t lo, int64_t hi,
                                        TNumberSyntax syntax = TNumberSyntax::Signed);

}  // namespace terrivox
