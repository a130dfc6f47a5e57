// Every numeric option of every command, given a value it does not take: the error names the
// option, the value and what the option takes, the status is 2 and nothing is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/RunTerrivox.h"
#include "common/ScratchFolder.h"
#include "preview/Minimap.h"

namespace terrivox {
namespace {

using testkit::HasLine;
using testkit::TToolRun;
using testkit::RunTerrivox;
using testkit::ScratchFolder;

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. `args` is the whole command line after the program name.
struct OptionCase {
    const char* name;
    std::vector<std::string> args;
    std::string message;
};

// Built from the constant so that the expected text follows a changed limit. It must stay above
// kCases, which joins it into its messages: globals in one source file are initialised in order of
// definition.
const std::string kScales = "give 1 to " + std::to_string(kMaxMinimapScale);

// The wording depends on what is wrong. Text that is not a whole number is quoted, a number out of
// range is not. A count above 2147483647 is "too large", while a seed of 4294967296, one past its
// top, is "not allowed". The 30-digit seed would not fit in 64 bits, yet must be repeated digit
// for digit. The render rows name a map that the test does not create, so the scale has to be
// reported ahead of the missing file.
const OptionCase kCases[] = {
    {"CountZero", {"generate", "--count", "0"}, "--count: 0 is not allowed, give 1 or more"},
    {"CountNegative", {"generate", "--count", "-3"}, "--count: -3 is not allowed, give 1 or more"},
    {"CountWord",
     {"generate", "--count", "ten"},
     "--count: \"ten\" is not a whole number, give 1 or more"},
    {"CountFraction",
     {"generate", "--count=1.5"},
     "--count: \"1.5\" is not a whole number, give 1 or more"},
    {"CountHuge",
     {"generate", "--count", "99999999999"},
     "--count: 99999999999 is too large, give 1 to 2147483647"},
    {"AttemptsZero",
     {"generate", "--max-attempts", "0"},
     "--max-attempts: 0 is not allowed, give 1 or more"},
    {"AttemptsWord",
     {"generate", "--max-attempts", "x"},
     "--max-attempts: \"x\" is not a whole number, give 1 or more"},
    {"SeedNegative",
     {"generate", "--seed", "-1"},
     "--seed: -1 is not allowed, give 0 to 4294967295"},
    {"SeedTooLarge",
     {"generate", "--seed", "4294967296"},
     "--seed: 4294967296 is not allowed, give 0 to 4294967295"},
    {"SeedFarTooLarge",
     {"generate", "--seed", "123456789012345678901234567890"},
     "--seed: 123456789012345678901234567890 is not allowed, give 0 to 4294967295"},
    {"SeedWord",
     {"generate", "--seed", "abc"},
     "--seed: \"abc\" is not a whole number, give 0 to 4294967295"},
    {"OnUnplacedWord",
     {"generate", "--on-unplaced", "skip"},
     "--on-unplaced: \"skip\" is not allowed, give abort, retry or ignore"},
    {"SymmetryWord",
     {"generate", "--symmetry", "spiral"},
     "--symmetry: \"spiral\" is not allowed, give none, mirror, flip, diagonal, half-turn, "
     "quarter-turn or eightfold"},
    {"SymmetryCase",
     {"generate", "--symmetry", "Mirror"},
     "--symmetry: \"Mirror\" is not allowed, give none, mirror, flip, diagonal, half-turn, "
     "quarter-turn or eightfold"},
    {"ScaleZero", {"render", "x.pud", "--scale", "0"}, "--scale: 0 is not allowed, " + kScales},
    {"ScaleTooLarge",
     {"render", "x.pud", "--scale", std::to_string(kMaxMinimapScale + 1)},
     "--scale: " + std::to_string(kMaxMinimapScale + 1) + " is not allowed, " + kScales},
    {"ScaleWord",
     {"render", "x.pud", "--scale", "big"},
     "--scale: \"big\" is not a whole number, " + kScales},
};

// Empty, but it gives the rows above a suite that TEST_P and the instantiation can both refer to.
class OptionError : public ::testing::TestWithParam<OptionCase> {};

TEST_P(OptionError, NamesTheOptionTheValueAndWhatItTakes) {
    const OptionCase& c = GetParam();
    ScratchFolder folder;
    TToolRun r = RunTerrivox(folder.Path(), c.args);
    EXPECT_EQ(r.Status, 2) << r.All();
    // Looks in standard error alone, so a message sent to standard output fails.
    EXPECT_TRUE(HasLine(r.Err, c.message)) << r.All();
    // The test puts no map or settings file there, so a name found now came from the run.
    EXPECT_TRUE(folder.Names().empty()) << "a file was written";
}

// Uses the row's name in place of its index, so adding a row in the middle does not rename the
// tests after it.
INSTANTIATE_TEST_SUITE_P(EveryCommand, OptionError, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace terrivox
