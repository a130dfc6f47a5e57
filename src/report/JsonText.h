// A text as a JSON string literal, quotes included. Bytes above 0x7F (map descriptions are in
// the game's 8-bit character set) are written as the Latin-1 characters they stand for.
#pragma once

#include <string>

namespace terrivox {

std::string JsonString(const std::string& text);

}  // namespace terrivox
