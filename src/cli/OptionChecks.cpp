/*
 * Builds the option checks that the commands attach to their arguments. Both number checks go
 * through one helper, which differs only in the range text it is given. A check returns an empty
 * string for a good value and the error text otherwise, as CLI11 expects.
 */
#include "cli/OptionChecks.h"

#include <vector>

#include "settings/WholeNumber.h"

namespace terrivox::cli {

namespace {

CLI::Validator WholeNumber(long long low, long long high, const std::string& accepted) {
    const std::string whole = std::to_string(low) + " to " + std::to_string(high);
    return CLI::Validator(
        [low, high, accepted, whole](std::string& value) -> std::string {
            const TWholeNumber n = ReadWholeNumber(value, low, high, TNumberSyntax::Decimal);
            if (n.Ok()) return {};
            if (n.Status == TWholeNumber::TStatus::NotANumber)
                return "\"" + value + "\" is not a whole number, give " + accepted;
            // Only an open-ended range gets here: 3000000000 for "1 or more" is told "give 1 to
            // 2147483647", since "1 or more" would seem to allow it.
            if (!n.Below && accepted != whole) return value + " is too large, give " + whole;
            return value + " is not allowed, give " + accepted;
        },
        accepted);
}

}  // namespace

CLI::Validator WholeNumberIn(long long low, long long high) {
    return WholeNumber(low, high, std::to_string(low) + " to " + std::to_string(high));
}

CLI::Validator WholeNumberFrom(long long low) {
    return WholeNumber(low, std::numeric_limits<int>::max(), std::to_string(low) + " or more");
}

CLI::Validator OneOfWords(const std::vector<std::string>& words) {
    const std::vector<std::string>& list = words;
    std::string accepted;
    // Three words give "abort, retry or ignore"; a single one stands alone.
    for (std::size_t i = 0; i < list.size(); ++i)
        accepted += (i == 0 ? "" : i + 1 == list.size() ? " or " : ", ") + list[i];
    // The lambda copies the list, so the caller's vector may go before parsing starts.
    return CLI::Validator(
        [list, accepted](std::string& value) -> std::string {
            for (const std::string& w : list)
                if (value == w) return {};
            return "\"" + value + "\" is not allowed, give " + accepted;
        },
        accepted);
}

}  // namespace terrivox::cli
