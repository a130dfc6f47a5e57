// A field element's value as text and back, for the field table's users.
#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>

#include "settings/FieldTable.h"
#include "settings/WholeNumber.h"

namespace terrivox {
namespace {

// Addresses the record as raw bytes. Index counts from 1, so element 3 of a Signed32 array lies 2
// * 4 = 8 bytes past the field's offset. The reference must have an Index in 1..Count, as those
// from ParseFieldRef do, because it is used here as given.
unsigned char* ElementAt(TMapSettings& s, const TFieldRef& ref) {
    return reinterpret_cast<unsigned char*>(&s) + ref.Field->Offset +
           (ref.Index - 1) * ElementSize(*ref.Field);
}
const unsigned char* ElementAt(const TMapSettings& s, const TFieldRef& ref) {
    return reinterpret_cast<const unsigned char*>(&s) + ref.Field->Offset +
           (ref.Index - 1) * ElementSize(*ref.Field);
}

// Escapes only the quote in use, so a double quote inside single quotes is written plainly.
// Unquoted reverses the result.
std::string Quoted(std::string_view text, char quote) {
    static const char* hex = "0123456789ABCDEF";
    std::string out(1, quote);
    for (char c : text) {
        // char may be signed, so the byte is made unsigned before the comparisons and the shift.
        // Byte 0xE9 then gives the digits at 14 and 9, written \xE9; a negative value would index
        // outside the digit string.
        auto b = static_cast<unsigned char>(c);
        if (c == quote || c == '\\') {
            out += '\\';
            out += c;
        } else if (b >= 0x20 && b < 0x7F) {
            out += c;
        } else {
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 15];
        }
    }
    out += quote;
    return out;
}

// Returns -1 for anything that is not a hexadecimal digit, which the caller also uses for a digit
// that is absent.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsQuoted(std::string_view value, char quote) {
    // The size test keeps a lone quote character from counting as both the opening and the closing
    // quote.
    return value.size() >= 2 && value.front() == quote && value.back() == quote;
}

// A value in the given quotes loses them and has its escapes undone; any other value is taken
// as it stands.
std::string Unquoted(std::string_view value, char quote, const std::string& culprit) {
    if (!IsQuoted(value, quote)) return std::string(value);
    std::string out;
    std::string_view inner = value.substr(1, value.size() - 2);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        char c = inner[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        // Happens when the backslash stands right before the closing quote: that quote has already
        // been cut off, so nothing is left to escape.
        if (i + 1 >= inner.size())
            throw FieldError(culprit + ": the value ends in a lone backslash");
        char e = inner[++i];
        if (e == 'x') {
            // Each position is checked before it is read, so a text that stops after \x or after
            // one digit gives -1 and the error below. \x41 gives 4 * 16 + 1 = 65, the letter A.
            int hi = i + 1 < inner.size() ? HexDigit(inner[i + 1]) : -1;
            int lo = i + 2 < inner.size() ? HexDigit(inner[i + 2]) : -1;
            if (hi < 0 || lo < 0) throw FieldError(culprit + ": \\x needs two hexadecimal digits");
            out += static_cast<char>(hi * 16 + lo);
            // i stands on the x; this moves it to the second digit, and the loop's own step moves
            // past it.
            i += 2;
        } else if (e == '\\' || e == '"' || e == '\'') {
            out += e;
        } else {
            throw FieldError(culprit + ": unknown escape \\" + std::string(1, e));
        }
    }
    return out;
}

// Decimal digits with an optional sign; a number too large for any field comes back as the
// largest (or smallest) long long, which no field allows.
std::optional<long long> WholeNumber(std::string_view value) {
    const TWholeNumber n = ReadWholeNumber(value, INT64_MIN, INT64_MAX, TNumberSyntax::Decimal);
    // No value means the text is not a number at all. A number that is merely too large still
    // yields one, so the caller can report it as not allowed rather than as not a number.
    if (n.Status == TWholeNumber::TStatus::NotANumber) return {};
    if (!n.Ok())
        return n.Below ? std::numeric_limits<long long>::min()
                       : std::numeric_limits<long long>::max();
    return n.Value;
}

long long ParseNumberValue(const TSettingsField& field, std::string_view value,
                           const std::string& culprit) {
    // Names are tried before numbers. For MapSize, "medium" returns 96 at once, "96" matches no
    // name and is read as a number, and "100" is read and then refused.
    if (field.Coded()) {
        std::string_view name = IsQuoted(value, '"') ? value.substr(1, value.size() - 2) : value;
        if (const TFieldValue* v = FindFieldValueByName(field, name)) return v->Code;
    }
    const std::string accepted = (field.Coded() ? "one of: " : "") + AcceptedValuesText(field);
    const std::optional<long long> n = WholeNumber(value);
    if (!n) {
        const char* what = field.Coded() ? "\" is not allowed" : "\" is not a whole number";
        throw FieldError(culprit + ": \"" + std::string(value) + what + ", give " + accepted);
    }
    if (!IsAllowedValue(field, *n))
        throw FieldError(culprit + ": " + std::string(value) + " is not allowed, give " + accepted);
    return *n;
}

// A number the field allows, in the element's width.
void StoreNumber(unsigned char* p, FieldType kind, long long value) {
    // The value must already have passed IsAllowedValue, so these casts lose nothing. memcpy is
    // used because p is a plain byte pointer that need not be aligned for the wider type.
    switch (kind) {
        case FieldType::Signed32: {
            auto v = static_cast<int32_t>(value);
            std::memcpy(p, &v, sizeof v);
            return;
        }
        case FieldType::Unsigned16: {
            auto v = static_cast<uint16_t>(value);
            std::memcpy(p, &v, sizeof v);
            return;
        }
        // A negative signed byte keeps its bit pattern: -1 is stored as 255, and GetFieldNumber
        // casts that back to -1.
        default: p[0] = static_cast<unsigned char>(value & 0xFF); return;
    }
}

}  // namespace

long long GetFieldNumber(const TMapSettings& settings, const TFieldRef& ref) {
    const unsigned char* p = ElementAt(settings, ref);
    switch (ref.Field->Kind) {
        case FieldType::SignedByte: return static_cast<int8_t>(p[0]);
        case FieldType::Signed32: {
            int32_t v;
            std::memcpy(&v, p, sizeof v);
            return v;
        }
        case FieldType::Unsigned16: {
            uint16_t v;
            std::memcpy(&v, p, sizeof v);
            return v;
        }
        default: return p[0];
    }
}

const char* GetFieldCaption(const TMapSettings& settings, const TFieldRef& ref) {
    if (!ref.Field->Coded()) return nullptr;
    // A flag byte of 2 reads as on but is not a named code, so it has no caption.
    const TFieldValue* v = FindFieldValue(*ref.Field, GetFieldNumber(settings, ref));
    return v ? v->Caption : nullptr;
}

std::string GetFieldText(const TMapSettings& settings, const TFieldRef& ref) {
    const unsigned char* p = ElementAt(settings, ref);
    switch (ref.Field->Kind) {
        case FieldType::Char:
            return Quoted(std::string_view(reinterpret_cast<const char*>(p), 1), '\'');
        case FieldType::Text: {
            // A stored length above the capacity (only a hand-made file holds one) reads as the
            // capacity.
            std::size_t len = std::min<std::size_t>(p[0], ref.Field->TextCapacity);
            // The characters start one byte in, after the length byte.
            return Quoted(std::string_view(reinterpret_cast<const char*>(p + 1), len), '"');
        }
        default: return std::to_string(GetFieldNumber(settings, ref));
    }
}

// In each branch whatever can throw runs before the first write to p, which is how a refused value
// leaves the record unchanged.
void SetFieldText(TMapSettings& settings, const TFieldRef& ref, std::string_view value) {
    const std::string culprit = FieldRefName(ref);
    unsigned char* p = ElementAt(settings, ref);
    switch (ref.Field->Kind) {
        case FieldType::Char: {
            std::string c = Unquoted(value, '\'', culprit);
            // Two single quotes with nothing between them unquote to an empty text and are
            // refused. A lone quote does not count as quoted, so it is stored as the character
            // itself.
            if (c.size() != 1)
                throw FieldError(culprit + ": \"" + std::string(value) +
                                 "\" is not a single character");
            p[0] = static_cast<unsigned char>(c[0]);
            return;
        }
        case FieldType::Text: {
            std::string text = Unquoted(value, '"', culprit);
            if (text.size() > ref.Field->TextCapacity)
                throw FieldError(culprit + ": a text of " + std::to_string(text.size()) +
                                 " characters does not fit (at most " +
                                 std::to_string(ref.Field->TextCapacity) + ")");
            // Characters beyond the new length keep their old bytes; the length byte alone marks
            // where the text ends.
            p[0] = static_cast<unsigned char>(text.size());
            std::memcpy(p + 1, text.data(), text.size());
            return;
        }
        default:
            StoreNumber(p, ref.Field->Kind, ParseNumberValue(*ref.Field, value, culprit));
            return;
    }
}

void SetFieldNumber(TMapSettings& settings, const TFieldRef& ref, long long value) {
    const TSettingsField& field = *ref.Field;
    // This must come before the range check: a Char or Text has bounds of 0 to 0, so
    // IsAllowedValue would accept 0 for it.
    if (!field.IsNumber()) throw FieldError(FieldRefName(ref) + " holds no number");
    if (!IsAllowedValue(field, value))
        throw FieldError(FieldRefName(ref) + ": " + std::to_string(value) +
                         " is not allowed, give " + (field.Coded() ? "one of: " : "") +
                         AcceptedValuesText(field));
    StoreNumber(ElementAt(settings, ref), field.Kind, value);
}

void ApplyFieldAssignment(TMapSettings& settings, std::string_view assignment) {
    // Splits at the first '=', so the value may contain more of them: "MapDesc=a=b" stores a=b.
    // Spaces are not trimmed, so "LandWater =5" looks for a field whose name ends in a space and
    // fails.
    auto eq = assignment.find('=');
    if (eq == std::string_view::npos)
        throw FieldError("\"" + std::string(assignment) + "\" is not an assignment Name=Value");
    SetFieldText(settings, ParseFieldRef(assignment.substr(0, eq)), assignment.substr(eq + 1));
}

}  // namespace terrivox
