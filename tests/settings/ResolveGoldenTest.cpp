// Pins the draw sequence of the whole pass: resolving the reference configurations with their
// seeds must leave the generator exactly where their recorded runs began the first attempt.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "common/FirstRunRecord.h"
#include "settings/Defaults.h"
#include "settings/Mayhem.h"
#include "settings/Resolve.h"

namespace terrivox {
namespace {

struct GoldenStart {
    const char* name;
    uint32_t seed;
    uint32_t state;  // generator state after resolution
    uint64_t draws;  // draws made by resolution
};

const GoldenStart kGoldenStarts[] = {
    {"typical", 1, 0x00000001u, 0},
    {"mayhem", 12, 0x5bb80da4u, 1128},
    {"islands", 29, 0x0000001du, 0},
};

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ResolveGolden : public testing::TestWithParam<GoldenStart> {};

TEST_P(ResolveGolden, ReachesTheRecordedStartOfTheFirstAttempt) {
    const GoldenStart& g = GetParam();
    const std::string base = std::string(TERRIVOX_SHARED_DIR) + "/golden/" + g.name;
    const std::string image = Slurp(base + ".vxp");
    if (image.empty()) GTEST_SKIP() << "no reference configuration at " << base << ".vxp";
    ASSERT_EQ(image.size(), sizeof(TMapSettings));

    // The pinned numbers must be the reference's own.
    const std::string args = Slurp(base + ".args");
    EXPECT_NE(args.find("--seed " + std::to_string(g.seed) + " "), std::string::npos) << args;
    std::istringstream stages(Slurp(base + ".stages.txt"));
    for (std::string line; std::getline(stages, line);) {
        unsigned state = 0;
        unsigned long long draws = 0;
        if (std::sscanf(line.c_str(), "start %x %llu", &state, &draws) == 2) {
            EXPECT_EQ(state, g.state);
            EXPECT_EQ(draws, g.draws);
            break;
        }
    }

    TMapSettings s;
    std::memcpy(&s, image.data(), sizeof s);
    TRandom random(g.seed);
    TGenPlayerTable players{};
    ResolveRandomSettings(s, random, players);
    EXPECT_EQ(random.Seed(), g.state);
    EXPECT_EQ(random.Draws(), g.draws);
}

INSTANTIATE_TEST_SUITE_P(ReferenceMaps, ResolveGolden, testing::ValuesIn(kGoldenStarts),
                         [](const testing::TestParamInfo<GoldenStart>& info) {
                             return std::string(info.param.name);
                         });

// The same pin without the reference files: the first-run record under Mayhem with eight
// players (races random too, so eight draws more than the reference).
TEST(ResolveGolden, FirstRunMayhemOverEightPlayersKeepsItsDrawSequence) {
    TMapSettings s = testkit::FirstRunRecord();
    ApplyMayhemPreset(s);
    s.NumberOfPlayers = 8;
    s.HumanControlled = 1;
    for (int k = 2; k <= kPlayers; ++k) s.Controller[k] = ControllerComputer;
    s.ResOilPat = 10;
    TRandom random(12);
    TGenPlayerTable players{};
    ResolveRandomSettings(s, random, players);
    EXPECT_EQ(random.Draws(), 1136u);
    EXPECT_EQ(random.Seed(), 0xbbfbde9cu);
    // The state follows from the number of draws alone; the values show the counts were right.
    uint64_t hash = 14695981039346656037ull;  // FNV-1a over the resolved image
    for (unsigned char b : std::string_view(reinterpret_cast<const char*>(&s), sizeof s)) {
        hash = (hash ^ b) * 1099511628211ull;
    }
    EXPECT_EQ(hash, 0x36c9a7065a715382ull);
}

}  // namespace
}  // namespace terrivox
