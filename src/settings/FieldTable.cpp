// The field table. A row takes its offset, element type and count from the record itself
// (offsetof and the member's type), so it cannot disagree with the struct; what a row adds is
// what the struct cannot say: which bytes are flags, the range a value may take, and the names
// of a coded field's values. Ranges are what the record holds for a meaningful setting
// (the first-run values included); a field without one takes its whole type.
#include "settings/FieldTable.h"

#include <array>
#include <charconv>
#include <limits>
#include <utility>

namespace terrivox {
namespace {

// Being coded, a flag takes these names as well as the numbers 1 and 0.
constexpr TFieldValue kFlagValues[] = {{1, "on", "yes|true"}, {0, "off", "no|false"}};

constexpr TFieldValue kRandomMethods[] = {
    {RangedMethod, "Ranged Variance Method", "ranged"},
    {WeightedMethod, "Weighted Variance Method", "weighted"},
    {RawMethod, "Raw Variance Method", "raw"},
    {RandomOfThree, "Random", ""},
};
// Code 0 means Random, so a record left all zero asks for a random size; the first-run defaults
// write 128, the Large Map.
constexpr TFieldValue kMapSizes[] = {
    {32, "Extra Small Map", "Extra Small"},
    {64, "Small Map", "Small"},
    {96, "Medium Map", "Medium"},
    {128, "Large Map", "Large"},
    {0, "Random", "", true},
};
// The alias "Swamp" is needed because SameName compares whole names, so the short form would not
// match the longer caption.
constexpr TFieldValue kClimates[] = {
    {0, "Forest", ""},
    {1, "Winter", ""},
    {2, "Wasteland", ""},
    {3, "Swamp (v1.3 only)", "Swamp"},
    {kClimateRandom, "Random", "", true},
};
constexpr TFieldValue kRaces[] = {
    {0, "Human", ""}, {1, "Orc", ""}, {kRaceRandom, "Random", "", true}};
constexpr TFieldValue kControllers[] = {
    {ControllerHuman, "Human", ""},
    {ControllerComputer, "Computer", ""},
    {ControllerRescuePassive, "Rescue (Passive)", "rescue-passive"},
    {ControllerRescueActive, "Rescue (Active)", "rescue-active"},
    {ControllerRescueRandom, "Rescue (Rnd)", "rescue-random", true},
    {ControllerNone, "None", ""},
};
constexpr TFieldValue kStrategies[] = {
    {AILandAttack, "Land Attack", ""}, {AIPassive, "Passive", ""},
    {AISeaAttack, "Sea Attack", ""},   {AIAirAttack, "Air Attack", ""},
    {AIRandom, "Random", "", true},
};

// The kind, count and text capacity a member's type stands for.
template <typename T>
struct TShape;
// The general template is declared but has no body, so a member of an element type without a
// specialization here fails to compile instead of getting a guessed kind.
template <>
struct TShape<uint8_t> {
    static constexpr FieldType Kind = FieldType::UnsignedByte;
};
template <>
struct TShape<int8_t> {
    static constexpr FieldType Kind = FieldType::SignedByte;
};
template <>
struct TShape<int32_t> {
    static constexpr FieldType Kind = FieldType::Signed32;
};
template <>
struct TShape<uint16_t> {
    static constexpr FieldType Kind = FieldType::Unsigned16;
};
template <>
struct TShape<char> {
    static constexpr FieldType Kind = FieldType::Char;
};

// A plain member counts as one element. The two specializations below take arrays and strings
// apart, so that Row can treat the three forms alike.
template <typename T>
struct TMemberShape {
    static constexpr FieldType Kind = TShape<T>::Kind;
    static constexpr std::size_t Count = 1, Capacity = 0;
};
// The size check in Row passes only if OneBased stores exactly N elements with no spare slot 0.
// That is why element k can be found (k - 1) elements after the field's offset.
template <typename T, std::size_t N>
struct TMemberShape<OneBased<T, N>> {
    static constexpr FieldType Kind = TShape<T>::Kind;
    static constexpr std::size_t Count = N, Capacity = 0;
};
// The capacity N leaves out the length byte, which ElementBytes adds again.
template <std::size_t N>
struct TMemberShape<ShortString<N>> {
    static constexpr FieldType Kind = FieldType::Text;
    static constexpr std::size_t Count = 1, Capacity = N;
};

// A Text of capacity 10 takes 11 bytes, since its length byte comes first. Flag, Char and both
// byte kinds share the default of 1.
constexpr std::size_t ElementBytes(FieldType kind, std::size_t textCapacity) {
    switch (kind) {
        case FieldType::Signed32: return 4;
        case FieldType::Unsigned16: return 2;
        case FieldType::Text: return textCapacity + 1;
        default: return 1;
    }
}

// Gives the bounds a row starts with before Within narrows them. They are long long so that one
// type holds the range of each kind. Char and Text get 0 to 0, because they hold no number.
constexpr std::pair<long long, long long> TypeRange(FieldType kind) {
    switch (kind) {
        case FieldType::UnsignedByte: return {0, 255};
        case FieldType::SignedByte: return {-128, 127};
        case FieldType::Flag: return {0, 1};
        case FieldType::Signed32:
            return {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
        case FieldType::Unsigned16: return {0, 65535};
        default: return {0, 0};
    }
}

// Builds a row from the member's type plus the name, offset and size that FIELD passes in. Low and
// High start as the type's whole range and Values as empty, so a bare FIELD row takes whatever its
// type can hold. The wrappers below then narrow the row or name its values.
template <typename T>
constexpr TSettingsField Row(const char* name, std::size_t offset, std::size_t bytes) {
    using S = TMemberShape<T>;
    const auto [low, high] = TypeRange(S::Kind);
    TSettingsField f{name, offset, S::Kind, S::Count, S::Capacity, low, high, {}};
    // Not a constant expression, so a type the shapes misread stops the build.
    if (ElementBytes(f.Kind, f.TextCapacity) * f.Count != bytes)
        throw "row size differs from member";
    return f;
}

// Works on a copy and returns it, so calls can be nested inside the constant table. The bounds
// given must fit the member's own type, because StoreNumber later casts an allowed value to that
// width. A signed byte count, for instance, goes from -128..127 to 0..127.
constexpr TSettingsField Within(TSettingsField f, long long low, long long high) {
    f.Low = low;
    f.High = high;
    return f;
}

// Use it only on members one byte wide: ElementBytes counts a Flag as one byte, while the size
// check in Row has already run with the earlier kind. Filling Values also makes the field coded,
// so names such as "yes" are accepted for it.
constexpr TSettingsField AsFlag(TSettingsField f) {
    f.Kind = FieldType::Flag;
    f.Values = kFlagValues;
    return Within(f, 0, 1);
}

// Low and High keep the type's range, but IsAllowedValue does not look at them once Values is
// filled. The span only points at the array, so the array must last as long as the table, as the
// constants above do.
template <std::size_t N>
constexpr TSettingsField CodedBy(TSettingsField f, const TFieldValue (&values)[N]) {
    f.Values = values;
    return f;
}

// The member's own spelling becomes the field's name, so renaming a member of the record also
// changes the name that users type and that messages show.
#define FIELD(member)                                                            \
    Row<decltype(TMapSettings::member)>(#member, offsetof(TMapSettings, member), \
                                        sizeof(TMapSettings::member))

// The array's length comes from the list, so a new member needs only a row at its place in record
// order. A row in the wrong place fails the assertion below the table.
constexpr std::array kFields = {
    CodedBy(FIELD(RandomMethod), kRandomMethods),
    Within(FIELD(RandomExtremity), 0, 100),
    Within(FIELD(HumanControlled), 0, kPlayers),
    Within(FIELD(NumberOfPlayers), 0, kPlayers),
    Within(FIELD(LandWater), 0, 100),
    AsFlag(FIELD(RandomLandWater)),
    AsFlag(FIELD(EnableIslands)),
    Within(FIELD(BuildableLand), 0, 100),
    AsFlag(FIELD(RandomBuildableLand)),
    Within(FIELD(Rivers), 0, 100),
    AsFlag(FIELD(MultipleRivers)),
    AsFlag(FIELD(RandomRivers)),
    AsFlag(FIELD(RiversEnable)),
    Within(FIELD(Lakes), 0, 100),
    AsFlag(FIELD(MultipleLakes)),
    AsFlag(FIELD(RandomLakes)),
    AsFlag(FIELD(LakesEnable)),
    Within(FIELD(Forest), 0, 100),
    AsFlag(FIELD(RandomForest)),
    AsFlag(FIELD(ForestEnable)),
    Within(FIELD(Mountains), 0, 100),
    AsFlag(FIELD(RandomMountains)),
    AsFlag(FIELD(MountainsEnable)),
    AsFlag(FIELD(EnableShallowWater)),
    AsFlag(FIELD(EnableImpassibleLand)),
    AsFlag(FIELD(ReverseLandAndWaterProperties)),
    AsFlag(FIELD(EnableSecretMountainPasses)),
    AsFlag(FIELD(AddWalls)),
    AsFlag(FIELD(BlankMap)),
    FIELD(MapDesc),
    CodedBy(FIELD(Race), kRaces),
    CodedBy(FIELD(Controller), kControllers),
    CodedBy(FIELD(AI), kStrategies),
    // Counts are signed bytes in the record, so a count above 127 would read as negative.
    Within(FIELD(ResGoldMine), 0, 127),
    AsFlag(FIELD(ResRanGoldMine)),
    Within(FIELD(ResOilPat), 0, 127),
    AsFlag(FIELD(ResRanOilPat)),
    // A mine or patch keeps the low byte of its amount.
    Within(FIELD(ResGoldAmt), 0, 255),
    AsFlag(FIELD(RandomResGoldAmt)),
    Within(FIELD(ResOilAmt), 0, 255),
    AsFlag(FIELD(RandomResOilAmt)),
    // Startup-units levels 1 to 10; the first-run record holds 0, which places as 1.
    Within(FIELD(Diff), 0, 10),
    Within(FIELD(AllCompDiff), 0, 10),
    Within(FIELD(AllHumanDiff), 0, 10),
    AsFlag(FIELD(AllComputerPlayers)),
    AsFlag(FIELD(AllHumanPlayers)),
    AsFlag(FIELD(DiffRandom)),
    AsFlag(FIELD(AllHumanPlayersRandom)),
    AsFlag(FIELD(AllCompPlayersRandom)),
    AsFlag(FIELD(AllPlayersPlaced)),
    AsFlag(FIELD(RetryGeneration)),
    FIELD(DecorationChance),
    CodedBy(FIELD(Climate), kClimates),
    CodedBy(FIELD(MapSize), kMapSizes),
    FIELD(UnitVisibleRange),
    // The map keeps hit points, upgrade costs and starting resources in 16-bit words.
    Within(FIELD(UnitHitPoints), 0, 65535),
    FIELD(UnitMagicPoints),
    FIELD(UnitBuildTime),
    FIELD(UnitGoldCost),
    FIELD(UnitLumberCost),
    FIELD(UnitOilCost),
    FIELD(UnitAttackRange),
    FIELD(UnitArmor),
    FIELD(UnitBasicDamage),
    FIELD(UnitPiercingDamage),
    FIELD(UpgradeStepCost),
    Within(FIELD(UpgradeGoldCost), 0, 65535),
    Within(FIELD(UpgradeLumberCost), 0, 65535),
    Within(FIELD(UpgradeOilCost), 0, 65535),
    Within(FIELD(StartGold), 0, 65535),
    Within(FIELD(StartLumber), 0, 65535),
    Within(FIELD(StartOil), 0, 65535),
    AsFlag(FIELD(RandomStartGold)),
    AsFlag(FIELD(RandomStartLumber)),
    AsFlag(FIELD(RandomStartOil)),
    FIELD(UnitRace),
    AsFlag(FIELD(RandomUnitVisibleRange)),
    AsFlag(FIELD(RandomUnitHitPoints)),
    AsFlag(FIELD(RandomUnitMagicPoints)),
    AsFlag(FIELD(RandomUnitBuildTime)),
    AsFlag(FIELD(RandomUnitGoldCost)),
    AsFlag(FIELD(RandomUnitLumberCost)),
    AsFlag(FIELD(RandomUnitOilCost)),
    AsFlag(FIELD(RandomUnitAttackRange)),
    AsFlag(FIELD(RandomUnitArmor)),
    AsFlag(FIELD(RandomUnitBasicDamage)),
    AsFlag(FIELD(RandomUnitPiercingDamage)),
    AsFlag(FIELD(RandomUpgradeStepCost)),
    AsFlag(FIELD(RandomUpgradeGoldCost)),
    AsFlag(FIELD(RandomUpgradeLumberCost)),
    AsFlag(FIELD(RandomUpgradeOilCost)),
    FIELD(StageCount),
    FIELD(UnitListLength),
    FIELD(UnitSectionLength),
    FIELD(MapFileName),
    FIELD(HalfWidth),
    FIELD(BrushRadius),
    FIELD(OnePercent),
    AsFlag(FIELD(ShowWarnings)),
    AsFlag(FIELD(Compensate)),
};

#undef FIELD

// Listed in record order, each once: a member listed twice or out of place shows here.
constexpr bool RowsAscendAndDoNotOverlap() {
    for (std::size_t i = 1; i < kFields.size(); ++i) {
        const TSettingsField& p = kFields[i - 1];
        // Compares the end of the previous row with the start of this one. Eight Signed32 elements
        // at offset 100 end at 132, so the next row may start at 132 or later. A gap is accepted,
        // because reserved bytes have no row.
        if (p.Offset + ElementBytes(p.Kind, p.TextCapacity) * p.Count > kFields[i].Offset)
            return false;
    }
    return true;
}
static_assert(RowsAscendAndDoNotOverlap());

// ASCII letters in any case; '-', '_' and ' ' count as the same separator.
char Folded(char c) {
    if (c == '-' || c == '_') return ' ';
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    return c;
}

// Folding replaces one character with one character, so names of different length can be refused
// at once. "sea_attack" equals "Sea Attack", but "seaattack" does not.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Folded(a[i]) != Folded(b[i])) return false;
    return true;
}

// The caption, then the aliases.
std::vector<std::string_view> NamesOf(const TFieldValue& v) {
    // The views point into the table's string literals, so they stay valid after the vector is
    // gone.
    std::vector<std::string_view> names{v.Caption};
    std::string_view rest = v.Aliases;
    while (!rest.empty()) {
        // For "yes|true" the first pass adds "yes" and leaves "true". The second finds no bar, so
        // substr takes all that remains and the loop ends. An empty alias string adds no name.
        auto bar = rest.find('|');
        names.push_back(rest.substr(0, bar));
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    }
    return names;
}

}  // namespace

std::size_t ElementSize(const TSettingsField& field) {
    return ElementBytes(field.Kind, field.TextCapacity);
}

std::span<const TSettingsField> SettingsFields() { return kFields; }

// Unlike the names of values, a field's name must match letter for letter: "landwater" does not
// find LandWater. The pointer leads into the constant table, so a TFieldRef may keep it.
const TSettingsField* FindSettingsField(std::string_view name) {
    for (const TSettingsField& f : kFields)
        if (name == f.Name) return &f;
    return nullptr;
}

// Use this where a missing name is an error, and FindSettingsField where the caller has another
// way to go on, as ParseFieldSelection does.
const TSettingsField& SettingsField(std::string_view name) {
    const TSettingsField* field = FindSettingsField(name);
    if (!field) throw FieldError("\"" + std::string(name) + "\" is not a settings field");
    return *field;
}

// The comparison is made in long long, so a number beyond 32 bits cannot wrap round to a named
// code.
const TFieldValue* FindFieldValue(const TSettingsField& field, long long code) {
    for (const TFieldValue& v : field.Values)
        if (v.Code == code) return &v;
    return nullptr;
}

// Values are searched in table order and the first match wins. No caption is empty and empty
// aliases are left out, so an empty text finds nothing.
const TFieldValue* FindFieldValueByName(const TSettingsField& field, std::string_view text) {
    for (const TFieldValue& v : field.Values)
        for (std::string_view name : NamesOf(v))
            if (SameName(name, text)) return &v;
    return nullptr;
}

// For a coded field the list of codes decides, not the range: MapSize takes 96 but refuses 100.
// The value must come from a number field, since the bounds of Char and Text mean nothing.
bool IsAllowedValue(const TSettingsField& field, long long value) {
    if (field.Coded()) return FindFieldValue(field, value) != nullptr;
    return value >= field.Low && value <= field.High;
}

std::string AcceptedValuesText(const TSettingsField& field) {
    if (!field.Coded()) return std::to_string(field.Low) + " to " + std::to_string(field.High);
    std::string text;
    for (const TFieldValue& v : field.Values) {
        if (!text.empty()) text += "; ";
        const std::vector<std::string_view> names = NamesOf(v);
        for (std::size_t i = 0; i < names.size(); ++i) {
            // The last name is joined with "or" and the earlier ones with commas, so a flag's
            // first value reads "on", "yes" or "true" (1).
            if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
            text += "\"" + std::string(names[i]) + "\"";
        }
        text += " (" + std::to_string(v.Code) + ")";
    }
    return text;
}

TFieldRef ParseFieldRef(std::string_view text) {
    std::string_view name = text;
    std::string_view index;
    bool indexed = false;
    if (auto open = text.find('['); open != std::string_view::npos) {
        // Finding a '[' means the text is not empty, so back() is valid here.
        if (text.back() != ']')
            throw FieldError("\"" + std::string(text) +
                             "\" is not a field name like Controller[3]");
        name = text.substr(0, open);
        // In "Controller[3]" the bracket is at 10 and the size is 13, which leaves 13 - 10 - 2 = 1
        // character. The text ends in ']', so it has at least open + 2 characters and the
        // subtraction cannot wrap below zero.
        index = text.substr(open + 1, text.size() - open - 2);
        indexed = true;
    }
    // The name is looked up before the index is judged, so an unknown field is reported as such
    // whatever stands in the brackets.
    const TSettingsField& field = SettingsField(name);
    const std::string fieldName = field.Name;
    const std::string count = std::to_string(field.Count);
    if (!indexed) {
        if (field.Count > 1)
            throw FieldError(fieldName + " is an array of " + count + "; name one element, " +
                             fieldName + "[1] to " + fieldName + "[" + count + "]");
        return {&field, 1};
    }
    // Even [1] is refused for a single value, which keeps one spelling for each element.
    if (field.Count == 1) throw FieldError(fieldName + " is a single value and takes no index");
    std::size_t k = 0;
    auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), k);
    // from_chars takes no leading space and, for an unsigned type, no minus sign, so "-1" and " 3"
    // fail here, as does "3x". A number too large for size_t still has its digits consumed, so it
    // passes this test and is caught through ec below.
    if (index.empty() || end != index.data() + index.size())
        throw FieldError(std::string(text) + ": the index is not a whole number");
    if (ec != std::errc() || k < 1 || k > field.Count)
        throw FieldError(std::string(text) + ": index out of range (" + fieldName +
                         " runs from 1 to " + count + ")");
    return {&field, k};
}

std::vector<TFieldRef> ParseFieldSelection(std::string_view text) {
    // An exact field name selects each of its elements, which for a single value is just one. Text
    // with an index is never a field name, so it goes to ParseFieldRef, which also reports unknown
    // names.
    const TSettingsField* whole = FindSettingsField(text);
    if (!whole) return {ParseFieldRef(text)};
    std::vector<TFieldRef> refs;
    for (std::size_t k = 1; k <= whole->Count; ++k) refs.push_back({whole, k});
    return refs;
}

std::string FieldRefName(const TFieldRef& ref) {
    std::string name = ref.Field->Name;
    // The index is added only for arrays, because ParseFieldRef refuses one on a single value and
    // demands one on an array.
    if (ref.Field->Count > 1) name += "[" + std::to_string(ref.Index) + "]";
    return name;
}

}  // namespace terrivox
