// The running counts of the stage loops against the straightforward way, a count over the whole
// map after every blob: on a few hundred random records and seeds both must give the same stage
// counts and draws after every stage, and the same map file byte for byte. A later change to a
// painter that writes a tile without telling the running count shows up here, as a difference
// or as a loop that never ends (its open cells are never used up).
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/PipelineFixture.h"
#include "common/RandomRecord.h"
#include "generation/CheckRecord.h"
#include "pipeline/GenerateMap.h"
#include "pipeline/RunRecord.h"
#include "settings/Resolve.h"

namespace terrivox {
namespace {

using pipelinetest::TRecordingDriver;

struct TRunTrace {
    std::string error;                // what a refused record said
    std::vector<std::string> stages;  // "stage StageCount draws", every stage of every attempt
    std::vector<uint8_t> bytes;       // the map file, when one was made
};

// The road's steps, with the run told how to count.
TRunTrace Trace(const TMapSettings& record, uint32_t seed, bool recount) {
    TMapSettings settings = record;
    TRandom random(seed);
    TRecordingDriver driver;
    driver.Answers = {TUnplacedAnswer::Retry, TUnplacedAnswer::Ignore};
    auto run = std::make_unique<TGenerationRun>(settings, random, driver, driver.Options);
    run->RecountEveryBlob = recount;
    TRunTrace trace;
    run->StageObserver = [&](const TGenerationRun& r, const char* stage) {
        trace.stages.push_back(std::string(stage) + " " + std::to_string(r.Settings.StageCount) +
                               " " + std::to_string(r.Random.Draws()));
    };
    try {
        ResolveRandomSettings(settings, random, run->Players);
        CheckGeneratable(settings);
        PrepareRunRecord(settings);
        trace.bytes = GenerateMap(*run, driver).Bytes;
    } catch (const TRecordError& e) {
        trace.error = e.what();
    }
    return trace;
}

TEST(RecountDifference, RunningCountsGiveTheStraightforwardStagesAndBytes) {
    std::mt19937 pick(20261218);
    int maps = 0;
    for (int k = 0; k < 200; ++k) {
        const TMapSettings record = testkit::RandomRecord(pick);
        const uint32_t seed = pick();
        const TRunTrace fast = Trace(record, seed, false);
        const TRunTrace plain = Trace(record, seed, true);
        ASSERT_EQ(fast.error, plain.error) << "case " << k;
        ASSERT_EQ(fast.stages, plain.stages) << "case " << k << " seed " << seed;
        ASSERT_EQ(fast.bytes, plain.bytes) << "case " << k << " seed " << seed;
        maps += !fast.bytes.empty();
    }
    EXPECT_GT(maps, 120);  // the records are mostly ones that make a map
}

}  // namespace
}  // namespace terrivox
