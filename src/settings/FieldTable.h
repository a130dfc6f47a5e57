// The record's fields by name, each stated once: where it lies, what it holds, the values it
// may take and, for a coded field, the names of its values. Tools that read and change a
// settings file field by field (`terrivox config`), the check before generation and the pages'
// controls take their ranges and items from here. Reserved bytes and the map writer's working
// area are not fields and cannot be reached through this table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

// One named value of a coded field.
struct TFieldValue {
    int32_t Code;
    const char* Caption;  // as the pages show it: "Rescue (Passive)"
    const char* Aliases;  // other names the command line takes, '|' between them; "" for none
    bool Drawn = false;   // a "Random" that resolution replaces before a map is generated
};

struct TSettingsField {
    const char* Name;
    std::size_t Offset;  // byte offset in the 20000-byte image
    FieldType Kind;
    std::size_t Count;         // elements; 1 for a single value, else an array indexed from 1
    std::size_t TextCapacity;  // characters a Text holds; 0 for the other kinds
    // The numbers the field may be set to, Low..High; a coded field takes its named codes only.
    long long Low;
    long long High;
    // A coded field's values, in the order the pages list them; empty for the others. Flags
    // are coded too: "on" 1 and "off" 0.
    std::span<const TFieldValue> Values;

    bool Coded() const { return !Values.empty(); }
    bool IsNumber() const { return Kind != FieldType::Char && Kind != FieldType::Text; }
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

// The field of that exact name, for code that names fields itself. Throws FieldError.
const TSettingsField& SettingsField(std::string_view name);

// Whether a number field may be set to the value: a named code of a coded field, Low..High
// for the others.
bool IsAllowedValue(const TSettingsField& field, long long value);
// The named value of that code, or nullptr.
const TFieldValue* FindFieldValue(const TSettingsField& field, long long code);
// The value one of whose names (caption or alias) is the text, in any case and with '-', '_'
// and ' ' alike, or nullptr.
const TFieldValue* FindFieldValueByName(const TSettingsField& field, std::string_view text);
// What the field accepts, for messages: "0 to 100", or for a coded field
// "\"Human\" (5); \"Computer\" (4); \"Rescue (Passive)\" or \"rescue-passive\" (6); ...".
std::string AcceptedValuesText(const TSettingsField& field);

// One element of a field: Index runs 1..Count (1 for a single value).
struct TFieldRef {
    const TSettingsField* Field;
    std::size_t Index;
};

// "LandWater" or "Controller[3]"; an array needs an index and a single value takes none.
// Throws FieldError.
TFieldRef ParseFieldRef(std::string_view text);
// "LandWater", "Controller[3]" or a whole array, "Controller": its elements in order.
// Throws FieldError.
std::vector<TFieldRef> ParseFieldSelection(std::string_view text);
// The reference as ParseFieldRef reads it: "LandWater", "Controller[3]".
std::string FieldRefName(const TFieldRef& ref);

// The element of a number field as a number (a signed byte sign-extended).
long long GetFieldNumber(const TMapSettings& settings, const TFieldRef& ref);
// The caption of the element's value when the field is coded and the code has a name (a
// configuration may hold any byte), else nullptr.
const char* GetFieldCaption(const TMapSettings& settings, const TFieldRef& ref);
// The element's value as text: numbers in decimal, a Char in single quotes ('H'), a Text in
// double quotes; in quotes, backslash, the quote and bytes outside printable ASCII are escaped
// (\\, \", \', \xNN).
std::string GetFieldText(const TMapSettings& settings, const TFieldRef& ref);
// Sets the element from text. A number field takes a whole number it allows; a coded field
// also the names of its values (captions and aliases, in any case, with '-', '_' and ' '
// alike); a Char is one character, a Text at most TextCapacity characters, either taken as it
// stands or, when quoted, with the escapes GetFieldText writes. Throws FieldError, with what
// the field accepts, and leaves the record unchanged when the value does not fit.
void SetFieldText(TMapSettings& settings, const TFieldRef& ref, std::string_view value);
// Sets the element of a number field to a value it allows (IsAllowedValue). Throws FieldError,
// with what the field accepts, and leaves the record unchanged otherwise.
void SetFieldNumber(TMapSettings& settings, const TFieldRef& ref, long long value);
// "Name=Value" or "Name[k]=Value": ParseFieldRef then SetFieldText. Throws FieldError.
void ApplyFieldAssignment(TMapSettings& settings, std::string_view assignment);

}  // namespace terrivox
