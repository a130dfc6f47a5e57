/*
 * Checks the table that describes the settings record field by field, and the functions that read
 * and write the record through it. A reference such as Controller[3] is parsed into a field and an
 * index counted from 1; the set functions turn a text or a number into bytes at that place, and
 * the get functions turn the bytes back into a number, a text or a caption. Some tests walk the
 * whole table, so a new field is covered as soon as it is listed; others run lists of cases.
 * Refusals arrive as FieldError, and several tests compare its wording exactly, so changing a
 * message means changing the expected text here.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "settings/Defaults.h"
#include "settings/FieldTable.h"

namespace terrivox {
namespace {

// Counts for each byte how many fields claim it and compares that with a map made from the gaps
// alone. A byte claimed twice shows as 2 and a forgotten one as 0, so overlaps and holes both
// fail. A field that is added, moved or resized needs the gap list to change with it.
TEST(FieldTable, CoversEveryByteButTheReservedOnesAndTheMapWritersArea) {
    std::vector<int> owner(kSettingsImageSize, 0);
    for (const TSettingsField& f : SettingsFields())
        for (std::size_t i = 0; i < ElementSize(f) * f.Count; ++i) ++owner[f.Offset + i];
    struct Gap {
        std::size_t offset, size;
    };
    // Offset and length of each stretch that belongs to no field. For example {3262, 16392} covers
    // bytes 3262 to 19653, so a field must own byte 19654; the last entry ends at 20000.
    const Gap notFields[] = {{90, 2},    {97, 3},      {129, 2},      {140, 1},
                             {1299, 1},  {3210, 1},    {3262, 16392}, {19658, 2},
                             {19662, 2}, {19664, 332}, {19998, 2}};
    // Each byte is taken to have exactly one owner until a gap clears it to 0.
    std::vector<int> expected(kSettingsImageSize, 1);
    for (const Gap& g : notFields)
        for (std::size_t i = 0; i < g.size; ++i) expected[g.offset + i] = 0;
    // ASSERT stops at the first differing byte, so one misplaced field does not print a line for
    // each byte after it.
    for (std::size_t i = 0; i < kSettingsImageSize; ++i)
        ASSERT_EQ(owner[i], expected[i]) << "byte " << i;
}

TEST(FieldTable, FindsFieldsByTheirRecordNames) {
    EXPECT_EQ(ParseFieldRef("LandWater").Field->Offset, offsetof(TMapSettings, LandWater));
    // The field and the index stay separate: Offset remains that of the whole array, and Index
    // keeps the 3 as written, not a position counted from 0.
    TFieldRef c3 = ParseFieldRef("Controller[3]");
    EXPECT_EQ(c3.Field->Offset, offsetof(TMapSettings, Controller));
    EXPECT_EQ(c3.Index, 3u);
    EXPECT_EQ(FieldRefName(c3), "Controller[3]");
    EXPECT_EQ(FieldRefName(ParseFieldRef("UnitHitPoints[58]")), "UnitHitPoints[58]");
    // An unknown name is a null result here, while ParseFieldRef throws for it.
    EXPECT_EQ(FindSettingsField("MapFileState"), nullptr);
    EXPECT_EQ(FindSettingsField("landwater"), nullptr) << "names are case-sensitive";
}

// The message must tell apart an unknown name, a missing index, an index on a single value, an
// index out of range, an index that is no number and a broken bracket. The index of 23 digits is
// too large for a 64-bit integer, yet it must be reported as out of range with its digits intact,
// not as something that is no number.
TEST(FieldTable, BadReferencesNameTheCulprit) {
    struct Case {
        const char* ref;
        const char* message;
    };
    const Case cases[] = {
        {"Foo", "\"Foo\" is not a settings field"},
        {"Reserved140", "\"Reserved140\" is not a settings field"},
        {"Controller",
         "Controller is an array of 8; name one element, Controller[1] to Controller[8]"},
        {"LandWater[1]", "LandWater is a single value and takes no index"},
        {"Controller[0]", "Controller[0]: index out of range (Controller runs from 1 to 8)"},
        {"Controller[9]", "Controller[9]: index out of range (Controller runs from 1 to 8)"},
        {"UnitHitPoints[80]",
         "UnitHitPoints[80]: index out of range (UnitHitPoints runs from 1 to 79)"},
        {"Controller[99999999999999999999999]",
         "Controller[99999999999999999999999]: index out of range (Controller runs from 1 to 8)"},
        {"Controller[x]", "Controller[x]: the index is not a whole number"},
        {"Controller[]", "Controller[]: the index is not a whole number"},
        {"Controller[3", "\"Controller[3\" is not a field name like Controller[3]"},
    };
    for (const Case& c : cases) {
        try {
            ParseFieldRef(c.ref);
            // Reached only if nothing was thrown. ADD_FAILURE records the failure and lets the
            // loop go on to the remaining cases.
            ADD_FAILURE() << c.ref << " was accepted";
        } catch (const FieldError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// A bare array name, which ParseFieldRef refuses, is accepted by ParseFieldSelection and expands
// to its elements in order. An indexed element or a single value gives a list of one, and bad
// names or indexes throw as they do for a single reference.
TEST(FieldTable, SelectsAWholeArrayOrOneElement) {
    const std::vector<TFieldRef> controllers = ParseFieldSelection("Controller");
    ASSERT_EQ(controllers.size(), 8u);
    EXPECT_EQ(FieldRefName(controllers.front()), "Controller[1]");
    EXPECT_EQ(FieldRefName(controllers.back()), "Controller[8]");
    ASSERT_EQ(ParseFieldSelection("Controller[3]").size(), 1u);
    EXPECT_EQ(ParseFieldSelection("Controller[3]")[0].Index, 3u);
    EXPECT_EQ(FieldRefName(ParseFieldSelection("LandWater").at(0)), "LandWater");
    EXPECT_THROW(ParseFieldSelection("Nope"), FieldError);
    EXPECT_THROW(ParseFieldSelection("Controller[9]"), FieldError);
}

// Every number field takes the ends of its range and refuses what lies just outside; a coded
// field takes each of its codes and no other.
TEST(FieldValues, EveryNumberFieldTakesItsRangeAndNothingOutside) {
    for (const TSettingsField& f : SettingsFields()) {
        if (!f.IsNumber()) continue;
        // The last element is used, so a wrong element size or count would also show; for a single
        // value this is index 1.
        const TFieldRef ref{&f, f.Count};
        // The neighbours are computed as long long, so they do not wrap at the width of the field:
        // a range of 0 to 255 gives -1 and 256.
        std::vector<long long> allowed{f.Low, f.High}, refused{f.Low - 1, f.High + 1};
        // Codes need not be consecutive (MapSize has 0, 32, 64, 96 and 128), so the ends of a
        // range say little about them. The codes themselves become the accepted values, and three
        // fixed numbers are tried as outsiders.
        if (f.Coded()) {
            allowed.clear();
            refused = {-1, 254, 1000};
            for (const TFieldValue& v : f.Values) allowed.push_back(v.Code);
        }
        for (long long n : allowed) {
            TMapSettings s = ZeroSettings();
            SetFieldText(s, ref, std::to_string(n));
            EXPECT_EQ(GetFieldNumber(s, ref), n) << f.Name;
            // The text of a number field is its digits even when the code has a name; the caption
            // comes only from GetFieldCaption.
            EXPECT_EQ(GetFieldText(s, ref), std::to_string(n)) << f.Name;
        }
        for (long long n : refused) {
            // One of the fixed outsiders may be a real code of some field, so it is tried only
            // where the field does not allow it.
            if (IsAllowedValue(f, n)) continue;
            TMapSettings s = ZeroSettings();
            EXPECT_THROW(SetFieldText(s, ref, std::to_string(n)), FieldError) << f.Name << "=" << n;
        }
    }
}

// Tries the caption and each alias of a code in four spellings: as listed, in upper case, in lower
// case and in double quotes. Whichever name was given, the caption must come back, not the alias.
TEST(FieldValues, EveryNameOfEveryCodedFieldSetsItsCodeAndShowsBackByCaption) {
    auto upper = [](std::string t) {
        // The cast to unsigned char matters because std::toupper is undefined for negative values,
        // which a plain char may hold.
        for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return t;
    };
    auto lower = [](std::string t) {
        for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return t;
    };
    for (const TSettingsField& f : SettingsFields()) {
        const TFieldRef ref{&f, 1};
        for (const TFieldValue& v : f.Values) {
            std::vector<std::string> names{v.Caption};
            std::string aliases = v.Aliases;
            // Splits the aliases at each bar: "a|b" gives "a", leaves "b", then gives "b" and ends
            // with an empty string. The body sets bar before the loop step reads it, and when no
            // bar is found substr(0, npos) takes all that is left.
            for (std::size_t bar; !aliases.empty();
                 aliases = bar == std::string::npos ? "" : aliases.substr(bar + 1)) {
                bar = aliases.find('|');
                names.push_back(aliases.substr(0, bar));
            }
            for (const std::string& name : names)
                for (const std::string& given :
                     {name, upper(name), lower(name), "\"" + name + "\""}) {
                    TMapSettings s = ZeroSettings();
                    // A code other than the one expected, so that a set that does nothing shows.
                    SetFieldText(s, ref,
                                 std::to_string(f.Values[0].Code == v.Code ? f.Values[1].Code
                                                                           : f.Values[0].Code));
                    // The set under test. The step before it relies on a coded field having at
                    // least two values: when v is the first one, the second supplies the different
                    // starting code.
                    SetFieldText(s, ref, given);
                    EXPECT_EQ(GetFieldNumber(s, ref), v.Code) << f.Name << "=" << given;
                    EXPECT_STREQ(GetFieldCaption(s, ref), v.Caption) << f.Name << "=" << given;
                }
        }
    }
}

// Shows which spellings lead to a code: case does not matter, an underscore serves as well as a
// hyphen (Rescue_Active, AIR_ATTACK), and full captions work beside their short forms. The plain
// code is accepted too, as in MapSize 96.
TEST(FieldValues, NamesTakeTheirCommandLineForms) {
    struct Case {
        const char* ref;
        const char* value;
        long long code;
    };
    const Case cases[] = {
        {"Controller[3]", "Computer", 4},
        {"Controller[3]", "rescue-passive", 6},
        {"Controller[3]", "Rescue_Active", 7},
        {"Controller[3]", "rescue-random", 0},
        {"Controller[3]", "none", 3},
        {"Race[2]", "orc", 1},
        {"AI[2]", "sea-attack", 25},
        {"AI[2]", "AIR_ATTACK", 26},
        {"AI[2]", "random", 255},
        {"Climate", "swamp", 3},
        {"Climate", "Swamp (v1.3 only)", 3},
        {"MapSize", "extra-small", 32},
        {"MapSize", "Large Map", 128},
        {"MapSize", "random", 0},
        {"MapSize", "96", 96},
        {"RandomMethod", "raw", 2},
        {"RandomMethod", "weighted variance method", 1},
        {"RandomRivers", "Yes", 1},
        {"RandomRivers", "false", 0},
    };
    for (const Case& c : cases) {
        TMapSettings s = ZeroSettings();
        const TFieldRef ref = ParseFieldRef(c.ref);
        SetFieldText(s, ref, c.value);
        EXPECT_EQ(GetFieldNumber(s, ref), c.code) << c.ref << "=" << c.value;
    }
}

// Characters are shown in single quotes and texts in double quotes, whether or not the input had
// quotes. Inside quotes an escape is decoded, so '\x00' sets a zero byte.
TEST(FieldValues, TextsAndCharactersTakeWhatTheyHold) {
    struct Case {
        const char* ref;
        std::string value;
        const char* shown;
    };
    const Case cases[] = {
        {"UnitRace[5]", "X", "'X'"},
        {"UnitRace[5]", "'\\''", "'\\''"},
        {"UnitRace[5]", "'\\x00'", "'\\x00'"},
        {"MapDesc", "Two rivers", "\"Two rivers\""},
        {"MapDesc", "\"Two rivers\"", "\"Two rivers\""},
        {"MapDesc", "", "\"\""},
        {"MapDesc", std::string(32, 'x'), nullptr},
        {"MapFileName", "maps/one.pud", "\"maps/one.pud\""},
    };
    for (const Case& c : cases) {
        TMapSettings s = ZeroSettings();
        TFieldRef ref = ParseFieldRef(c.ref);
        SetFieldText(s, ref, c.value);
        // A null shown text marks a case that only has to be accepted without throwing: 32
        // characters fill MapDesc exactly.
        if (c.shown) {
            EXPECT_EQ(GetFieldText(s, ref), c.shown) << c.ref << "=" << c.value;
        }
    }
}

// Each refusal must name the element, repeat the input and say what would be accepted. Input that
// is a number appears bare, other input in quotes. A number of 20 digits, too large for 64 bits,
// still counts as a number out of range.
TEST(FieldValues, ValuesThatDoNotFitAreRefusedWithWhatIsAcceptedAndChangeNothing) {
    struct Case {
        const char* ref;
        std::string value;
        std::string message;
    };
    // Expected list for a coded field: the caption first, then its aliases, then the code in
    // parentheses. The order is that of the table, not of the codes.
    const std::string controllers =
        "give one of: \"Human\" (5); \"Computer\" (4); \"Rescue (Passive)\" or \"rescue-passive\" "
        "(6); "
        "\"Rescue (Active)\" or \"rescue-active\" (7); \"Rescue (Rnd)\" or \"rescue-random\" (0); "
        "\"None\" (3)";
    const std::string flags =
        "give one of: \"on\", \"yes\" or \"true\" (1); \"off\", \"no\" or \"false\" (0)";
    const Case cases[] = {
        {"LandWater", "101", "LandWater: 101 is not allowed, give 0 to 100"},
        {"LandWater", "-1", "LandWater: -1 is not allowed, give 0 to 100"},
        {"LandWater", "four", "LandWater: \"four\" is not a whole number, give 0 to 100"},
        {"LandWater", "4.5", "LandWater: \"4.5\" is not a whole number, give 0 to 100"},
        {"LandWater", "", "LandWater: \"\" is not a whole number, give 0 to 100"},
        {"LandWater", "+-4", "LandWater: \"+-4\" is not a whole number, give 0 to 100"},
        {"LandWater", " 4", "LandWater: \" 4\" is not a whole number, give 0 to 100"},
        {"NumberOfPlayers", "9", "NumberOfPlayers: 9 is not allowed, give 0 to 8"},
        {"ResGoldMine", "128", "ResGoldMine: 128 is not allowed, give 0 to 127"},
        {"ResGoldAmt", "99999999999999999999",
         "ResGoldAmt: 99999999999999999999 is not allowed, give 0 to 255"},
        {"UnitVisibleRange[2]", "256", "UnitVisibleRange[2]: 256 is not allowed, give 0 to 255"},
        {"StageCount", "2147483648",
         "StageCount: 2147483648 is not allowed, give -2147483648 to 2147483647"},
        // What the map's 16-bit words cannot hold.
        {"UnitHitPoints[2]", "70000", "UnitHitPoints[2]: 70000 is not allowed, give 0 to 65535"},
        {"UpgradeGoldCost[3]", "99999",
         "UpgradeGoldCost[3]: 99999 is not allowed, give 0 to 65535"},
        {"StartGold[1]", "-1", "StartGold[1]: -1 is not allowed, give 0 to 65535"},
        {"HalfWidth", "65536", "HalfWidth: 65536 is not allowed, give 0 to 65535"},
        {"Controller[3]", "Compter", "Controller[3]: \"Compter\" is not allowed, " + controllers},
        {"Controller[3]", "1", "Controller[3]: 1 is not allowed, " + controllers},
        {"RandomRivers", "maybe", "RandomRivers: \"maybe\" is not allowed, " + flags},
        {"RandomRivers", "2", "RandomRivers: 2 is not allowed, " + flags},
        {"MapSize", "50",
         "MapSize: 50 is not allowed, give one of: \"Extra Small Map\" or \"Extra Small\" (32); "
         "\"Small Map\" or \"Small\" (64); \"Medium Map\" or \"Medium\" (96); \"Large Map\" or "
         "\"Large\" (128); "
         "\"Random\" (0)"},
        {"UnitRace[1]", "HO", "UnitRace[1]: \"HO\" is not a single character"},
        {"UnitRace[1]", "", "UnitRace[1]: \"\" is not a single character"},
        {"MapDesc", std::string(33, 'x'),
         "MapDesc: a text of 33 characters does not fit (at most 32)"},
        {"MapDesc", "\"bad \\q\"", "MapDesc: unknown escape \\q"},
        {"MapDesc", "\"bad \\x4\"", "MapDesc: \\x needs two hexadecimal digits"},
        {"MapFileName", std::string(51, 'f'),
         "MapFileName: a text of 51 characters does not fit (at most 50)"},
    };
    // The record starts from the first-run values, not from zeros, so a refused set that cleared a
    // field holding a nonzero value would be noticed.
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
        // Comparing the whole record also catches a write to a neighbouring field or a text that
        // was partly copied before the refusal.
        EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0)
            << c.ref << "=" << c.value << " changed the record";
    }
}

// Checks the raw bytes as well as the members, since the layout of the record matters and not only
// what reads back. 258 is 0x0102, so its low byte 2 comes first and 1 follows.
TEST(FieldValues, NumbersLandInTheirElementLittleEndian) {
    TMapSettings s = ZeroSettings();
    ApplyFieldAssignment(s, "UnitHitPoints[58]=258");
    ApplyFieldAssignment(s, "Controller[3]=4");
    ApplyFieldAssignment(s, "StageCount=-2");
    const auto* b = reinterpret_cast<const unsigned char*>(&s);
    // Element 58 lies 57 elements after the first, at 4 bytes each: 228 bytes past the start of
    // the array.
    const std::size_t hp58 = offsetof(TMapSettings, UnitHitPoints) + 57 * 4;
    EXPECT_EQ(b[hp58], 2);
    EXPECT_EQ(b[hp58 + 1], 1);
    EXPECT_EQ(s.UnitHitPoints[58], 258);
    EXPECT_EQ(s.Controller[3], 4);
    // The neighbour must stay 0; an index taken as counted from 0 or shifted by one would show
    // here or in the line above.
    EXPECT_EQ(s.Controller[2], 0);
    EXPECT_EQ(s.StageCount, -2);
    // -2 is stored as FE FF FF FF, so the highest byte proves that the sign fills all four bytes.
    EXPECT_EQ(b[offsetof(TMapSettings, StageCount) + 3], 0xFF);
}

// Reading does not apply the limits that setting does: a stored value outside the range is shown
// as it is, so 200 in a signed byte reads as 200 - 256 = -56. A caption is null both for a code
// without a name and for a field without named codes.
TEST(FieldValues, StoredBytesReadAsTheirTypeAndUnnamedCodesHaveNoCaption) {
    TMapSettings s = ZeroSettings();
    s.LandWater = static_cast<int8_t>(200);  // only a hand-made file holds this
    s.Controller[2] = 1;
    s.Controller[3] = ControllerRescuePassive;
    EXPECT_EQ(GetFieldText(s, ParseFieldRef("LandWater")), "-56");
    EXPECT_EQ(GetFieldCaption(s, ParseFieldRef("Controller[2]")), nullptr);
    EXPECT_STREQ(GetFieldCaption(s, ParseFieldRef("Controller[3]")), "Rescue (Passive)");
    EXPECT_EQ(GetFieldCaption(s, ParseFieldRef("LandWater")), nullptr);
}

// The shown form must be valid input that gives back the same text. Double quotes and backslashes
// get a backslash, bytes outside printable ASCII become \x with two hexadecimal digits, and a
// single quote needs no escape within double quotes.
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

// The length is stored beside the characters and may claim more than the 32 there are. Reading
// must stop at the capacity, or it would run into the fields that follow.
TEST(FieldValues, AnOverlongStoredLengthShowsTheWholeCapacity) {
    TMapSettings s = ZeroSettings();
    s.MapDesc.assign(std::string(32, 'd'));
    s.MapDesc.len = 250;  // only a hand-made file holds this
    EXPECT_EQ(GetFieldText(s, ParseFieldRef("MapDesc")), "\"" + std::string(32, 'd') + "\"");
}

// The text is split at the first equals sign only, so a value may contain further ones:
// MapDesc=a=b stores a=b.
TEST(FieldValues, AnAssignmentNeedsAnEqualsSign) {
    TMapSettings s = ZeroSettings();
    EXPECT_THROW(ApplyFieldAssignment(s, "LandWater60"), FieldError);
    ApplyFieldAssignment(s, "MapDesc=a=b");
    EXPECT_EQ(s.MapDesc.str(), "a=b");
}

// The pages store numbers through this: what the field allows lands in its width; anything
// else, or a field that holds no number, is refused and changes nothing.
TEST(FieldValues, SetFieldNumberTakesWhatTheFieldAllowsOnly) {
    TMapSettings s = ZeroSettings();
    // The highest allowed numbers are used: 65535 for hit points, although the element is 4 bytes
    // wide, and 255 for a single byte, which must not come back as -1.
    SetFieldNumber(s, ParseFieldRef("UnitHitPoints[3]"), 65535);
    SetFieldNumber(s, ParseFieldRef("UnitArmor[2]"), 255);
    SetFieldNumber(s, ParseFieldRef("RandomUnitArmor[2]"), 1);
    EXPECT_EQ(s.UnitHitPoints[3], 65535);
    EXPECT_EQ(s.UnitArmor[2], 255);
    EXPECT_EQ(s.RandomUnitArmor[2], 1);
    const struct {
        const char* ref;
        long long value;
        const char* message;
    } refused[] = {
        {"UnitHitPoints[3]", 65536, "UnitHitPoints[3]: 65536 is not allowed, give 0 to 65535"},
        {"UnitArmor[2]", -1, "UnitArmor[2]: -1 is not allowed, give 0 to 255"},
        {"RandomUnitArmor[2]", 2,
         "RandomUnitArmor[2]: 2 is not allowed, give one of: \"on\", \"yes\" or \"true\" (1); "
         "\"off\", \"no\" or \"false\" (0)"},
        {"MapDesc", 1, "MapDesc holds no number"},
    };
    // Taken after the three accepted sets, so the one comparison at the end covers all the
    // refusals together.
    const TMapSettings before = s;
    for (const auto& c : refused) {
        try {
            SetFieldNumber(s, ParseFieldRef(c.ref), c.value);
            ADD_FAILURE() << c.ref << " took " << c.value;
        } catch (const FieldError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_EQ(std::memcmp(&s, &before, sizeof s), 0);
}

// Arrays count from 1, so an array's last element is its count, and one above it is refused.
// The first-run value of the last element, shown and set again on an empty record, lands in
// the array's last bytes and nowhere else.
TEST(FieldTableBounds, AnArraysLastElementIsItsCountAndOneAboveIsRefused) {
    // Supplies realistic values for the last elements; the records written to below start empty.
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
        // One above the count must throw: for Controller, with 8 elements, that is Controller[9].
        EXPECT_THROW(ParseFieldRef(name + "[" + std::to_string(f.Count + 1) + "]"), FieldError)
            << name;
        TMapSettings s = ZeroSettings();
        // The value travels as text, out of one record and into the other, so reading and writing
        // must agree on the place and the format.
        SetFieldText(s, ref, GetFieldText(firstRun, ref));
        const auto* b = reinterpret_cast<const unsigned char*>(&s);
        // Byte range of the last element, with the end excluded. UnitHitPoints has 79 elements of
        // 4 bytes, so it runs from 312 to 316 past the field's offset.
        const std::size_t from = f.Offset + (f.Count - 1) * ElementSize(f);
        const std::size_t to = f.Offset + f.Count * ElementSize(f);
        std::size_t wrong = 0, first = 0;
        for (std::size_t i = 0; i < sizeof s; ++i) {
            const bool inLast = i >= from && i < to;
            // Inside the range the byte must equal the first-run value, outside it must still be
            // zero. The count rises only on a mismatch, so first keeps the position of the
            // earliest one.
            if (b[i] != (inLast ? want[i] : 0) && wrong++ == 0) first = i;
            if (inLast && b[i] != 0) ++nonzero;
        }
        EXPECT_EQ(wrong, 0u) << last << ": first wrong byte " << first;
    }
    // Guards against a test that passes because it compared nothing: more than ten arrays must
    // have been visited, and more than ten of the bytes written must be nonzero.
    EXPECT_GT(arrays, 10);
    EXPECT_GT(nonzero, 10);
}

}  // namespace
}  // namespace terrivox
