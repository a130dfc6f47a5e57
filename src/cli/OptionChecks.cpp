#include "cli/OptionChecks.h"

#include <charconv>
#include <vector>

namespace terrivox::cli {

namespace {

CLI::Validator WholeNumber(long long low, long long high, const std::string& accepted) {
    const std::string whole = std::to_string(low) + " to " + std::to_string(high);
    return CLI::Validator(
        [low, high, accepted, whole](std::string& value) -> std::string {
            long long n = 0;
            const char* end = value.data() + value.size();
            auto [stop, ec] = std::from_chars(value.data(), end, n);
            if (value.empty() || stop != end || ec == std::errc::invalid_argument)
                return "\"" + value + "\" is not a whole number, give " + accepted;
            if (ec == std::errc::result_out_of_range)
                n = value.front() == '-' ? std::numeric_limits<long long>::min()
                                         : std::numeric_limits<long long>::max();
            if (n >= low && n <= high) return {};
            if (n > low && accepted != whole) return value + " is too large, give " + whole;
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
    for (std::size_t i = 0; i < list.size(); ++i)
        accepted += (i == 0 ? "" : i + 1 == list.size() ? " or " : ", ") + list[i];
    return CLI::Validator(
        [list, accepted](std::string& value) -> std::string {
            for (const std::string& w : list)
                if (value == w) return {};
            return "\"" + value + "\" is not allowed, give " + accepted;
        },
        accepted);
}

}  // namespace terrivox::cli
