// An attempt clears only the grids no stage writes whole before reading them (see ClearGrids), so
// what a run's grids held before must never reach a map: a run whose every grid is filled with
// leftovers makes the same map, with the same draws, as a fresh run. The answers ask for a second
// attempt whenever players go unplaced, so attempts on the first attempt's grids are covered too.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/PipelineFixture.h"
#include "common/FirstRunRecord.h"
#include "generation/CheckRecord.h"
#include "pipeline/GenerateMap.h"
#include "pipeline/RunRecord.h"
#include "settings/Mayhem.h"
#include "settings/Resolve.h"

namespace terrivox {
namespace {

using pipelinetest::TRecordingDriver;

struct TMade {
    std::vector<uint8_t> bytes;
    uint64_t draws = 0;
    int attempts = 0;
};

TMade Make(const TMapSettings& record, uint32_t seed, bool leftovers) {
    TMapSettings settings = record;
    TRandom random(seed);
    TRecordingDriver driver;
    driver.Answers = {TUnplacedAnswer::Retry, TUnplacedAnswer::Ignore};
    auto run = std::make_unique<TGenerationRun>(settings, random, driver, driver.Options);
    if (leftovers) {
        for (int i = 0; i < kGridCells; ++i) {
            run->TileMap[size_t(i)] = uint16_t(0x4D0 + i % 7);
            run->RegionMap[size_t(i)] = uint16_t(0xBEEF - i);
            run->MoveMap[size_t(i)] = uint8_t(0xA5 ^ i);
            run->MarkMap[size_t(i)] = uint8_t(1 + i % 3);
            run->MineClaimMap[size_t(i)] = uint8_t(1 + i % 8);
        }
    }
    ResolveRandomSettings(settings, random, run->Players);
    CheckGeneratable(settings);
    PrepareRunRecord(settings);
    const TMapOutcome outcome = GenerateMap(*run, driver);
    return {outcome.Bytes, random.Draws(), outcome.Attempts};
}

struct TCase {
    const char* what;
    int size;
    int landWater;  // -1: the first-run amount
    bool mayhem;
};

TEST(LeftoverGrids, NeverReachTheMap) {
    const std::vector<TCase> cases = {
        {"first-run 32", 32, -1, false}, {"first-run 128", 128, -1, false},
        {"islands 64", 64, 3, false},    {"all land 96", 96, 100, false},
        {"mayhem 128", 128, -1, true},   {"mayhem 32", 32, -1, true},
    };
    for (const TCase& c : cases) {
        TMapSettings record = testkit::FirstRunRecord();
        if (c.mayhem) ApplyMayhemPreset(record);
        record.MapSize = c.size;
        if (c.landWater >= 0) record.LandWater = int8_t(c.landWater);
        for (const uint32_t seed : {1u, 77u, 2026u}) {
            const TMade fresh = Make(record, seed, false);
            const TMade reused = Make(record, seed, true);
            EXPECT_FALSE(fresh.bytes.empty()) << c.what << " seed " << seed;
            EXPECT_EQ(reused.bytes, fresh.bytes) << c.what << " seed " << seed;
            EXPECT_EQ(reused.draws, fresh.draws) << c.what << " seed " << seed;
            EXPECT_EQ(reused.attempts, fresh.attempts) << c.what << " seed " << seed;
        }
    }
}

}  // namespace
}  // namespace terrivox
