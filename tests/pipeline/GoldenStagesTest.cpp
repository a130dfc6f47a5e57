// The reference cases: a faithful run reaches the recorded generator state after every stage of
// every attempt, and writes the recorded map byte for byte. Skipped where the reference folder is
// not present.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "common/PipelineFixture.h"
#include "pipeline/GenerateMapRoad.h"

namespace terrivox {
namespace {

namespace fs = std::filesystem;
using pipelinetest::TRecordingDriver;

// The folder is fixed when the tests are built, through TERRIVOX_SHARED_DIR.
fs::path GoldenDir() { return fs::path(TERRIVOX_SHARED_DIR) / "golden"; }

std::vector<uint8_t> ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The defaults hold when the .args file is missing or leaves an option out: seed 0, and Abort for
// unplaced players.
struct TGoldenCase {
    TMapSettings settings = ZeroSettings();
    uint32_t seed = 0;
    TUnplacedAnswer onUnplaced = TUnplacedAnswer::Abort;
    // "stage state draws" lines; "#" lines dropped.
    std::vector<std::string> stages;
};

// Only a missing .vxp file, or one shorter than the record, returns false and so skips the test.
// The settings are a raw byte image, so the layout of TMapSettings must stay the one the file was
// written with.
bool LoadCase(const std::string& name, TGoldenCase& c) {
    fs::path dir = GoldenDir();
    if (!fs::exists(dir / (name + ".vxp"))) return false;
    std::vector<uint8_t> image = ReadBytes(dir / (name + ".vxp"));
    if (image.size() < sizeof(TMapSettings)) return false;
    std::memcpy(&c.settings, image.data(), sizeof(TMapSettings));

    std::ifstream args(dir / (name + ".args"));
    std::string word;
    // Reads word by word: "--seed 12 --on-unplaced ignore" gives seed 12 and Ignore. Other words
    // are passed over, and an answer other than retry or ignore counts as Abort.
    while (args >> word) {
        if (word == "--seed")
            args >> c.seed;
        else if (word == "--on-unplaced") {
            std::string a;
            args >> a;
            c.onUnplaced = a == "retry"    ? TUnplacedAnswer::Retry
                           : a == "ignore" ? TUnplacedAnswer::Ignore
                                           : TUnplacedAnswer::Abort;
        }
    }
    std::ifstream stages(dir / (name + ".stages.txt"));
    std::string line;
    while (std::getline(stages, line)) {
        if (line.empty() || line[0] == '#') continue;
        c.stages.push_back(line);
    }
    return true;
}

// A stage named twice in a row with no draw between says nothing about draws; keep one.
std::vector<std::string> Collapse(const std::vector<std::string>& lines) {
    // Only neighbours are compared, and a line carries stage, state and draws. So the same stage
    // reached in a later attempt, after more draws, is kept.
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (out.empty() || out.back() != l) out.push_back(l);
    return out;
}

struct TGoldenRun {
    std::vector<std::string> stages;
    std::vector<uint8_t> map;
    TRoadResult result;
};

TGoldenRun RunCase(TGoldenCase& c) {
    TGoldenRun g;
    TRecordingDriver driver;
    // The driver has its own options, so these two are copied from the record for the run to
    // follow the case's settings.
    driver.Options.ShowWarnings = c.settings.ShowWarnings != 0;
    driver.Options.Compensate = c.settings.Compensate != 0;
    // The same answer is queued fifty times, enough for a case that retries again and again.
    for (int i = 0; i < 50; ++i) driver.Answers.push_back(c.onUnplaced);
    TRandom random(c.seed);
    const TStageObserver stages = [&](const TGenerationRun& run, const char* stage) {
        char buf[64];
        // Must match the recorded lines character for character: the state as eight hex digits
        // with leading zeros, the draws in decimal, as in "sqm 00001a2b 5".
        std::snprintf(buf, sizeof buf, "%s %08x %llu", stage, run.Random.Seed(),
                      static_cast<unsigned long long>(run.Random.Draws()));
        g.stages.push_back(buf);
    };
    g.result = driver.Road(c.settings, random, stages);
    g.map = g.result.Bytes;
    return g;
}

class GoldenCase : public ::testing::TestWithParam<const char*> {};

// Joins the lines up to and including the first "sqm" line, or all of them if there is none. The
// space in "sqm " keeps a longer stage name from matching.
std::string UpToMovementMap(const std::vector<std::string>& lines, size_t& count) {
    std::string s;
    count = 0;
    for (const std::string& l : lines) {
        s += l + "\n";
        ++count;
        if (l.rfind("sqm ", 0) == 0) break;
    }
    return s;
}

// Stopping at the movement map tells a draw that moved in an earlier stage from a difference that
// arises only later, which the next test would catch alone.
TEST_P(GoldenCase, ReachesTheRecordedGeneratorStateAfterEveryStageUpToTheMovementMap) {
    TGoldenCase c;
    if (!LoadCase(GetParam(), c)) GTEST_SKIP() << "no reference case " << GetParam();
    TGoldenRun g = RunCase(c);
    size_t expectedCount = 0, actualCount = 0;
    std::string expected = UpToMovementMap(Collapse(c.stages), expectedCount);
    std::string actual = UpToMovementMap(Collapse(g.stages), actualCount);
    EXPECT_EQ(actual, expected);
}

TEST_P(GoldenCase, WritesTheRecordedMapByteForByte) {
    TGoldenCase c;
    if (!LoadCase(GetParam(), c)) GTEST_SKIP() << "no reference case " << GetParam();
    TGoldenRun g = RunCase(c);
    std::string expected, actual;
    for (const std::string& l : Collapse(c.stages)) expected += l + "\n";
    for (const std::string& l : Collapse(g.stages)) actual += l + "\n";
    EXPECT_EQ(actual, expected);
    // A missing .pud reads as empty and fails the size check; it does not skip the test.
    std::vector<uint8_t> reference = ReadBytes(GoldenDir() / (std::string(GetParam()) + ".pud"));
    ASSERT_EQ(g.map.size(), reference.size());
    // Compared inside EXPECT_TRUE so that a failure prints the message and not both maps.
    EXPECT_TRUE(g.map == reference) << "the map differs from the reference";
}

// Each name is also the base name of the case's files, so "typical" stands for typical.vxp,
// typical.args, typical.stages.txt and typical.pud.
INSTANTIATE_TEST_SUITE_P(Reference, GoldenCase, ::testing::Values("typical", "mayhem", "islands"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace terrivox
