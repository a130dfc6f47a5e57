#include "cli/ConfigViews.h"

#include <algorithm>
#include <cstring>
#include <iostream>

#include "report/JsonWriter.h"
#include "settings/ConfigFile.h"
#include "settings/FieldTable.h"

namespace terrivox::cli {
namespace {

void Complain(const std::string& command, const std::string& text) {
    std::cerr << "terrivox config " << command << ": " << text << "\n";
}

// The value as show prints it: "4 (Computer)"; a flag needs no name and an unnamed code has
// none.
std::string ShownValue(const TMapSettings& s, const TFieldRef& ref) {
    std::string text = GetFieldText(s, ref);
    const char* caption = ref.Field->Kind == FieldType::Flag ? nullptr : GetFieldCaption(s, ref);
    if (caption) text += " (" + std::string(caption) + ")";
    return text;
}

// Numbers as numbers; a character or a text as a string of the stored bytes.
void PutJsonValue(TJsonWriter& json, const TMapSettings& s, const TFieldRef& ref) {
    const char* p = reinterpret_cast<const char*>(&s) + ref.Field->Offset;
    switch (ref.Field->Kind) {
        case FieldType::Char: json.Text(std::string_view(p + ref.Index - 1, 1)); return;
        case FieldType::Text: {
            const std::size_t len =
                std::min<std::size_t>(static_cast<unsigned char>(p[0]), ref.Field->TextCapacity);
            json.Text(std::string_view(p + 1, len));
            return;
        }
        default: json.Number(GetFieldNumber(s, ref)); return;
    }
}

bool Read(const std::string& command, const std::string& file, TMapSettings& settings) {
    try {
        ReadConfigFile(settings, file);
        return true;
    } catch (const FileError& e) {
        Complain(command, file + ": " + e.what());
        return false;
    }
}

}  // namespace

int ShowConfig(const std::string& file, const std::vector<std::string>& names, bool json) {
    // Names first: a misspelt one is told before the file is read.
    std::vector<std::vector<TFieldRef>> selection;
    try {
        for (const std::string& name : names) selection.push_back(ParseFieldSelection(name));
    } catch (const FieldError& e) {
        Complain("show", e.what());
        return 2;
    }
    if (names.empty())
        for (const TSettingsField& f : SettingsFields())
            selection.push_back(ParseFieldSelection(f.Name));
    TMapSettings settings = ZeroSettings();
    if (!Read("show", file, settings)) return 1;

    if (json) {
        TJsonWriter out;
        out.BeginObject();
        for (const std::vector<TFieldRef>& refs : selection) {
            // A whole array as an array; one element, or a single value, under its own name.
            if (refs.size() == 1) {
                out.Key(FieldRefName(refs[0]));
                PutJsonValue(out, settings, refs[0]);
                continue;
            }
            out.Key(refs[0].Field->Name).BeginArray();
            for (const TFieldRef& ref : refs) PutJsonValue(out, settings, ref);
            out.EndArray();
        }
        std::cout << out.EndObject().Json() << "\n";
        return 0;
    }
    std::string out;
    for (const std::vector<TFieldRef>& refs : selection)
        for (const TFieldRef& ref : refs)
            out += FieldRefName(ref) + " = " + ShownValue(settings, ref) + "\n";
    std::cout << out;
    return 0;
}

int DiffConfigs(const std::string& first, const std::string& second) {
    TMapSettings a = ZeroSettings(), b = ZeroSettings();
    if (!Read("diff", first, a) || !Read("diff", second, b)) return 2;
    std::string out;
    TMapSettings restA = a, restB = b;  // the bytes that belong to no field
    for (const TSettingsField& f : SettingsFields()) {
        for (std::size_t k = 1; k <= f.Count; ++k) {
            const TFieldRef ref{&f, k};
            if (GetFieldText(a, ref) != GetFieldText(b, ref))
                out += FieldRefName(ref) + ": " + ShownValue(a, ref) + " -> " + ShownValue(b, ref) +
                       "\n";
        }
        const std::size_t bytes = ElementSize(f) * f.Count;
        std::memset(reinterpret_cast<unsigned char*>(&restA) + f.Offset, 0, bytes);
        std::memset(reinterpret_cast<unsigned char*>(&restB) + f.Offset, 0, bytes);
    }
    // Also the characters past a text's length, which no field shows.
    const bool restDiffers = std::memcmp(&restA, &restB, sizeof restA) != 0 ||
                             (out.empty() && std::memcmp(&a, &b, sizeof a) != 0);
    if (restDiffers)
        out +=
            "(bytes outside the fields' values differ: reserved bytes, unused text bytes or the "
            "map writer's area)\n";
    std::cout << out;
    return out.empty() ? 0 : 1;
}

}  // namespace terrivox::cli
