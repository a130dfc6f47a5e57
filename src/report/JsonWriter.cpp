/*
 * Appends JSON to one string as the calls come. Keys and values first pass through BeforeValue,
 * which settles the comma from a stack holding one flag per open bracket. Nesting is the caller's
 * to keep: every Close needs its Open.
 */
#include "report/JsonWriter.h"

#include "settings/TextFormat.h"

namespace terrivox {

// A value right after its key takes no comma, the key having taken it; at top level there is none
// either. Key a, 1, key b, 2 gives "a": 1, "b": 2.
void TJsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasItem_.empty()) {
        if (hasItem_.back()) out_ += ", ";
        hasItem_.back() = true;
    }
}

TJsonWriter& TJsonWriter::Open(char bracket) {
    BeforeValue();
    out_ += bracket;
    // Pushed only after BeforeValue has marked the new bracket as an item of its parent.
    hasItem_.push_back(false);
    return *this;
}

TJsonWriter& TJsonWriter::Close(char bracket) {
    out_ += bracket;
    hasItem_.pop_back();
    return *this;
}

TJsonWriter& TJsonWriter::Key(std::string_view key) {
    BeforeValue();
    out_ += JsonString(key) + ": ";
    afterKey_ = true;
    return *this;
}

TJsonWriter& TJsonWriter::Text(std::string_view text) { return Raw(JsonString(text)); }
TJsonWriter& TJsonWriter::Number(long long value) { return Raw(std::to_string(value)); }
TJsonWriter& TJsonWriter::Fixed(double value, int decimals) {
    return Raw(FixedDecimals(value, decimals));
}
TJsonWriter& TJsonWriter::Bool(bool value) { return Raw(value ? "true" : "false"); }
TJsonWriter& TJsonWriter::Null() { return Raw("null"); }

TJsonWriter& TJsonWriter::Raw(std::string_view json) {
    BeforeValue();
    out_ += json;
    return *this;
}

std::string JsonString(std::string_view text) {
    std::string s = "\"";
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"')
            s += "\\\"";
        else if (c == '\\')
            s += "\\\\";
        else if (c == '\n')
            s += "\\n";
        else if (c < 0x20 || c == 0x7F) {
            static constexpr char kHex[] = "0123456789abcdef";
            s += "\\u00";
            s += kHex[c >> 4];
            s += kHex[c & 0xF];
        } else if (c < 0x80)
            s += ch;
        else {
            s += static_cast<char>(0xC0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return s + "\"";
}

}  // namespace terrivox
