// The whole-number reading of number boxes: leading blanks, then an optional sign and decimal
// digits, or '$' and hexadecimal digits, nothing after them. Empty text fails. A box takes the
// range its field can hold; what it cannot store is refused with a message naming the box.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace terrivox::ui {

// The numbers a box takes, Low..High, both ends included.
struct TNumberRange {
    int64_t Low;
    int64_t High;
};

// The text as a signed 32-bit number; nothing when it holds none.
std::optional<int32_t> StrictInteger(const std::string& text);

// The box's number when the text holds one in the range.
std::optional<int64_t> NumberBoxValue(const std::string& text, TNumberRange range);

// Why the text cannot be stored, the box and its range named: "Hit Points (Footman): 70000 is
// not allowed, give 0 to 65535", "Gold (Red): \"abc\" is not a whole number, give 0 to 65535".
// Empty when NumberBoxValue reads a number.
std::string NumberBoxRefusal(const std::string& box, const std::string& text, TNumberRange range);

}  // namespace terrivox::ui
