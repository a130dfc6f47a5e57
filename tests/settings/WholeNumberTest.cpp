// The one reading of typed whole numbers: each syntax's accepted forms, its refusals, and the
// range, told apart from text that is no number at all.
#include <gtest/gtest.h>

#include "settings/WholeNumber.h"

namespace terrivox {
namespace {

using S = TNumberSyntax;
using St = TWholeNumber::TStatus;

TEST(WholeNumber, EachSyntaxReadsItsOwnForms) {
    struct TCase {
        const char* text;
        S syntax;
        int64_t lo, hi;
        St status;
        int64_t value;
    };
    const TCase cases[] = {
        // Seeds and candidate counts: digits with blanks around them, nothing signed or hex.
        {" 42 ", S::Digits, 0, UINT32_MAX, St::Number, 42},
        {"4294967295", S::Digits, 0, UINT32_MAX, St::Number, 4294967295},
        {"4294967296", S::Digits, 0, UINT32_MAX, St::OutOfRange, 0},
        {"0", S::Digits, 1, 10000, St::OutOfRange, 0},
        {"+5", S::Digits, 0, 9, St::NotANumber, 0},
        {"$10", S::Digits, 0, 99, St::NotANumber, 0},
        {"4 2", S::Digits, 0, 99, St::NotANumber, 0},
        {"   ", S::Digits, 0, 99, St::NotANumber, 0},
        // Number boxes: leading blanks only, a sign or '$' and hex.
        {"  -7", S::Signed, INT32_MIN, INT32_MAX, St::Number, -7},
        {"$ff", S::Signed, 0, 255, St::Number, 255},
        {"$100", S::Signed, 0, 255, St::OutOfRange, 0},
        {"42 ", S::Signed, 0, 99, St::NotANumber, 0},
        {"$-1", S::Signed, -9, 9, St::NotANumber, 0},
        {"-", S::Signed, -9, 9, St::NotANumber, 0},
        {"0x10", S::Signed, 0, 99, St::NotANumber, 0},
        // Command-line values: no blanks, no hex.
        {"-3", S::Decimal, -5, 5, St::Number, -3},
        {" 3", S::Decimal, -5, 5, St::NotANumber, 0},
        {"$3", S::Decimal, -5, 5, St::NotANumber, 0},
        {"+-3", S::Decimal, -5, 5, St::NotANumber, 0},
    };
    for (const TCase& c : cases) {
        const TWholeNumber n = ReadWholeNumber(c.text, c.lo, c.hi, c.syntax);
        EXPECT_EQ(n.Status, c.status) << '"' << c.text << '"';
        if (c.status == St::Number) {
            EXPECT_EQ(n.Value, c.value) << c.text;
        }
        EXPECT_EQ(ParseWholeNumber(c.text, c.lo, c.hi, c.syntax).has_value(),
                  c.status == St::Number)
            << c.text;
    }
}

TEST(WholeNumber, DigitsPastAnyIntegerAreOutOfRangeOnTheirSideNeverWrapped) {
    const TWholeNumber above = ReadWholeNumber("99999999999999999999999", 0, 10, S::Signed);
    EXPECT_EQ(above.Status, St::OutOfRange);
    EXPECT_FALSE(above.Below);
    const TWholeNumber below = ReadWholeNumber("-99999999999999999999999", 0, 10, S::Decimal);
    EXPECT_EQ(below.Status, St::OutOfRange);
    EXPECT_TRUE(below.Below);
    // 2^64 + 5 would wrap to 5 in a 64-bit accumulator.
    EXPECT_EQ(ReadWholeNumber("18446744073709551621", 0, 10, S::Digits).Status, St::OutOfRange);
    EXPECT_TRUE(ReadWholeNumber("-1", 0, 10, S::Signed).Below);
    // The ends of the 64-bit range themselves are numbers.
    EXPECT_EQ(ParseWholeNumber("-9223372036854775808", INT64_MIN, INT64_MAX, S::Decimal),
              INT64_MIN);
    EXPECT_EQ(ParseWholeNumber("9223372036854775807", INT64_MIN, INT64_MAX, S::Decimal),
              INT64_MAX);
    EXPECT_EQ(ReadWholeNumber("9223372036854775808", INT64_MIN, INT64_MAX, S::Decimal).Status,
              St::OutOfRange);
}

}  // namespace
}  // namespace terrivox
