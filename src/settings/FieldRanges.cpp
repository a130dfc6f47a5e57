/*
 * Checks a record's number fields against the field table and turns the offending elements into a
 * short message.
 */
#include "settings/FieldRanges.h"

namespace terrivox {

std::vector<TFieldRef> FieldsOutOfRange(const TMapSettings& settings) {
    std::vector<TFieldRef> refs;
    for (const TSettingsField& field : SettingsFields()) {
        // Char and Text hold no number to compare. A flag is coded with 0 and 1 only, so without
        // this test a stored 2 would be listed.
        if (!field.IsNumber() || field.Kind == FieldType::Flag) continue;
        for (std::size_t i = 1; i <= field.Count; ++i) {
            const TFieldRef ref{&field, i};
            if (!IsAllowedValue(field, GetFieldNumber(settings, ref))) refs.push_back(ref);
        }
    }
    return refs;
}

std::string OutOfRangeLines(const TMapSettings& settings, const std::vector<TFieldRef>& refs,
                            std::size_t shown) {
    std::string text;
    for (std::size_t i = 0; i < refs.size() && i < shown; ++i) {
        const TFieldRef& ref = refs[i];
        // A coded field's list of names is long; its range in numbers says enough here.
        const std::string allowed =
            ref.Field->Coded() ? "not one of its values" : AcceptedValuesText(*ref.Field);
        text += FieldRefName(ref) + " is " + std::to_string(GetFieldNumber(settings, ref)) + " (" +
                allowed + ")\n";
    }
    // With 7 references and `shown` at 3, three lines are followed by "and 4 more".
    if (refs.size() > shown) text += "and " + std::to_string(refs.size() - shown) + " more\n";
    // Drops the last newline; an empty list stays an empty string.
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace terrivox
