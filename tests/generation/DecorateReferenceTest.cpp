// The reference maps pin the decoration and movement stages on whole maps: stripping the
// variation digits off a reference map's tiles gives the terrain as the stages saw it, and from
// the generator state the reference run had after placement, Decorate must give back the
// reference tiles and the generator state after decorations, draw for draw. The movement codes
// of the reference maps (none of which has patches or secret passes) follow from the same tiles.
#include <gtest/gtest.h>

#include <filesystem>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "BrushRun.h"
#include "generation/Decorate.h"
#include "generation/MoveMap.h"

namespace terrivox {
namespace {

using brushtest::TBrushRun;

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

std::map<std::string, std::vector<uint8_t>> Sections(const std::vector<uint8_t>& pud) {
    std::map<std::string, std::vector<uint8_t>> out;
    for (size_t p = 0; p + 8 <= pud.size();) {
        uint32_t len = 0;
        std::memcpy(&len, &pud[p + 4], 4);
        if (p + 8 + len > pud.size()) break;
        out[std::string(reinterpret_cast<const char*>(&pud[p]), 4)].assign(
            pud.begin() + p + 8, pud.begin() + p + 8 + len);
        p += 8 + len;
    }
    return out;
}

// The generator state after a stage of the first attempt, from NAME.stages.txt.
uint32_t StateAfter(const std::string& stagesFile, const std::string& stage) {
    std::ifstream f(stagesFile);
    std::string line;
    while (std::getline(f, line)) {
        std::istringstream words(line);
        std::string name, hex;
        if (words >> name >> hex && name == stage) return uint32_t(std::stoul(hex, nullptr, 16));
    }
    ADD_FAILURE() << "no stage " << stage << " in " << stagesFile;
    return 0;
}

uint16_t Undecorated(uint16_t v) {
    if (v >= 0x30 && v <= 0x39) return 0x30;
    if (v >= 0x50 && v <= 0x59) return 0x50;
    if (v >= 0x220 && v <= 0x222) return 0x221;  // the lower-half shore is written as 0x221
    return uint16_t(v & 0xFFF0);
}

uint16_t Word(const std::vector<uint8_t>& bytes, int i) {
    return uint16_t(bytes[2 * i] | bytes[2 * i + 1] << 8);
}

class ReferenceMapTiles : public ::testing::TestWithParam<const char*> {};

TEST_P(ReferenceMapTiles, DecorationsAndMovementCodesMatchTheReferenceMap) {
    const std::string base = std::string(TERRIVOX_SHARED_DIR) + "/golden/" + GetParam();
    if (!std::filesystem::exists(base + ".pud")) GTEST_SKIP() << "no shared reference maps";
    auto sections = Sections(ReadFile(base + ".pud"));
    const std::vector<uint8_t>& tiles = sections["MTXM"];
    const std::vector<uint8_t>& moves = sections["SQM "];
    int w = 0;
    while (2 * w * w < int(tiles.size())) ++w;
    ASSERT_TRUE(w == 32 || w == 64 || w == 96 || w == 128) << tiles.size();
    ASSERT_EQ(moves.size(), tiles.size());

    TBrushRun t(w, StateAfter(base + ".stages.txt", "placement"));
    t.settings.DecorationChance = 7;  // as every generation sets it
    for (int i = 0; i < w * w; ++i) t.run->Tile(1 + i / w, 1 + i % w) = Undecorated(Word(tiles, i));

    BuildMoveMap(*t.run);
    int wrongCodes = 0;
    for (int i = 0; i < w * w; ++i) wrongCodes += t.run->MoveMap[i] != Word(moves, i);
    EXPECT_EQ(wrongCodes, 0);
    EXPECT_EQ(t.random.Draws(), 0u);

    Decorate(*t.run);
    int wrongTiles = 0;
    for (int i = 0; i < w * w; ++i)
        wrongTiles += t.run->Tile(1 + i / w, 1 + i % w) != Word(tiles, i);
    EXPECT_EQ(wrongTiles, 0);
    EXPECT_EQ(t.random.Seed(), StateAfter(base + ".stages.txt", "decorate"));
}

INSTANTIATE_TEST_SUITE_P(Golden, ReferenceMapTiles,
                         ::testing::Values("typical", "mayhem", "islands"));

}  // namespace
}  // namespace terrivox
