// A seed typed by the user: decimal digits only (blanks around them allowed), 0 to 4294967295.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace terrivox::ui {

std::optional<uint32_t> ParseSeed(const std::string& text);
// The message for a refused seed.
std::string SeedRefusal(const std::string& text);

}  // namespace terrivox::ui
