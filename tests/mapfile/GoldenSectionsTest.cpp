// The reference maps were written by a faithful run. Their header, unit data and upgrade data
// depend only on the record (the terrain, the units and the starting gold and lumber, which
// placement may raise, are the generation's), so writing the same record must give the same
// bytes there.
#include <gtest/gtest.h>

#include <filesystem>

#include <cstring>
#include <string>
#include <vector>

#include "mapfile/MapWriter.h"
#include "WriterTestKit.h"
#include "pipeline/RunRecord.h"
#include "settings/Resolve.h"

namespace terrivox {
namespace {

using writertest::Find;
using writertest::ReadFile;
using writertest::Sections;
using writertest::TWriterRun;
using writertest::Word;

class ReferenceMapSections : public testing::TestWithParam<const char*> {};

TEST_P(ReferenceMapSections, MatchTheRecordWrittenByThisWriter) {
    const std::string base = std::string(TERRIVOX_SHARED_DIR) + "/golden/" + GetParam();
    if (!std::filesystem::exists(base + ".pud")) GTEST_SKIP() << "no shared reference maps";
    const std::vector<uint8_t> image = ReadFile(base + ".vxp");
    const std::vector<uint8_t> reference = ReadFile(base + ".pud");
    ASSERT_EQ(image.size(), sizeof(TMapSettings));
    ASSERT_FALSE(reference.empty());

    TWriterRun w(32);
    std::memcpy(&w.settings, image.data(), image.size());
    PrepareRunRecord(w.settings);
    const auto ours = Sections(RunMapFileBytes(*w.run));
    const auto theirs = Sections(reference);

    ASSERT_EQ(ours.size(), theirs.size());
    for (std::size_t i = 0; i < ours.size(); ++i) {
        EXPECT_EQ(ours[i].tag, theirs[i].tag) << i;
        if (ours[i].tag != "UNIT") {
            EXPECT_EQ(ours[i].length, theirs[i].length) << ours[i].tag;
        }
    }
    for (const char* tag : {"TYPE", "VER ", "DESC", "OWNR", "ERA ", "DIM ", "UDTA", "UGRD", "SIDE",
                            "SOIL", "AIPL", "OILM"}) {
        ASSERT_NE(Find(theirs, tag), nullptr) << tag;
        EXPECT_EQ(Find(ours, tag)->data, Find(theirs, tag)->data) << tag;
    }
}

// With the reference map's own grids, units and starting resources put back into the run, the
// writer must give the reference file byte for byte: the tile, movement, region kind and unit
// sections framed and encoded exactly as the faithful run did.
TEST_P(ReferenceMapSections, AreWrittenWholeFromTheirOwnGridsAndUnits) {
    const std::string base = std::string(TERRIVOX_SHARED_DIR) + "/golden/" + GetParam();
    if (!std::filesystem::exists(base + ".pud")) GTEST_SKIP() << "no shared reference maps";
    const std::vector<uint8_t> image = ReadFile(base + ".vxp");
    const std::vector<uint8_t> reference = ReadFile(base + ".pud");
    ASSERT_EQ(image.size(), sizeof(TMapSettings));

    TWriterRun w(32);
    std::memcpy(&w.settings, image.data(), image.size());
    PrepareRunRecord(w.settings);
    const auto theirs = Sections(reference);
    const int W = w.settings.MapSize;
    const auto& tiles = Find(theirs, "MTXM")->data;
    const auto& moves = Find(theirs, "SQM ")->data;
    const auto& regions = Find(theirs, "REGM")->data;
    ASSERT_EQ(tiles.size(), std::size_t(2 * W * W));
    for (int r = 1; r <= W; ++r) {
        for (int q = 1; q <= W; ++q) {
            const std::size_t i = std::size_t((r - 1) * W + (q - 1));
            w.run->Tile(r, q) = Word(tiles, 2 * i);
            w.run->Move(r, q) = moves[2 * i];
            w.run->Region(r, q) = regions[2 * i];
        }
    }
    const auto& units = Find(theirs, "UNIT")->data;
    std::memcpy(w.run->UnitList.data(), units.data(), units.size());
    w.settings.UnitListLength = int32_t(units.size());
    for (int k = 1; k <= kPlayers; ++k) {
        w.settings.StartGold[k] = Word(Find(theirs, "SGLD")->data, 2 * std::size_t(k - 1));
        w.settings.StartLumber[k] = Word(Find(theirs, "SLBR")->data, 2 * std::size_t(k - 1));
    }
    EXPECT_TRUE(RunMapFileBytes(*w.run) == reference);
}

// Both cases hold no Random value, so the record as stored is the record the run wrote from.
INSTANTIATE_TEST_SUITE_P(Golden, ReferenceMapSections, testing::Values("typical", "islands"));

// Every value of the Mayhem case is drawn, so the record must be resolved with the case's seed
// first; the unit and upgrade data then carry the drawn statistics.
TEST(ReferenceMapSections, CarryTheResolvedStatisticsOfAMayhemRecord) {
    const std::string base = std::string(TERRIVOX_SHARED_DIR) + "/golden/mayhem";
    if (!std::filesystem::exists(base + ".pud")) GTEST_SKIP() << "no shared reference maps";
    const std::vector<uint8_t> image = ReadFile(base + ".vxp");
    ASSERT_EQ(image.size(), sizeof(TMapSettings));
    TWriterRun w(32);
    std::memcpy(&w.settings, image.data(), image.size());
    w.random.SetSeed(12);
    ResolveRandomSettings(w.settings, w.random, w.run->Players);
    PrepareRunRecord(w.settings);
    const auto ours = Sections(RunMapFileBytes(*w.run));
    const auto theirs = Sections(ReadFile(base + ".pud"));
    for (const char* tag : {"DESC", "OWNR", "ERA ", "DIM ", "UDTA", "UGRD", "SIDE", "AIPL"}) {
        ASSERT_NE(Find(theirs, tag), nullptr) << tag;
        EXPECT_EQ(Find(ours, tag)->data, Find(theirs, tag)->data) << tag;
    }
}

}  // namespace
}  // namespace terrivox
