/*
 * Turns typed text into a 64-bit whole number and a verdict: a number, not a number, or out of
 * range. ReadWholeNumber skips what the syntax allows around the digits, gathers an unsigned
 * magnitude, then applies the sign and the range. ParseWholeNumber reduces that to a value or
 * nothing.
 */
#include "settings/WholeNumber.h"

namespace terrivox {

namespace {

int DigitValue(char c, int base) {
    // 99 is above both bases in use, so a stray character fails the same test as 'a' does in base
    // 10.
    int d = c >= '0' && c <= '9'   ? c - '0'
            : c >= 'a' && c <= 'f' ? c - 'a' + 10
            : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                   : 99;
    return d < base ? d : -1;
}

// Past this magnitude no int64 lies; accumulating stops there, so nothing wraps.
constexpr uint64_t kHuge = uint64_t(1) << 63;

}  // namespace

TWholeNumber ReadWholeNumber(std::string_view text, int64_t lo, int64_t hi, TNumberSyntax syntax) {
    TWholeNumber out;
    std::size_t i = 0, end = text.size();
    if (syntax != TNumberSyntax::Decimal)
        while (i < end && text[i] == ' ') ++i;
    if (syntax == TNumberSyntax::Digits)
        while (end > i && text[end - 1] == ' ') --end;
    int base = 10;
    bool negative = false;
    if (syntax == TNumberSyntax::Signed && i < end && text[i] == '$') {
        base = 16;
        ++i;
    } else if (syntax != TNumberSyntax::Digits && i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i++] == '-';
    }
    // Empty text ends here as NotANumber, and so does a lone '-' or '$'.
    if (i == end) return out;
    uint64_t magnitude = 0;
    for (; i < end; ++i) {
        const int d = DigitValue(text[i], base);
        if (d < 0) return out;
        // Tested before multiplying: for base 10 and digit 8 the limit is 922337203685477580,
        // which passes and gives exactly 2^63. Once over, magnitude stays over, yet the loop goes
        // on, so a later bad character still makes the text NotANumber.
        if (magnitude > (kHuge - uint64_t(d)) / uint64_t(base))
            magnitude = kHuge + 1;
        else
            magnitude = magnitude * uint64_t(base) + uint64_t(d);
    }
    // -2^63 is the one number whose magnitude is kHuge.
    const bool huge = magnitude > kHuge || (magnitude == kHuge && !negative);
    const int64_t value = huge         ? 0
                          : negative ? int64_t(0 - magnitude)
                                     : int64_t(magnitude);
    if (huge || value < lo || value > hi) {
        out.Status = TWholeNumber::TStatus::OutOfRange;
        // A huge number has only 0 as its value here, so the sign tells the side.
        out.Below = huge ? negative : value < lo;
        return out;
    }
    out.Status = TWholeNumber::TStatus::Number;
    out.Value = value;
    return out;
}

std::optional<int64_t> ParseWholeNumber(std::string_view text, int64_t lo, int64_t hi,
                                        TNumberSyntax syntax) {
    const TWholeNumber n = ReadWholeNumber(text, lo, hi, syntax);
    if (!n.Ok()) return std::nullopt;
    return n.Value;
}

}  // namespace terrivox
