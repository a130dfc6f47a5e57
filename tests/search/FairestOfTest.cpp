// terrivox generate --fairest-of and --gallery, run as the user runs them.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/FirstRunRecord.h"
#include "common/Records.h"
#include "common/RunTerrivox.h"
#include "common/ScratchFolder.h"
#include "mapfile/MapReader.h"
#include "report/Balance.h"
#include "settings/ConfigFile.h"

namespace terrivox {
namespace {

namespace fs = std::filesystem;
using testkit::ReadBytes;
using testkit::ScratchFolder;

// Runs `terrivox ARGS` in `dir`, with the candidates' scratch space inside it.
testkit::TToolRun Terrivox(const ScratchFolder& dir, const std::string& args) {
    // The folder has to exist before the run, since TMPDIR points the program at it. Creating it
    // again for a later run in the same test does nothing, and the tests can then check that it
    // was left empty.
    fs::create_directories(dir.Path() / "tmp");
    return testkit::RunTerrivoxLine(dir.Path(), args,
                                    "TMPDIR=" + testkit::ShellQuoted(dir / "tmp"));
}

// The land amount is narrowed to a signed byte, so keep it within 127. Each call writes c.vxp, the
// name used in the command lines below.
void WriteFourPlayers(const ScratchFolder& dir, int buildableLand = 80) {
    TMapSettings s = testkit::FourPlayerLand();
    s.BuildableLand = int8_t(buildableLand);
    WriteConfigFile(s, dir / "c.vxp");
}

// The numbers after `label` wherever it occurs, in order.
std::vector<std::string> After(const std::string& text, const std::string& label) {
    std::vector<std::string> found;
    // The search resumes one character past the start of the last match, so no later occurrence is
    // skipped.
    for (auto at = text.find(label); at != std::string::npos; at = text.find(label, at + 1)) {
        std::size_t from = at + label.size();
        while (from < text.size() && text[from] == ' ') ++from;
        std::size_t to = from;
        while (to < text.size() && std::isdigit(static_cast<unsigned char>(text[to]))) ++to;
        // A label with no digits after its spaces adds nothing, so the result can be shorter than
        // the number of matches. For "Chosen seed: 42" and the label "Chosen seed:" it is {"42"}.
        if (to > from) found.push_back(text.substr(from, to - from));
    }
    return found;
}

// The index (0-based) of the fairest of maps first..last, the earlier on a tie.
int Fairest(const std::vector<TBalanceScore>& scores, int first, int last) {
    // Scores are counted from 0 but the numbered map files from 1, so callers add 1 to the result
    // to name a file.
    int best = first;
    for (int i = first + 1; i <= last; ++i)
        if (FairerThan(scores[std::size_t(i)], scores[std::size_t(best)])) best = i;
    return best;
}

TEST(FairestOf, ChoosesTheFairestOfTheMapsCountWouldMakeAndItsSeedRemakesIt) {
    ScratchFolder dir;
    WriteFourPlayers(dir);
    // This run gives the reference: twenty maps from one seed sequence, which the later runs with
    // seed 11 must choose among.
    testkit::TToolRun plain = Terrivox(
        dir, "generate --config c.vxp --seed 11 --count 20 --output c.pud --on-unplaced ignore");
    ASSERT_EQ(plain.Status, 0) << plain.Err;
    const std::vector<std::string> seeds = After(plain.Out, "  seed:");
    // Stops here on a wrong count, because seeds is indexed below by positions up to 19.
    ASSERT_EQ(seeds.size(), 20u);
    std::vector<TBalanceScore> scores;
    // File c-k.pud goes to scores[k - 1], the same position as its seed.
    for (int k = 1; k <= 20; ++k)
        scores.push_back(
            BalanceReport(ReadMapFile(dir / ("c-" + std::to_string(k) + ".pud")), 4).Score);

    testkit::TToolRun fair = Terrivox(
        dir,
        "generate --config c.vxp --seed 11 --fairest-of 20 --output f.pud --on-unplaced ignore");
    ASSERT_EQ(fair.Status, 0) << fair.Err;
    // One line per candidate, with the seeds --count printed, then the chosen one.
    std::vector<std::string> candidateSeeds;
    std::istringstream lines(fair.Out);
    // rfind with position 0 matches only at the start of the line, so other output that mentions a
    // candidate is passed over. Taking element 0 relies on a number following "seed" in each such
    // line.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Candidate ", 0) == 0) candidateSeeds.push_back(After(line, "seed")[0]);
    EXPECT_EQ(candidateSeeds, seeds);
    const int best = Fairest(scores, 0, 19);
    // Comparing whole lists also requires that the chosen seed is printed exactly once.
    ASSERT_EQ(After(fair.Out, "Chosen seed:"), std::vector<std::string>{seeds[std::size_t(best)]})
        << fair.Out;
    EXPECT_EQ(ReadBytes(dir / "f.pud"),
              ReadBytes(dir / ("c-" + std::to_string(best + 1) + ".pud")));

    // The chosen seed alone, with no search, has to give the same bytes. This is what lets a user
    // remake the map later.
    testkit::TToolRun again =
        Terrivox(dir, "generate --config c.vxp --seed " + seeds[std::size_t(best)] +
                          " --output again.pud --on-unplaced ignore --quiet");
    ASSERT_EQ(again.Status, 0) << again.Err;
    EXPECT_EQ(ReadBytes(dir / "again.pud"), ReadBytes(dir / "f.pud"));

    // With --count, each map is the fairest of its own candidates, all in the one sequence.
    testkit::TToolRun two =
        Terrivox(dir,
                 "generate --config c.vxp --seed 11 --count 2 --fairest-of 10 --output t.pud "
                 "--on-unplaced ignore --quiet --preview");
    ASSERT_EQ(two.Status, 0) << two.Err;
    // The first map is chosen from candidates 0 to 9 and the second from 10 to 19, so the second
    // search goes on in the sequence where the first stopped.
    EXPECT_EQ(ReadBytes(dir / "t-1.pud"),
              ReadBytes(dir / ("c-" + std::to_string(Fairest(scores, 0, 9) + 1) + ".pud")));
    EXPECT_EQ(ReadBytes(dir / "t-2.pud"),
              ReadBytes(dir / ("c-" + std::to_string(Fairest(scores, 10, 19) + 1) + ".pud")));
    EXPECT_TRUE(fs::exists(dir.Path() / "t-1.png"));
    // Only the chosen maps were written, and the candidates' scratch space is gone.
    EXPECT_FALSE(fs::exists(dir.Path() / "t.pud"));
    EXPECT_TRUE(fs::is_empty(dir.Path() / "tmp"));
}

TEST(FairestOf, BadInputEndsWithAClearMessageAndWritesNothing) {
    ScratchFolder dir;
    TMapSettings big = testkit::FirstRunRecord();
    big.MapSize = 200;
    WriteConfigFile(big, dir / "big.vxp");
    WriteFourPlayers(dir, 0);  // nowhere to put a start: every candidate leaves players unplaced
    // The expected status is 2 for an option value that is refused, 1 for bad settings or a bad
    // output path, and 3 when no candidate placed everyone.
    const struct {
        const char* args;
        int status;
        const char* message;
    } cases[] = {
        {"--fairest-of 0", 2, "--fairest-of"},
        {"--fairest-of 10001", 2, "--fairest-of"},
        {"--fairest-of many", 2, "--fairest-of"},
        {"--config big.vxp --fairest-of 3", 1, "MapSize"},
        {"--config c.vxp --fairest-of 3 --output no/such/folder/x.pud", 1, "Invalid filename"},
        {"--config c.vxp --fairest-of 3", 3, "no candidate of 3"},
        {"--config c.vxp --fairest-of 3 --no-warnings", 3, "no candidate of 3"},
    };
    for (const auto& c : cases) {
        const std::string args = c.args;
        // The usual output is added only when the case names none of its own, so x.pud is the file
        // that must not appear.
        testkit::TToolRun r = Terrivox(
            dir, std::string("generate --seed 2 ") +
                     (args.find("--output") == std::string::npos ? "--output x.pud " : "") + args);
        EXPECT_EQ(r.Status, c.status) << c.args << "\n" << r.Err;
        EXPECT_NE(r.Err.find(c.message), std::string::npos) << c.args << "\n" << r.Err;
        EXPECT_FALSE(fs::exists(dir.Path() / "x.pud")) << c.args;
        EXPECT_TRUE(fs::is_empty(dir.Path() / "tmp")) << c.args;
    }
    // The same settings succeed once unplaced players are ignored, so the status 3 above comes
    // from the players and not from the settings file.
    testkit::TToolRun ignored = Terrivox(
        dir, "generate --config c.vxp --seed 2 --output x.pud --fairest-of 3 --on-unplaced ignore");
    EXPECT_EQ(ignored.Status, 0) << ignored.Err;
    EXPECT_TRUE(fs::exists(dir.Path() / "x.pud"));
}

}  // namespace
}  // namespace terrivox
