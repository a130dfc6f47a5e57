// The record's fields by name, for tools that read and change a settings file field by field
// (`terrivox config show` and `config set`). Reserved bytes and the map writer's working area
// are not fields and cannot be reached through this table.
#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "settings/MapSettings.h"

namespace terrivox {

enum class FieldType {
    UnsignedByte,  // 0..255
    SignedByte,    // -128..127
    Flag,          // one byte, 0 off and 1 on (any nonzero reads as on)
    Signed32,      // little-endian
    Unsigned16,    // little-endian
    Char,          // one character
    Text,          // length byte followed by TextCapacity characters
};

struct TSettingsField {
    const char* Name;
    std::size_t Offset;        // byte offset in the 20000-byte image
    FieldType Kind;
    std::size_t Count;         // elements; 1 for a single value, else an array indexed from 1
    std::size_t TextCapacity;  // characters a Text holds; 0 for the other kinds
};

// Bytes one element of the field takes in the image.
std::size_t ElementSize(const TSettingsField& field);

// Every field, in offset order.
std::span<const TSettingsField> SettingsFields();
// The field of that exact name, or nullptr.
const TSettingsField* FindSettingsField(std::string_view name);

// A bad field reference or a value that does not fit; the text names the culprit.
class FieldError : public std::runtime_error {
public:
    explicit FieldError(const std::string& text) : std::runtime_error(text) {}
};

// One element of a field: Index runs 1..Count (1 for a single value).
struct TFieldRef {
    const TSettingsField* Field;
    std::size_t Index;
};

// "LandWater" or "Controller[3]"; an array needs an index and a single value takes none.
// Throws FieldError.
TFieldRef ParseFieldRef(std::string_view text);
// The reference as ParseFieldRef reads it: "LandWater", "Controller[3]".
std::string FieldRefName(const TFieldRef& ref);

// The element's value as text: numbers in decimal, a Char in single quotes ('H'), a Text in
// double quotes; in quotes, backslash, the quote and bytes outside printable ASCII are escaped
// (\\, \", \', \xNN).
std::string GetFieldText(const TMapSettings& settings, const TFieldRef& ref);
// Sets the element from text. Numbers must be whole and fit the field's type (flags take 0 or 1);
// a Char is one character, a Text at most TextCapacity characters, either taken as it stands or,
// when quoted, with the escapes GetFieldText writes. Throws FieldError and leaves the record
// unchanged when the value does not fit.
void SetFieldText(TMapSettings& settings, const TFieldRef& ref, std::string_view value);
// "Name=Value" or "Name[k]=Value": ParseFieldRef then SetFieldText. Throws FieldError.
void ApplyFieldAssignment(TMapSettings& settings, std::string_view assignment);

}  // namespace terrivox
