// terrivox generate, run as the user runs it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "common/FirstRunRecord.h"
#include "common/Records.h"
#include "common/RowName.h"
#include "common/RunTerrivox.h"
#include "common/ScratchFolder.h"
#include "common/ScriptedDriver.h"
#include "settings/ConfigFile.h"
#include "settings/Defaults.h"
#include "settings/Mayhem.h"

namespace terrivox {
namespace {

namespace fs = std::filesystem;
using terrivox::testkit::ScratchFolder;

// Binary mode keeps the bytes as they are on disk, so maps and images can be compared exactly. A
// file that cannot be opened gives an empty string, not an error, so an equality of two reads
// means something only once one of the files is known to have content.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // istreambuf_iterator takes raw characters and skips no white space, which an istream_iterator
    // would drop; the {} is the end-of-stream iterator.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs `terrivox generate ARGS` in `dir` (ARGS already quoted where needed).
testkit::TToolRun Generate(const ScratchFolder& dir, const std::string& args) {
    // The arguments are joined into one command line, so an empty value has to be written as '' to
    // survive. Names in them are relative to the scratch folder, where the tests then look for the
    // results.
    return testkit::RunTerrivoxLine(dir.Path(), "generate " + args);
}

// Gives a new record by value on each call, so a test may change fields without touching another.
// Its signature is the one TInMemoryCase::record takes.
TMapSettings FourPlayers() { return testkit::FourPlayerLand(); }

// Returns the path with the scratch folder in front, for tests that look at the file themselves;
// the command lines use the bare name instead.
std::string WriteConfig(const ScratchFolder& dir, const std::string& name, const TMapSettings& s) {
    std::string path = dir / name;
    WriteConfigFile(s, path);
    return path;
}

TEST(GenerateCommand, TheSameSeedAndConfigurationGiveTheSameBytesAndTheSeedIsPrinted) {
    ScratchFolder dir;
    WriteConfig(dir, "c.vxp", FourPlayers());
    testkit::TToolRun a =
        Generate(dir, "--config c.vxp --seed 5 --output a.pud --on-unplaced ignore");
    testkit::TToolRun b =
        Generate(dir, "--config c.vxp --seed 5 --output b.pud --on-unplaced ignore");
    ASSERT_EQ(a.Status, 0) << a.Err;
    ASSERT_EQ(b.Status, 0) << b.Err;
    // The line break belongs to the check: without it "Seed: 55" would pass too.
    EXPECT_NE(a.Out.find("Seed: 5\n"), std::string::npos) << a.Out;
    std::string mapA = ReadText(dir.Path() / "a.pud");
    // Two missing files would both read as empty and compare equal; this keeps the next check from
    // passing that way.
    EXPECT_FALSE(mapA.empty());
    EXPECT_EQ(mapA, ReadText(dir.Path() / "b.pud"));
    EXPECT_NE(a.Out.find("a.pud"), std::string::npos);
    EXPECT_NE(a.Out.find("64 x 64"), std::string::npos) << a.Out;
    EXPECT_NE(a.Out.find("Forest"), std::string::npos) << a.Out;
    EXPECT_NE(a.Out.find("players placed"), std::string::npos) << a.Out;
}

struct TInMemoryCase {
    const char* name;
    // A function pointer, not a record, so the settings are built when the test runs and not when
    // the suite is registered.
    TMapSettings (*record)();
    uint32_t seed;
};

// Carries only the parameter. Each row makes its own scratch folder, so rows share no files and
// may run in any order.
class MapInMemory : public testing::TestWithParam<TInMemoryCase> {};

// The road hands the map over as bytes; the file the command line writes for the same record
// and seed holds exactly those bytes.
TEST_P(MapInMemory, EqualsTheFileWrittenForTheSameRecordAndSeed) {
    const TInMemoryCase& c = GetParam();
    const TMapSettings record = c.record();
    ScratchFolder dir;
    WriteConfig(dir, "c.vxp", record);
    const testkit::TToolRun cli = Generate(
        dir, "--config c.vxp --on-unplaced ignore --output m.pud --seed " + std::to_string(c.seed));
    ASSERT_EQ(cli.Status, 0) << cli.Err;

    testkit::TScriptedDriver driver;
    // Both options come from the record's bytes, just as the command line takes them when no
    // switch is given; otherwise the two sides would not be making the same map.
    driver.Options = {.ShowWarnings = record.ShowWarnings != 0,
                      .Compensate = record.Compensate != 0};
    // The counterpart of --on-unplaced ignore above: unplaced players get the same answer on both
    // sides.
    driver.Answers.assign(50, TUnplacedAnswer::Ignore);
    TRandom random(c.seed);
    const TRoadResult result = driver.Road(record, random);
    ASSERT_TRUE(result.Written());
    const std::string file = ReadText(dir.Path() / "m.pud");
    // EXPECT_TRUE on the comparison, not EXPECT_EQ, so that a failure prints the two sizes and not
    // two binary maps.
    EXPECT_TRUE(file == std::string(result.Bytes.begin(), result.Bytes.end()))
        << file.size() << " bytes in the file, " << result.Bytes.size() << " in memory";
}

INSTANTIATE_TEST_SUITE_P(Records, MapInMemory,
                         testing::Values(TInMemoryCase{"FourPlayers", FourPlayers, 5},
                                         TInMemoryCase{"FirstRun", testkit::FirstRunRecord, 77},
                                         TInMemoryCase{"Mayhem",
                                                       [] {
                                                           // The preset is laid over the four-player record.
                                                           // The lambda captures nothing, which is what lets it
                                                           // convert to the plain function pointer in
                                                           // TInMemoryCase.
                                                           TMapSettings s = FourPlayers();
                                                           ApplyMayhemPreset(s);
                                                           return s;
                                                       },
                                                       12}),
                         testkit::RowName);

TEST(GenerateCommand, AClockSeedIsPrintedAndMakesTheSameMapAgain) {
    ScratchFolder dir;
    WriteConfig(dir, "c.vxp", FourPlayers());
    testkit::TToolRun a =
        Generate(dir, "--config c.vxp --output a.pud --on-unplaced ignore --quiet");
    ASSERT_EQ(a.Status, 0) << a.Err;
    std::istringstream line(a.Out);
    std::string label;
    uint64_t seed = 0;
    // Extraction splits at white space: "Seed: 123" gives the label "Seed:" and the seed 123. The
    // seed line must therefore be the first thing printed, even with --quiet.
    line >> label >> seed;
    ASSERT_EQ(label, "Seed:");
    Generate(dir,
             "--config c.vxp --output b.pud --on-unplaced ignore --seed " + std::to_string(seed));
    EXPECT_EQ(ReadText(dir.Path() / "a.pud"), ReadText(dir.Path() / "b.pud"));
}

TEST(GenerateCommand, CountThreeGivesThreeDifferentMapsAndLeavesTheConfigurationUntouched) {
    ScratchFolder dir;
    std::string config = WriteConfig(dir, "c.vxp", FourPlayers());
    std::string before = ReadText(config);
    // The time is kept beside the bytes because a rewrite with the same content would leave the
    // bytes equal.
    auto stamp = fs::last_write_time(config);
    fs::create_directories(dir.Path() / "maps");
    testkit::TToolRun r =
        Generate(dir, "--config c.vxp --seed 9 --count 3 --output maps/x.pud --on-unplaced ignore");
    ASSERT_EQ(r.Status, 0) << r.Err;
    std::vector<std::string> maps;
    for (int k = 1; k <= 3; ++k) {
        // In a batch the number goes between stem and extension and starts at 1: maps/x.pud
        // becomes maps/x-1.pud, maps/x-2.pud and maps/x-3.pud. The plain name is then not written,
        // as checked below.
        fs::path p = dir.Path() / "maps" / ("x-" + std::to_string(k) + ".pud");
        ASSERT_TRUE(fs::exists(p)) << p;
        maps.push_back(ReadText(p));
    }
    EXPECT_FALSE(fs::exists(dir.Path() / "maps" / "x.pud"));
    // All three pairs are needed: first against second and second against third would still let
    // the first equal the third.
    EXPECT_NE(maps[0], maps[1]);
    EXPECT_NE(maps[1], maps[2]);
    EXPECT_NE(maps[0], maps[2]);
    EXPECT_EQ(ReadText(config), before);
    EXPECT_EQ(fs::last_write_time(config), stamp);
    // The same sequence again gives the same three maps; the first equals a single run.
    Generate(dir, "--config c.vxp --seed 9 --output one.pud --on-unplaced ignore");
    EXPECT_EQ(ReadText(dir.Path() / "one.pud"), maps[0]);
}

// The values after `label` on each line that has it, in order ("  seed:" gives the 123 of
// "  seed:           123 (map 1 of 4)").
std::vector<std::string> Fields(const std::string& out, const std::string& label) {
    std::vector<std::string> found;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find(label);
        if (at == std::string::npos) continue;
        std::istringstream rest(line.substr(at + label.size()));
        std::string value;
        // Reading a word skips the blanks after the label and stops at the next one, so "
        // 123 (map 1 of 4)" gives "123". A label with nothing after it adds an empty string, so
        // the number of values is still the number of lines that have the label.
        rest >> value;
        found.push_back(value);
    }
    return found;
}

TEST(GenerateCommand, EveryMapOfABatchPrintsTheSeedThatRemakesItAlone) {
    ScratchFolder dir;
    WriteConfig(dir, "c.vxp", FourPlayers());
    testkit::TToolRun r =
        Generate(dir, "--config c.vxp --seed 9 --count 4 --output x.pud --on-unplaced ignore");
    ASSERT_EQ(r.Status, 0) << r.Err;
    const std::vector<std::string> seeds = Fields(r.Out, "  seed:");
    ASSERT_EQ(seeds.size(), 4u) << r.Out;
    // The first map of a batch uses the given seed itself; the later ones have seeds of their own,
    // which is why each must be printed.
    EXPECT_EQ(seeds[0], "9");
    testkit::TToolRun quiet = Generate(
        dir, "--config c.vxp --seed 9 --count 4 --output q.pud --on-unplaced ignore --quiet");
    // Index 2 is the third map, hence q-3. Comparing with a one-element list also demands that
    // exactly one line names that file.
    EXPECT_EQ(Fields(quiet.Out, "q-3.pud: seed"), std::vector<std::string>{seeds[2]}) << quiet.Out;

    r = Generate(dir,
                 "--config c.vxp --seed " + seeds[2] + " --output alone.pud --on-unplaced ignore");
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(ReadText(dir.Path() / "alone.pud"), ReadText(dir.Path() / "x-3.pud"));
    // Shows that the seed really picks the map: if all maps of the batch were alike, the check
    // above would prove nothing.
    EXPECT_NE(ReadText(dir.Path() / "alone.pud"), ReadText(dir.Path() / "x-2.pud"));
}

TEST(GenerateCommand, PreviewIsThePngOfTheWrittenMapAndTheSummaryCarriesTheBalance) {
    ScratchFolder dir;
    WriteConfig(dir, "c.vxp", FourPlayers());
    testkit::TToolRun r =
        Generate(dir, "--config c.vxp --seed 4 --output m.pud --preview --on-unplaced ignore");
    ASSERT_EQ(r.Status, 0) << r.Err;
    const std::string png = ReadText(dir.Path() / "m.png");
    // Also guards the substr below, which throws when its start lies past the end. The letters
    // "PNG" begin at offset 1, after the signature's first byte.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // With no name given, the preview takes the map's name with the extension changed: m.pud gives
    // m.png.
    EXPECT_NE(r.Out.find("preview:        m.png"), std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find("Verdict:"), std::string::npos) << r.Out;
    // The preview of the run is the render of the file it wrote.
    ASSERT_EQ(testkit::RunTerrivox(dir.Path(), {"render", "m.pud", "-o", "rendered.png"}).Status,
              0);
    EXPECT_EQ(ReadText(dir.Path() / "rendered.png"), png);

    // A named preview in a batch is numbered like the maps.
    r = Generate(dir,
                 "--config c.vxp --seed 4 --count 2 --output b.pud --preview p.png --quiet "
                 "--on-unplaced ignore");
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_TRUE(fs::exists(dir.Path() / "p-1.png"));
    EXPECT_TRUE(fs::exists(dir.Path() / "p-2.png"));
    // The first map of the batch has seed 4 itself, so its picture must equal that of the single
    // run above.
    EXPECT_EQ(ReadText(dir.Path() / "p-1.png"), png);
}

TEST(GenerateCommand, WritesTerrivoxPudInTheCurrentFolderByDefault) {
    ScratchFolder dir;
    TMapSettings s = FourPlayers();
    // The record names a file in a folder that does not exist. The command must ignore that name,
    // so neither the file nor the folder may appear.
    s.MapFileName.assign("elsewhere/never.pud");
    WriteConfig(dir, "c.vxp", s);
    testkit::TToolRun r = Generate(dir, "--config c.vxp --seed 1 --on-unplaced ignore");
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_TRUE(fs::exists(dir.Path() / "terrivox.pud"));
    EXPECT_FALSE(fs::exists(dir.Path() / "elsewhere"));
    // An empty name is the default one, numbered in a batch.
    r = Generate(dir, "--config c.vxp --seed 1 --on-unplaced ignore --quiet --count 2 --output ''");
    ASSERT_EQ(r.Status, 0) << r.Err;
    EXPECT_TRUE(fs::exists(dir.Path() / "terrivox-1.pud"));
    EXPECT_TRUE(fs::exists(dir.Path() / "terrivox-2.pud"));
}

TEST(GenerateCommand, UsageErrorsEndWithStatusTwo) {
    ScratchFolder dir;
    // 4294967296 is one more than the largest seed accepted, 4294967295, which the next test
    // covers. Each pair of opposite switches is refused rather than settled by the last one given.
    for (const char* args : {"--seed -1", "--seed 4294967296", "--seed x", "--count 0",
                             "--max-attempts 0", "--on-unplaced maybe", "--warnings --no-warnings",
                             "--compensate --no-compensate", "--frobnicate"}) {
        testkit::TToolRun r = Generate(dir, args);
        // Status 2 is for a wrong command line; 1 is for file errors and refused records, and 3
        // for unplaced players. Scripts can tell them apart, so the numbers must stay distinct.
        EXPECT_EQ(r.Status, 2) << args;
        EXPECT_FALSE(fs::exists(dir.Path() / "terrivox.pud")) << args;
    }
}

TEST(GenerateCommand, TheLargestSeedIsAccepted) {
    ScratchFolder dir;
    WriteConfig(dir, "c.vxp", FourPlayers());
    testkit::TToolRun r =
        Generate(dir, "--config c.vxp --seed 4294967295 --on-unplaced ignore --quiet");
    EXPECT_EQ(r.Status, 0) << r.Err;
    // The whole output is compared: a quiet run of one map prints its seed and nothing more, and
    // the largest seed must not come out as a negative number.
    EXPECT_EQ(r.Out, "Seed: 4294967295\n");
}

TEST(GenerateCommand, FileErrorsAndRefusedRecordsEndWithStatusOneAndTheMessage) {
    ScratchFolder dir;
    {
        testkit::TToolRun r = Generate(dir, "--config missing.vxp --seed 1");
        EXPECT_EQ(r.Status, 1);
        EXPECT_NE(r.Err.find("File not found"), std::string::npos) << r.Err;
    }
    {
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before the command reads it.
        std::ofstream(dir / "short.vxp") << "too short";
        testkit::TToolRun r = Generate(dir, "--config short.vxp --seed 1");
        EXPECT_EQ(r.Status, 1);
        EXPECT_NE(r.Err.find("Read beyond end of file"), std::string::npos) << r.Err;
    }
    {
        TMapSettings s = FourPlayers();
        s.MapSize = 200;
        WriteConfig(dir, "big.vxp", s);
        testkit::TToolRun r = Generate(dir, "--config big.vxp --seed 1 --output big.pud");
        EXPECT_EQ(r.Status, 1);
        // The message must name both the field and the refused value, so the user can find what to
        // change.
        EXPECT_NE(r.Err.find("MapSize"), std::string::npos) << r.Err;
        EXPECT_NE(r.Err.find("200"), std::string::npos) << r.Err;
        EXPECT_FALSE(fs::exists(dir.Path() / "big.pud"));
    }
    {
        testkit::TToolRun r =
            Generate(dir, "--seed 1 --output no/such/folder/x.pud --on-unplaced ignore");
        EXPECT_EQ(r.Status, 1);
        EXPECT_FALSE(r.Err.empty());
    }
    // A preview that cannot be written fails the command but keeps the map, quiet or not.
    for (const char* quiet : {"", " --quiet"}) {
        // The map of the first pass would otherwise satisfy the existence check of the second.
        fs::remove(dir.Path() / "p.pud");
        testkit::TToolRun r =
            Generate(dir, std::string("--seed 1 --output p.pud --on-unplaced ignore "
                                      "--preview no/such/p.png") +
                              quiet);
        EXPECT_EQ(r.Status, 1) << quiet << r.Err;
        EXPECT_NE(r.Err.find("no/such/p.png: Invalid filename"), std::string::npos) << r.Err;
        EXPECT_TRUE(fs::exists(dir.Path() / "p.pud")) << quiet;
        EXPECT_EQ(r.Out.find("preview:"), std::string::npos) << r.Out;
    }
}

TEST(GenerateCommand, UnplacedPlayersEndWithStatusThreeAndNoMap) {
    ScratchFolder dir;
    TMapSettings s = FourPlayers();
    s.BuildableLand = 0;  // nowhere to put a start location
    WriteConfig(dir, "c.vxp", s);
    // The summary says why no map was written: the answer was Abort, or nobody was asked.
    struct TCase {
        const char* args;
        int status;
        bool written;
        const char* reason;
    };
    // No switch behaves as abort does. With warnings off the question is not put, so ignore has no
    // effect and the run still ends with 3. Retry uses up its three attempts and then ends as
    // aborted; the reason strings also hold the singular "attempt" against the plural "attempts".
    const TCase cases[] = {
        {"", 3, false, " (aborted) after 1 attempt\n"},
        {"--on-unplaced abort", 3, false, " (aborted) after 1 attempt\n"},
        {"--no-warnings --on-unplaced ignore", 3, false, " (warnings are off) after 1 attempt\n"},
        {"--on-unplaced retry --max-attempts 3", 3, false, " (aborted) after 3 attempts\n"},
        {"--on-unplaced ignore", 0, true, ""},
    };
    for (const TCase& c : cases) {
        fs::remove(dir.Path() / "u.pud");
        testkit::TToolRun r =
            Generate(dir, std::string("--config c.vxp --seed 2 --output u.pud ") + c.args);
        EXPECT_EQ(r.Status, c.status) << c.args << "\n" << r.Err;
        EXPECT_EQ(fs::exists(dir.Path() / "u.pud"), c.written) << c.args;
        // An empty reason marks the row in which the map is written, so there is no message to
        // look for.
        if (*c.reason) {
            EXPECT_NE(r.Err.find("terrivox generate: no map written to u.pud: "), std::string::npos)
                << r.Err;
            EXPECT_NE(r.Err.find(c.reason), std::string::npos) << c.args << "\n" << r.Err;
        }
    }
}

TEST(GenerateCommand, TheSwitchesDefaultToTheRecordsBytes) {
    ScratchFolder dir;
    TMapSettings s = FourPlayers();
    s.BuildableLand = 0;
    s.ShowWarnings = 0;
    WriteConfig(dir, "c.vxp", s);
    // Warnings off in the record: no question, so "ignore" is never given.
    testkit::TToolRun off =
        Generate(dir, "--config c.vxp --seed 2 --output u.pud --on-unplaced ignore");
    EXPECT_EQ(off.Status, 3);
    EXPECT_NE(off.Err.find(" (warnings are off) "), std::string::npos) << off.Err;
    // The same record and arguments with --warnings added: the switch overrides the record's byte,
    // the question is put, ignore answers it and the run succeeds.
    testkit::TToolRun on =
        Generate(dir, "--config c.vxp --seed 2 --output u.pud --on-unplaced ignore --warnings");
    EXPECT_EQ(on.Status, 0) << on.Err;
}

}  // namespace
}  // namespace terrivox
