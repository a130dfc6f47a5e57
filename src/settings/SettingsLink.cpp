// Links: the record against the first-run one, element by element, in the field table's order.
#include "settings/SettingsLink.h"

#include <charconv>
#include <cstdint>
#include <cstring>

#include "settings/Defaults.h"
#include "settings/FieldTable.h"

namespace terrivox {
namespace {

TMapSettings FirstRun() {
    TMapSettings s = ZeroSettings();
    ApplyFirstRunDefaults(s);
    return s;
}

const unsigned char* ElementBytes(const TMapSettings& s, const TFieldRef& ref) {
    return reinterpret_cast<const unsigned char*>(&s) + ref.Field->Offset +
           (ref.Index - 1) * ElementSize(*ref.Field);
}

// Letters, digits and the few marks a fragment shows as they are; everything else as %XX.
bool Plain(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::strchr("-._~()[]!*',;:@/?", c) != nullptr;
}

std::string Encoded(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c != 0 && Plain(c)) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// '+' stays a plus: the link is a fragment, not a form. A '%' not followed by two hex digits
// is taken as it stands.
std::string Decoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// A coded value's name: its caption, or for a caption of several words the shortest of its
// names ("Small" for "Small Map"); spaces as '-', which names read alike. A code without a name
// stays a number.
std::string ValueWord(const TMapSettings& s, const TFieldRef& ref) {
    const TSettingsField& f = *ref.Field;
    if (f.Coded()) {
        if (const TFieldValue* v = FindFieldValue(f, GetFieldNumber(s, ref))) {
            std::string_view name = v->Caption;
            // A caption of one word stands ("on", "Winter"); of more, the shortest name.
            const bool oneWord = name.find(' ') == std::string_view::npos;
            for (std::string_view rest = oneWord ? "" : v->Aliases; !rest.empty();) {
                const std::size_t bar = rest.find('|');
                if (rest.substr(0, bar).size() < name.size()) name = rest.substr(0, bar);
                rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
            }
            std::string word(name);
            for (char& c : word)
                if (c == ' ') c = '-';
            return word;
        }
    }
    if (f.IsNumber()) return std::to_string(GetFieldNumber(s, ref));
    // A text or character as it stands, unless quotes would make it read as escaped.
    std::string text = GetFieldText(s, ref);
    std::string bare = text.substr(1, text.size() - 2);
    if (bare.find('\\') == std::string::npos &&
        (bare.empty() || (bare.front() != '"' && bare.front() != '\'')))
        return bare;
    return text;
}

const char* AnswerWord(TLinkAnswer a) {
    switch (a) {
        case TLinkAnswer::Retry: return "retry";
        case TLinkAnswer::Ignore: return "ignore";
        default: return "abort";
    }
}

bool ReadWhole(std::string_view text, long long low, long long high, long long& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() && value >= low &&
           value <= high;
}

// The whole numbers an element's bytes can hold, whatever the field's range.
bool FitsStorage(FieldType kind, long long v) {
    switch (kind) {
        case FieldType::UnsignedByte:
        case FieldType::Flag: return v >= 0 && v <= 255;
        case FieldType::SignedByte: return v >= -128 && v <= 127;
        case FieldType::Unsigned16: return v >= 0 && v <= 65535;
        case FieldType::Signed32: return v >= INT32_MIN && v <= INT32_MAX;
        default: return false;
    }
}

// A number the field's range refuses but its bytes hold, written as it stands: a configuration
// file may hold any byte, and its link must remake its map. Generation refuses the values it
// cannot work with, with the field named, as it does for the file.
bool StoreAsStored(TMapSettings& record, const TFieldRef& ref, std::string_view text) {
    long long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
        !FitsStorage(ref.Field->Kind, v))
        return false;
    unsigned char* at = reinterpret_cast<unsigned char*>(&record) + ref.Field->Offset +
                        (ref.Index - 1) * ElementSize(*ref.Field);
    const auto bits = uint32_t(int32_t(v));
    for (std::size_t i = 0; i < ElementSize(*ref.Field); ++i) at[i] = uint8_t(bits >> (8 * i));
    return true;
}

// One "name=value" part; throws FieldError with the part named.
void ApplyPart(TSettingsLink& link, std::string_view part) {
    const std::size_t eq = part.find('=');
    const std::string name = Decoded(part.substr(0, eq));
    if (eq == std::string_view::npos) throw FieldError("\"" + name + "\": no '=' and value");
    const std::string value = Decoded(part.substr(eq + 1));
    long long number = 0;
    if (name == "seed") {
        if (!ReadWhole(value, 0, 4294967295LL, number))
            throw FieldError("seed=" + value + ": the seed is a whole number from 0 to 4294967295");
        link.Seed = uint32_t(number);
    } else if (name == "unplaced") {
        if (value == "abort")
            link.Answer = TLinkAnswer::Abort;
        else if (value == "retry")
            link.Answer = TLinkAnswer::Retry;
        else if (value == "ignore")
            link.Answer = TLinkAnswer::Ignore;
        else
            throw FieldError("unplaced=" + value + ": takes abort, retry or ignore");
    } else if (name == "attempts") {
        if (!ReadWhole(value, 1, 1000000, number))
            throw FieldError("attempts=" + value + ": takes a whole number from 1 to 1000000");
        link.MaxAttempts = int(number);
    } else if (name == "symmetry") {
        if (value.empty()) throw FieldError("symmetry=: takes the name of a layout");
        link.Symmetry = value;
    } else {
        try {
            const TFieldRef ref = ParseFieldRef(name);
            try {
                SetFieldText(link.Record, ref, value);
            } catch (const FieldError&) {
                if (!StoreAsStored(link.Record, ref, value)) throw;
            }
        } catch (const FieldError& e) {
            throw FieldError(name + "=" + value + ": " + e.what());
        }
    }
}

}  // namespace

std::string WriteSettingsLink(const TSettingsLink& link) {
    static const TMapSettings firstRun = FirstRun();
    std::string out;
    auto add = [&out](std::string_view name, std::string_view value) {
        if (!out.empty()) out += '&';
        out += Encoded(name);
        out += '=';
        out += Encoded(value);
    };
    if (link.Seed) add("seed", std::to_string(*link.Seed));
    if (link.Answer != TLinkAnswer::Abort) add("unplaced", AnswerWord(link.Answer));
    if (link.MaxAttempts != kLinkDefaultAttempts) add("attempts", std::to_string(link.MaxAttempts));
    if (!link.Symmetry.empty() && link.Symmetry != "none") add("symmetry", link.Symmetry);
    for (const TSettingsField& f : SettingsFields()) {
        if (std::string_view(f.Name) == "MapFileName") continue;
        for (std::size_t k = 1; k <= f.Count; ++k) {
            const TFieldRef ref{&f, k};
            if (std::memcmp(ElementBytes(link.Record, ref), ElementBytes(firstRun, ref),
                            ElementSize(f)) != 0)
                add(FieldRefName(ref), ValueWord(link.Record, ref));
        }
    }
    return out;
}

TLinkReading ReadSettingsLink(std::string_view text) {
    TLinkReading reading;
    reading.Link.Record = FirstRun();
    if (const std::size_t hash = text.find('#'); hash != std::string_view::npos)
        text = text.substr(hash + 1);
    while (!text.empty()) {
        const std::size_t amp = text.find('&');
        const std::string_view part = text.substr(0, amp);
        text = amp == std::string_view::npos ? std::string_view() : text.substr(amp + 1);
        if (part.empty()) continue;
        try {
            ApplyPart(reading.Link, part);
        } catch (const std::exception& e) {
            reading.Errors.push_back(e.what());
        }
    }
    return reading;
}

}  // namespace terrivox
