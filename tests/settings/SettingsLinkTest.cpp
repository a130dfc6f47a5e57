/*
 * Checks how settings are written to and read from the text of a link. One test pins the exact
 * text for a few changes, one sends random records through WriteSettingsLink and back through
 * ReadSettingsLink, and one feeds in faulty links to see that each bad part is reported while the
 * others still apply. The field table drives the random records and the comparison, so a field
 * added to the table is covered without a change here.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "common/FirstRunRecord.h"
#include "settings/FieldTable.h"
#include "settings/SettingsLink.h"

namespace terrivox {
namespace {

using testkit::FirstRunRecord;

// Every field element set to a value its field allows, texts full of the marks a link must
// escape.
TMapSettings AnyAllowedRecord(std::mt19937& pick) {
    // Starts from the first-run record and writes through SetFieldText, so each value goes in as
    // text, in the same form a reader would take.
    TMapSettings s = FirstRunRecord();
    const std::string marks = "&=#%+ \"'\\[]?/Az09~\x01\x7f\x80\xe9\xff";
    for (const TSettingsField& f : SettingsFields()) {
        for (std::size_t k = 1; k <= f.Count; ++k) {
            const TFieldRef ref{&f, k};
            if (pick() % 3 == 0) continue;  // some left at the first-run value
            std::string value;
            if (f.Coded()) {
                value = std::to_string(f.Values[pick() % f.Values.size()].Code);
            } else if (f.IsNumber()) {
                // The span counts both ends: 0 to 100 gives 101, so High itself can be picked. It
                // is held in 64 bits, since a full 32-bit range has 2^32 values.
                const auto span = uint64_t(f.High - f.Low) + 1;
                value = std::to_string(f.Low + (long long)(uint64_t(pick()) % span));
            } else {
                // A character field takes exactly one mark; a text may be empty or fill its
                // capacity.
                const std::size_t length =
                    f.Kind == FieldType::Char ? 1 : pick() % (f.TextCapacity + 1);
                for (std::size_t i = 0; i < length; ++i) value += marks[pick() % marks.size()];
                // Puts the value in quotes with a backslash before each quote or backslash, so
                // that a\b becomes "a\\b". The lambda reads the old value before the assignment
                // replaces it. A character field gets single quotes outside instead.
                value = "\"" + [&] {
                    std::string q;
                    for (char c : value) {
                        if (c == '"' || c == '\\') q += '\\';
                        q += c;
                    }
                    return q;
                }() + "\"";
                if (f.Kind == FieldType::Char) value[0] = value.back() = '\'';
            }
            SetFieldText(s, ref, value);
        }
    }
    return s;
}

TEST(SettingsLink, NamesOnlyTheSeedAndWhatDiffersFromTheFirstRunRecord) {
    // With no seed and nothing changed the link is empty, so default options are not written
    // either.
    TSettingsLink link;
    link.Record = FirstRunRecord();
    EXPECT_EQ(WriteSettingsLink(link), "");
    link.Seed = 123;
    link.Record.MapSize = 64;
    link.Record.Climate = 1;
    link.Record.Controller[3] = ControllerRescuePassive;
    link.Record.AI[2] = AISeaAttack;
    link.Record.MapDesc.assign("Two rivers & a lake");
    link.Record.MapFileName.assign("maps/x.pud");  // each front end names its own file
    link.Answer = TLinkAnswer::Ignore;
    link.Symmetry = "half-turn";
    // The options come first and the fields after them, in an order independent of the assignments
    // above. Coded values appear by name, such as Small for size 64, and a space and an ampersand
    // in a text become %20 and %26.
    EXPECT_EQ(WriteSettingsLink(link),
              "seed=123&unplaced=ignore&symmetry=half-turn&MapDesc=Two%20rivers%20%26%20a%20lake&"
              "Controller[3]=rescue-passive&AI[2]=Sea-Attack&Climate=Winter&MapSize=Small");
}

TEST(SettingsLink, ReadsBackEveryFieldItWrote) {
    // The engine's sequence is fixed by the standard, so a failing round comes back on the next
    // run.
    std::mt19937 pick(7);
    for (int round = 0; round < 40; ++round) {
        TSettingsLink link;
        link.Record = AnyAllowedRecord(pick);
        link.Seed = uint32_t(pick());
        link.Answer = TLinkAnswer(pick() % 3);
        link.MaxAttempts = 1 + int(pick() % 100);
        link.Symmetry = std::vector<const char*>{"none", "mirror", "quarter-turn"}[pick() % 3];
        const std::string text = WriteSettingsLink(link);
        // The leading # is how a page address hands over its fragment; the reader must accept it.
        const TLinkReading back = ReadSettingsLink("#" + text);
        ASSERT_TRUE(back.Errors.empty()) << back.Errors.front() << "\n" << text;
        EXPECT_EQ(back.Link.Seed, link.Seed);
        EXPECT_EQ(back.Link.Answer, link.Answer);
        EXPECT_EQ(back.Link.MaxAttempts, link.MaxAttempts);
        EXPECT_EQ(back.Link.Symmetry, link.Symmetry);
        for (const TSettingsField& f : SettingsFields()) {
            if (std::string_view(f.Name) == "MapFileName") continue;
            // Compared as text, element by element, so a failure names the field and its index.
            for (std::size_t k = 1; k <= f.Count; ++k)
                ASSERT_EQ(GetFieldText(back.Link.Record, {&f, k}),
                          GetFieldText(link.Record, {&f, k}))
                    << FieldRefName({&f, k}) << " in " << text;
        }
    }
}

TEST(SettingsLink, NamesEachPartItCannotReadAndFillsTheRest) {
    // The seed 4294967296 is 2^32, one more than 32 bits can hold. Every text also carries
    // Climate=Winter, before or after the bad part, to show that an error does not stop the
    // reading.
    struct Case {
        const char* text;
        std::vector<const char*> errors;  // a piece of each message, in order
    };
    const Case cases[] = {
        {"https://example.org/terrivox/index.html#seed=9&Climate=Winter", {}},
        {"seed=9&&Climate=Winter&", {}},
        {"seed=x&Climate=Winter", {"seed=x"}},
        {"seed=4294967296&Climate=Winter", {"seed=4294967296"}},
        // 200 does not fit LandWater's signed byte; 101 would, and is kept as a file keeps it.
        {"Climate=Winter&LandWater=200&MapSize=Huge",
         {"LandWater=200: ", "0 to 100", "MapSize=Huge"}},
        {"Climate=Winter&LandWater=101&Race[2]=9", {}},
        {"Climate=Winter&Nope=1&Controller[9]=Human&Controller",
         {"Nope", "Controller[9]", "Controller"}},
        {"seed=9&Climate=Winter&unplaced=maybe&attempts=0", {"unplaced=maybe", "attempts=0"}},
        {"seed=9&symmetry=&Climate=Winter", {"symmetry="}},
    };
    for (const Case& c : cases) {
        const TLinkReading r = ReadSettingsLink(c.text);
        std::string all;
        for (const std::string& e : r.Errors) all += e + "\n";
        for (const char* piece : c.errors) {
            EXPECT_NE(all.find(piece), std::string::npos) << c.text << " gave:\n" << all;
        }
        if (c.errors.empty()) {
            EXPECT_TRUE(r.Errors.empty()) << c.text << ": " << all;
        }
        EXPECT_EQ(r.Link.Record.Climate, 1) << c.text << ": the readable parts are applied";
    }
    EXPECT_EQ(ReadSettingsLink("LandWater=101&Race[2]=9").Link.Record.LandWater, 101);
    EXPECT_EQ(ReadSettingsLink("LandWater=101&Race[2]=9").Link.Record.Race[2], 9);
    // An unreadable repeat is reported but leaves the earlier seed in place.
    EXPECT_EQ(ReadSettingsLink("seed=9&seed=x").Link.Seed, 9u);
    EXPECT_FALSE(ReadSettingsLink("Climate=Winter").Link.Seed.has_value());
}

}  // namespace
}  // namespace terrivox
