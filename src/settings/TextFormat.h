// Numbers and columns as the program prints them, without fixed-size buffers.
#pragma once

#include <string>

namespace terrivox {

// `value` in upper-case hexadecimal, at least `digits` digits: HexDigits(0x11, 4) is "0011".
std::string HexDigits(unsigned value, int digits);
// `value` with exactly `decimals` decimals, rounded: FixedDecimals(0.5, 2) is "0.50".
std::string FixedDecimals(double value, int decimals);
// `text` padded with spaces to `width` characters, on the right (PadRight) or the left (PadLeft).
std::string PadRight(std::string text, std::size_t width);
std::string PadLeft(std::string text, std::size_t width);

}  // namespace terrivox
