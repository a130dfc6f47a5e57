#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "settings/Defaults.h"
#include "settings/FieldTable.h"

namespace terrivox {
namespace {

TEST(FieldTable, CoversEveryByteButTheReservedOnesAndTheMapWritersArea) {
    std::vector<int> owner(kSettingsImageSize, 0);
    for (const TSettingsField& f : SettingsFields())
        for (std::size_t i = 0; i < ElementSize(f) * f.Count; ++i) ++owner[f.Offset + i];
    struct Gap {
        std::size_t offset, size;
    };
    const Gap notFields[] = {{90, 2},    {97, 3},     {129, 2},    {140, 1},     {1299, 1},  {3210, 1},
                             {3262, 16392}, {19658, 2}, {19662, 2}, {19664, 332}, {19998, 2}};
    std::vector<int> expected(kSettingsImageSize, 1);
    for (const Gap& g : notFields)
        for (std::size_t i = 0; i < g.size; ++i) expected[g.offset + i] = 0;
    for (std::size_t i = 0; i < kSettingsImageSize; ++i) ASSERT_EQ(owner[i], expected[i]) << "byte " << i;
}

TEST(FieldTable, FindsFieldsByTheirRecordNames) {
    EXPECT_EQ(ParseFieldRef("LandWater").Field->Offset, offsetof(TMapSettings, LandWater));
    TFieldRef c3 = ParseFieldRef("Controller[3]");
    EXPECT_EQ(c3.Field->Offset, offsetof(TMapSettings, Controller));
    EXPECT_EQ(c3.Index, 3u);
    EXPECT_EQ(FieldRefName(c3), "Controller[3]");
    EXPECT_EQ(FieldRefName(ParseFieldRef("UnitHitPoints[58]")), "UnitHitPoints[58]");
    EXPECT_EQ(FindSettingsField("MapFileState"), nullptr);
    EXPECT_EQ(FindSettingsField("landwater"), nullptr) << "names are case-sensitive";
}

TEST(FieldTable, BadReferencesNameTheCulprit) {
    struct Case {
        const char* ref;
        const char* message;
    };
    const Case cases[] = {
        {"Foo", "\"Foo\" is not a settings field"},
        {"Reserved140", "\"Reserved140\" is not a settings field"},
        {"Controller", "Controller is an array of 8; name one element, Controller[1] to Controller[8]"},
        {"LandWater[1]", "LandWater is a single value and takes no index"},
        {"Controller[0]", "Controller[0]: index out of range (Controller runs from 1 to 8)"},
        {"Controller[9]", "Controller[9]: index out of range (Controller runs from 1 to 8)"},
        {"UnitHitPoints[80]", "UnitHitPoints[80]: index out of range (UnitHitPoints runs from 1 to 79)"},
        {"Controller[99999999999999999999999]",
         "Controller[99999999999999999999999]: index out of range (Controller runs from 1 to 8)"},
        {"Controller[x]", "Controller[x]: the index is not a whole number"},
        {"Controller[]", "Controller[]: the index is not a whole number"},
        {"Controller[3", "\"Controller[3\" is not a field name like Controller[3]"},
    };
    for (const Case& c : cases) {
        try {
            ParseFieldRef(c.ref);
            ADD_FAILURE() << c.ref << " was accepted";
        } catch (const FieldError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// Value text accepted for a field, and what GetFieldText gives back for it.
struct ValueCase {
    const char* ref;
    std::string value;
    const char* shown;
};

TEST(FieldValues, EveryKindTakesTheWholeRangeOfItsType) {
    const ValueCase cases[] = {
        {"RandomMethod", "255", "255"},       {"RandomMethod", "0", "0"},
        {"LandWater", "-128", "-128"},        {"LandWater", "127", "127"},
        {"LandWater", "+60", "60"},           {"RandomLandWater", "1", "1"},
        {"ResGoldAmt", "-2147483648", "-2147483648"}, {"ResGoldAmt", "2147483647", "2147483647"},
        {"UnitSectionLength", "65535", "65535"}, {"UnitRace[5]", "X", "'X'"},
        {"UnitRace[5]", "'\\''", "'\\''"},    {"UnitRace[5]", "'\\x00'", "'\\x00'"},
        {"MapDesc", "Two rivers", "\"Two rivers\""}, {"MapDesc", "\"Two rivers\"", "\"Two rivers\""},
        {"MapDesc", "", "\"\""},              {"MapDesc", std::string(32, 'x'), nullptr},
        {"MapFileName", "maps/one.pud", "\"maps/one.pud\""},
    };
    for (const ValueCase& c : cases) {
        TMapSettings s = ZeroSettings();
        TFieldRef ref = ParseFieldRef(c.ref);
        SetFieldText(s, ref, c.value);
        if (c.shown) {
            EXPECT_EQ(GetFieldText(s, ref), c.shown) << c.ref << "=" << c.value;
        }
    }
}

TEST(FieldValues, ValuesThatDoNotFitAreRefusedAndChangeNothing) {
    struct Case {
        const char* ref;
        std::string value;
        const char* message;
    };
    const Case cases[] = {
        {"RandomMethod", "256", "RandomMethod: 256 does not fit an unsigned byte (0 to 255)"},
        {"RandomMethod", "-1", "RandomMethod: -1 does not fit an unsigned byte (0 to 255)"},
        {"LandWater", "128", "LandWater: 128 does not fit a signed byte (-128 to 127)"},
        {"LandWater", "200", "LandWater: 200 does not fit a signed byte (-128 to 127)"},
        {"RandomRivers", "2", "RandomRivers: 2 does not fit a flag (0 to 1)"},
        {"ResGoldAmt", "2147483648", "ResGoldAmt: 2147483648 does not fit a signed 32-bit number (-2147483648 to 2147483647)"},
        {"ResGoldAmt", "99999999999999999999", "ResGoldAmt: 99999999999999999999 does not fit a signed 32-bit number (-2147483648 to 2147483647)"},
        {"HalfWidth", "65536", "HalfWidth: 65536 does not fit an unsigned 16-bit number (0 to 65535)"},
        {"Controller[3]", "four", "Controller[3]: \"four\" is not a whole number"},
        {"Controller[3]", "4.5", "Controller[3]: \"4.5\" is not a whole number"},
        {"Controller[3]", "", "Controller[3]: \"\" is not a whole number"},
        {"Controller[3]", "+-4", "Controller[3]: \"+-4\" is not a whole number"},
        {"Controller[3]", " 4", "Controller[3]: \" 4\" is not a whole number"},
        {"UnitRace[1]", "HO", "UnitRace[1]: \"HO\" is not a single character"},
        {"UnitRace[1]", "", "UnitRace[1]: \"\" is not a single character"},
        {"MapDesc", std::string(33, 'x'), "MapDesc: a text of 33 characters does not fit (at most 32)"},
        {"MapDesc", "\"bad \\q\"", "MapDesc: unknown escape \\q"},
        {"MapDesc", "\"bad \\x4\"", "MapDesc: \\x needs two hexadecimal digits"},
        {"MapFileName", std::string(51, 'f'), "MapFileName: a text of 51 characters does not fit (at most 50)"},
    };
    TMapSettings before = ZeroSettings();
    ApplyFirstRunDefaults(before);
    for (const Case& c : cases) {
        TMapSettings s = before;
        try {
            SetFieldText(s, ParseFieldRef(c.ref), c.value);
            ADD_FAILURE() << c.ref << "=" << c.value << " was accepted";
        } catch (const FieldError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0) << c.ref << "=" << c.value << " changed the record";
    }
}

TEST(FieldValues, NumbersLandInTheirElementLittleEndian) {
    TMapSettings s = ZeroSettings();
    ApplyFieldAssignment(s, "UnitHitPoints[58]=258");
    ApplyFieldAssignment(s, "Controller[3]=4");
    ApplyFieldAssignment(s, "ResGoldMine=-56");
    const auto* b = reinterpret_cast<const unsigned char*>(&s);
    const std::size_t hp58 = offsetof(TMapSettings, UnitHitPoints) + 57 * 4;
    EXPECT_EQ(b[hp58], 2);
    EXPECT_EQ(b[hp58 + 1], 1);
    EXPECT_EQ(s.UnitHitPoints[58], 258);
    EXPECT_EQ(s.Controller[3], 4);
    EXPECT_EQ(s.Controller[2], 0);
    EXPECT_EQ(static_cast<uint8_t>(s.ResGoldMine), 200) << "a signed byte -56 is the byte 200";
}

TEST(FieldValues, ShownTextsReadBackToTheSameBytes) {
    TMapSettings s = ZeroSettings();
    const std::string awkward = std::string("say \"hi\" \\ ") + char(0xE9) + char(0x01) + "'";
    s.MapDesc.assign(awkward);
    TFieldRef ref = ParseFieldRef("MapDesc");
    std::string shown = GetFieldText(s, ref);
    EXPECT_EQ(shown, "\"say \\\"hi\\\" \\\\ \\xE9\\x01'\"");
    TMapSettings t = ZeroSettings();
    SetFieldText(t, ref, shown);
    EXPECT_EQ(t.MapDesc.str(), awkward);
}

TEST(FieldValues, AnOverlongStoredLengthShowsTheWholeCapacity) {
    TMapSettings s = ZeroSettings();
    s.MapDesc.assign(std::string(32, 'd'));
    s.MapDesc.len = 250;  // only a hand-made file holds this
    EXPECT_EQ(GetFieldText(s, ParseFieldRef("MapDesc")), "\"" + std::string(32, 'd') + "\"");
}

TEST(FieldValues, AnAssignmentNeedsAnEqualsSign) {
    TMapSettings s = ZeroSettings();
    EXPECT_THROW(ApplyFieldAssignment(s, "LandWater60"), FieldError);
    ApplyFieldAssignment(s, "MapDesc=a=b");
    EXPECT_EQ(s.MapDesc.str(), "a=b");
}

// Arrays count from 1, so an array's last element is its count, and one above it is refused.
// The first-run value of the last element, shown and set again on an empty record, lands in
// the array's last bytes and nowhere else.
TEST(FieldTableBounds, AnArraysLastElementIsItsCountAndOneAboveIsRefused) {
    TMapSettings firstRun = ZeroSettings();
    ApplyFirstRunDefaults(firstRun);
    const auto* want = reinterpret_cast<const unsigned char*>(&firstRun);
    int arrays = 0, nonzero = 0;
    for (const TSettingsField& f : SettingsFields()) {
        if (f.Count < 2) continue;
        ++arrays;
        const std::string name = f.Name;
        const std::string last = name + "[" + std::to_string(f.Count) + "]";
        const TFieldRef ref = ParseFieldRef(last);
        EXPECT_EQ(ref.Index, f.Count) << last;
        EXPECT_EQ(FieldRefName(ref), last);
        EXPECT_THROW(ParseFieldRef(name + "[" + std::to_string(f.Count + 1) + "]"), FieldError)
            << name;
        TMapSettings s = ZeroSettings();
        SetFieldText(s, ref, GetFieldText(firstRun, ref));
        const auto* b = reinterpret_cast<const unsigned char*>(&s);
        const std::size_t from = f.Offset + (f.Count - 1) * ElementSize(f);
        const std::size_t to = f.Offset + f.Count * ElementSize(f);
        std::size_t wrong = 0, first = 0;
        for (std::size_t i = 0; i < sizeof s; ++i) {
            const bool inLast = i >= from && i < to;
            if (b[i] != (inLast ? want[i] : 0) && wrong++ == 0) first = i;
            if (inLast && b[i] != 0) ++nonzero;
        }
        EXPECT_EQ(wrong, 0u) << last << ": first wrong byte " << first;
    }
    EXPECT_GT(arrays, 10);
    EXPECT_GT(nonzero, 10);
}

}  // namespace
}  // namespace terrivox
