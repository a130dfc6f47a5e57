#include "settings/TextFormat.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <system_error>

namespace terrivox {

std::string HexDigits(unsigned value, int digits) {
    char text[2 * sizeof value];  // every hexadecimal digit of an unsigned
    const auto end = std::to_chars(text, text + sizeof text, value, 16).ptr;
    std::string s(text, end);
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    if (digits > 0 && s.size() < std::size_t(digits))
        s.insert(0, std::size_t(digits) - s.size(), '0');
    return s;
}

std::string FixedDecimals(double value, int decimals) {
#ifdef __EMSCRIPTEN__
    // Its C++ library has no fixed-precision to_chars for doubles; its printf is exact too and
    // always in the C locale there.
    char text[400];
    const int n = std::snprintf(text, sizeof text, "%.*f", decimals < 0 ? 0 : decimals, value);
    return n > 0 && std::size_t(n) < sizeof text ? std::string(text, std::size_t(n)) : "";
#else
    // Room for any double in fixed notation: 309 digits before the point, and the decimals.
    std::string s(320 + std::size_t(decimals < 0 ? 0 : decimals), '\0');
    const auto result = std::to_chars(s.data(), s.data() + s.size(), value,
                                      std::chars_format::fixed, decimals < 0 ? 0 : decimals);
    s.resize(result.ec == std::errc() ? std::size_t(result.ptr - s.data()) : 0);
    return s;
#endif
}

std::string PadRight(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string PadLeft(std::string text, std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

}  // namespace terrivox
