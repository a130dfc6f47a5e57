#include "generation/CheckRecord.h"

#include "settings/FieldTable.h"

namespace terrivox {

TRecordError::TRecordError(std::string field, long value, const std::string& rule)
    : TUserError("Cannot generate a map: " + field + " is " + std::to_string(value) + "; " + rule),
      field_(std::move(field)),
      value_(value) {}

namespace {

// The codes generation takes: every named one but the "Random" that resolution replaces.
// "it must be 32 (Extra Small Map), 64 (Small Map), 96 (Medium Map) or 128 (Large Map)".
std::string DrawnCodesRule(const TSettingsField& field) {
    std::vector<std::string> taken;
    std::string drawn;
    for (const TFieldValue& v : field.Values) {
        std::string named = std::to_string(v.Code) + " (" + v.Caption + ")";
        if (v.Drawn)
            drawn = named;
        else
            taken.push_back(named);
    }
    std::string rule = "it must be ";
    for (std::size_t i = 0; i < taken.size(); ++i) {
        if (i > 0) rule += i + 1 == taken.size() ? " or " : ", ";
        rule += taken[i];
    }
    if (!drawn.empty()) rule += "; " + drawn + " is drawn before this";
    return rule;
}

// A value outside the field table's range, or a code generation cannot take.
void CheckField(const TMapSettings& s, const char* name, std::size_t index = 1) {
    const TSettingsField& field = SettingsField(name);
    const TFieldRef ref{&field, index};
    const long long value = GetFieldNumber(s, ref);
    if (field.Coded()) {
        const TFieldValue* v = FindFieldValue(field, value);
        if (!v || v->Drawn)
            throw TRecordError(FieldRefName(ref), long(value), DrawnCodesRule(field));
    } else if (!IsAllowedValue(field, value)) {
        throw TRecordError(FieldRefName(ref), long(value),
                           "it must be " + AcceptedValuesText(field));
    }
}

}  // namespace

void CheckGeneratable(const TMapSettings& s) {
    CheckField(s, "MapSize");
    // The map file's era: any other value makes a file the game cannot open.
    CheckField(s, "Climate");
    CheckField(s, "NumberOfPlayers");
    CheckField(s, "HumanControlled");
    if (s.HumanControlled > s.NumberOfPlayers)
        throw TRecordError(
            "HumanControlled", s.HumanControlled,
            "it must not be above NumberOfPlayers (" + std::to_string(s.NumberOfPlayers) + ")");
    for (const char* amount :
         {"LandWater", "BuildableLand", "Rivers", "Lakes", "Forest", "Mountains"})
        CheckField(s, amount);
    for (int k = 1; k <= s.NumberOfPlayers; ++k) CheckField(s, "Race", std::size_t(k));
}

}  // namespace terrivox

namespace terrivox {

void CheckSymmetry(const TMapSettings& s, TSymmetry layout) {
    if (DealsEvenly(layout, s.NumberOfPlayers)) return;
    throw TRecordError("NumberOfPlayers", s.NumberOfPlayers,
                       "the symmetry " + SymmetryName(layout) + " deals only " +
                           DealtCountsText(layout) + " players evenly to its " +
                           std::to_string(CopyCount(layout)) + " copies");
}

}  // namespace terrivox
