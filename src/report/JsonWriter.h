// The one way JSON is written: a small writer that puts the commas, the colons and the quotes,
// in the layout the reports have always had (", " between items, ": " after a key, all on one
// line). Texts are escaped; bytes above 0x7F (map descriptions are in the game's 8-bit
// character set) are written as the Latin-1 characters they stand for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace terrivox {

class TJsonWriter {
public:
    TJsonWriter& BeginObject() { return Open('{'); }
    TJsonWriter& EndObject() { return Close('}'); }
    TJsonWriter& BeginArray() { return Open('['); }
    TJsonWriter& EndArray() { return Close(']'); }
    // The key of the next value in an object.
    TJsonWriter& Key(std::string_view key);

    TJsonWriter& Text(std::string_view text);
    TJsonWriter& Number(long long value);
    // A number with exactly `decimals` decimals ("1.00").
    TJsonWriter& Fixed(double value, int decimals);
    TJsonWriter& Bool(bool value);
    TJsonWriter& Null();
    // A value written elsewhere by a TJsonWriter, taken as it is.
    TJsonWriter& Raw(std::string_view json);

    const std::string& Json() const { return out_; }

private:
    TJsonWriter& Open(char bracket);
    TJsonWriter& Close(char bracket);
    void BeforeValue();

    std::string out_;
    // Per open object or array: whether an item is in it yet.
    std::vector<bool> hasItem_;
    bool afterKey_ = false;
};

// A text as a JSON string literal, quotes included.
std::string JsonString(std::string_view text);

}  // namespace terrivox
