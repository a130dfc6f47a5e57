/*
 * Builds the literal byte by byte, escaping quotes, backslashes and control characters.
 */
#include "report/JsonText.h"

#include <cstdio>

namespace terrivox {

std::string JsonString(const std::string& text) {
    std::string s = "\"";
    for (char ch : text) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"') s += "\\\"";
        else if (c == '\\') s += "\\\\";
        else if (c == '\n') s += "\\n";
        else if (c < 0x20 || c == 0x7F) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", c);
            s += esc;
        } else if (c < 0x80) {
            s += ch;
        } else {
            // Two UTF-8 bytes: 0xE9 becomes 0xC3 0xA9.
            s += static_cast<char>(0xC0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return s + "\"";
}

}  // namespace terrivox
