// The three reference maps, made again from configurations built here from the first-run
// record and pinned by checksum: a change that moves one random draw anywhere in the run
// changes these maps. Where the shared reference folder is present, the configurations built
// here are also checked against its files, so the pins cannot drift from them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/FirstRunRecord.h"
#include "common/PipelineFixture.h"
#include "pipeline/GenerateMapRoad.h"
#include "settings/Defaults.h"
#include "settings/FieldTable.h"
#include "settings/Mayhem.h"

namespace terrivox {
namespace {

// Assignments laid over the first-run record. The mayhem case starts from them too, so a change
// here moves two of the three pinned maps.
const std::vector<std::string> kTypical = {
    "HumanControlled=1", "NumberOfPlayers=4", "LandWater=60",  "BuildableLand=80", "Rivers=20",
    "Lakes=20",          "Forest=30",         "Mountains=10",  "Race[2]=1",        "Race[4]=1",
    "Controller[3]=4",   "Controller[4]=4",   "ResGoldMine=8", "ResOilPat=4",      "ResGoldAmt=100",
    "ResOilAmt=100",     "Diff[1]=5",         "Diff[2]=5",     "Diff[3]=5",        "Diff[4]=5",
    "Diff[5]=5",         "Diff[6]=5",         "Diff[7]=5",     "Diff[8]=5"};

struct ReferenceCase {
    const char* name;
    uint32_t seed;
    TUnplacedAnswer onUnplaced;
    std::size_t size;
    uint64_t fnv1a;
};

// Later assignments replace earlier ones, so the order within a case matters. A name that matches
// no case returns the plain first-run record.
TMapSettings Build(const std::string& name) {
    TMapSettings s = testkit::FirstRunRecord();
    auto apply = [&](const std::vector<std::string>& assignments) {
        for (const std::string& a : assignments) ApplyFieldAssignment(s, a);
    };
    if (name == "typical") {
        apply(kTypical);
    } else if (name == "mayhem") {
        apply(kTypical);
        // Overrides part of the typical set: NumberOfPlayers goes from 4 to 8 and HumanControlled
        // from 1 to 2.
        apply({"HumanControlled=2", "NumberOfPlayers=8", "Controller[2]=5", "Controller[5]=4",
               "Controller[6]=4", "Controller[7]=4", "Controller[8]=4"});
        ApplyMayhemPreset(s);
        // Applied after the preset, so these races stand whatever the preset does to them.
        apply({"Race[1]=0", "Race[2]=1", "Race[3]=0", "Race[4]=1", "Race[5]=0", "Race[6]=1",
               "Race[7]=0", "Race[8]=1"});
    } else if (name == "islands") {
        // Starts from the first-run record alone, so nothing in kTypical affects this case.
        apply({"HumanControlled=1", "NumberOfPlayers=6", "LandWater=3", "Controller[3]=4",
               "Controller[4]=4", "Controller[5]=4", "Controller[6]=4", "ResGoldMine=6",
               "ResOilPat=12", "ResGoldAmt=50", "ResOilAmt=50", "Diff[1]=10", "Diff[2]=10",
               "Diff[3]=10", "Diff[4]=10", "Diff[5]=10", "Diff[6]=10", "Diff[7]=10", "Diff[8]=10"});
    }
    return s;
}

// 64-bit FNV-1a: each byte is XORed in first and the result then multiplied, so the order of the
// bytes counts. The product wraps modulo 2^64, which is well defined for unsigned values. Empty
// input returns the starting value.
uint64_t Fnv1a(const std::vector<uint8_t>& bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (uint8_t b : bytes) h = (h ^ b) * 0x100000001b3ull;
    return h;
}

std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReferenceMap : public ::testing::TestWithParam<ReferenceCase> {};

// Needs no reference files, so the pins are checked on every machine. The result must be written
// before size and checksum mean anything; checking the size separately tells a map of another
// length from one with other contents.
TEST_P(ReferenceMap, SameSettingsAndSeedGiveThePinnedMap) {
    const ReferenceCase& c = GetParam();
    TMapSettings settings = Build(c.name);
    TRandom random(c.seed);
    pipelinetest::TRecordingDriver driver;
    driver.Options.ShowWarnings = settings.ShowWarnings != 0;
    driver.Options.Compensate = settings.Compensate != 0;
    driver.Answers.assign(4, c.onUnplaced);

    TRoadResult result = driver.Road(settings, random);
    ASSERT_TRUE(result.Written());
    const std::vector<uint8_t>& map = result.Bytes;

    EXPECT_EQ(map.size(), c.size);
    // On failure the actual checksum is printed in hex, the form used in the table of pinned
    // values.
    EXPECT_EQ(Fnv1a(map), c.fnv1a) << std::hex << "0x" << Fnv1a(map);
}

// Compares the built record with the stored image byte by byte, so a field that differs anywhere
// shows up, as does a change to the layout of TMapSettings. The shared map must then give the same
// pinned checksum.
TEST_P(ReferenceMap, ConfigurationBuiltHereIsTheSharedOne) {
    const ReferenceCase& c = GetParam();
    auto file =
        std::filesystem::path(TERRIVOX_SHARED_DIR) / "golden" / (std::string(c.name) + ".vxp");
    // Only the .vxp file decides about skipping. If it is there but the .pud is not, the checksum
    // is that of empty input and the test fails.
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "no shared reference folder";
    TMapSettings settings = Build(c.name);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&settings);
    EXPECT_EQ(ReadAll(file), std::vector<uint8_t>(bytes, bytes + sizeof settings));
    auto map =
        std::filesystem::path(TERRIVOX_SHARED_DIR) / "golden" / (std::string(c.name) + ".pud");
    EXPECT_EQ(Fnv1a(ReadAll(map)), c.fnv1a);
}

// Seed, answer, size and checksum belong together: a new seed needs a new size and checksum. The
// two Abort cases have to place every player to give a map at all, while mayhem goes on with
// players unplaced.
INSTANTIATE_TEST_SUITE_P(Pinned, ReferenceMap,
                         ::testing::Values(ReferenceCase{"typical", 1, TUnplacedAnswer::Abort,
                                                         122046, 0xff223b903df19643ull},
                                           ReferenceCase{"mayhem", 12, TUnplacedAnswer::Ignore,
                                                         36510, 0x445df54221efd6f9ull},
                                           ReferenceCase{"islands", 29, TUnplacedAnswer::Abort,
                                                         122934, 0x6da0ec855530d3e6ull}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace terrivox
