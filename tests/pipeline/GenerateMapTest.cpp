// Whole runs through the Generate Map road: progress and captions, the layouts, the prompt, the
// map file, the refused records and the record put back afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "common/FirstRunRecord.h"
#include "common/Records.h"
#include "common/RowName.h"
#include "common/PipelineFixture.h"
#include "generation/CheckRecord.h"
#include "mapfile/MapWriter.h"
#include "pipeline/GenerateMapRoad.h"
#include "settings/Defaults.h"
#include "common/ScratchFolder.h"

namespace terrivox {
namespace {

namespace fs = std::filesystem;
using pipelinetest::TRecordingDriver;
using terrivox::testkit::ScratchFolder;

// A file that can't be opened gives an empty vector, which is how a run that wrote no map shows up
// in TRoad's map. Binary mode keeps every byte as it was written.
std::vector<uint8_t> ReadBytes(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// First-run settings with four players on land and water, with every land feature.
TMapSettings FourPlayers(int w = 64) {
    using namespace testkit;
    return WithStartupUnits(WithOil(WithSize(FourPlayerLand(), w), 4, 100), 3);
}

// One run of the road and what it left behind. Run may be called again on the same object: result,
// map and seen are then replaced, but stages keeps growing, so a count over it covers every run
// made so far.
struct TRoad {
    TRecordingDriver driver;
    std::vector<std::string> stages;
    TRoadResult result;
    std::vector<uint8_t> map;
    TMapSettings seen = ZeroSettings();  // the run's record as its map was written
    // Stays at -1 if no stage was reported, so a size worked out from it can't come out right by
    // accident.
    int unitListLength = -1;

    // Seeds a fresh generator, so equal seeds start from the same point. The overload below goes
    // on with the caller's generator, which lets two runs share one sequence.
    TRoad& Run(TMapSettings& s, uint32_t seed, const std::string& path) {
        TRandom random(seed);
        return Run(s, random, path);
    }
    // As a front end does it: the name on the record, the road, then the map saved.
    TRoad& Run(TMapSettings& s, TRandom& random, const std::string& path) {
        // Called at every stage of every attempt. Each call overwrites the copied record and the
        // unit list length, so after the road ends they hold what the last reported stage saw;
        // after a retry the stage names of all attempts stand one after another.
        const TStageObserver observer = [&](const TGenerationRun& run, const char* stage) {
            stages.push_back(stage);
            // The last stage told ("decorate") sees the record the map is written from.
            seen = run.Settings;
            unitListLength = run.Settings.UnitListLength;
        };
        // The record keeps only the first fifty characters of the path, so the save and the read
        // below use the path itself and not the name on the record.
        s.MapFileName.assign(path);
        result = driver.Road(s, random, observer);
        // Only a written result reaches the disk. The read that follows takes whatever lies at the
        // path, so a test that expects no map needs a path nothing was saved to before.
        if (result.Written()) SaveMapFile(result.Bytes, path);
        map = ReadBytes(path);
        return *this;
    }
};

// The stage table with placement's own captions (between "Gold / Units" and 80) left out.
std::vector<std::string> WithoutPlacementCaptions(const std::vector<std::string>& shown) {
    // Entries starting with "P" are progress values and those starting with "C:" are captions. The
    // order of the three checks keeps both borders: "P80" ends the gap before it is pushed, and
    // "C:Gold / Units" opens it after it was pushed. So "C:Gold / Units", "C:x", "P80" comes out
    // as "C:Gold / Units", "P80".
    std::vector<std::string> out;
    bool inPlacement = false;
    for (const std::string& e : shown) {
        if (e == "P80") inPlacement = false;
        if (!inPlacement) out.push_back(e);
        if (e == "C:Gold / Units") inPlacement = true;
    }
    return out;
}

// A layout is told apart by its middle entries alone; the head and tail in the test are shared by
// every row.
struct TLayoutCase {
    const char* name;
    int landWater;
    int mountains;
    std::vector<std::string> middle;
};

class StageTable : public testing::TestWithParam<TLayoutCase> {};

// The expected list is head, then the row's middle, then tail, compared as a whole, so a missing,
// extra or swapped entry fails. The final "C: " and "P0" pin that caption and progress are cleared
// when the road ends.
TEST_P(StageTable, IsShownInOrder) {
    const TLayoutCase& c = GetParam();
    const std::vector<std::string> head = {"P5", "C:Create Island Mass", "P10", "C:Rivers"};
    const std::vector<std::string> tail = {
        "P50", "C:Forest", "P60",           "C:REGM", "P70",         "C:Gold / Units",
        "P80", "C:SQM",    "C:Decorations", "P95",    "C:Save File", "P100",
        "C: ", "P0"};
    ScratchFolder dir;
    TMapSettings s = FourPlayers();
    s.LandWater = int8_t(c.landWater);
    s.Mountains = int8_t(c.mountains);
    TRoad road;
    // With Ignore, a player left without a place doesn't end the run before the tail is shown, and
    // doesn't start a second attempt that would show the early entries twice.
    road.driver.Answers = {TUnplacedAnswer::Ignore};
    road.Run(s, 7, dir / "map.pud");
    std::vector<std::string> expected = head;
    expected.insert(expected.end(), c.middle.begin(), c.middle.end());
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(WithoutPlacementCaptions(road.driver.Shown), expected);
}

// With Mountains at 0 the "C:Mountains" caption is still shown, but "P40" is not. At LandWater 3
// the lakes and buildable land entries drop out, even though that row asks for mountains.
INSTANTIATE_TEST_SUITE_P(
    EveryLayout, StageTable,
    testing::Values(TLayoutCase{"LandWithMountains",
                                60,
                                20,
                                {"P20", "C:Lakes", "P25", "C:Coastline", "P30", "C:Mountains",
                                 "P40", "C:Buildable Land"}},
                    TLayoutCase{"LandWithoutMountains",
                                60,
                                0,
                                {"P20", "C:Lakes", "P25", "C:Coastline", "P30", "C:Mountains",
                                 "C:Buildable Land"}},
                    TLayoutCase{
                        "PlayerIslands", 3, 20, {"P25", "C:Coastline", "P30", "C:Mountains"}}),
    testkit::RowName);

// The map is inspected from inside the observer, right after the "edge-buildable" stage, because
// later stages go on to change the tiles that are compared here.
TEST(GenerateMap, PlayerIslandsLayoutGivesOneIslandPerPlayerWithABuildableCentre) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        TMapSettings s = FourPlayers(64);
        s.LandWater = 4;
        s.NumberOfPlayers = 6;
        // Players are numbered from 1, so the loops over controllers and start locations run from
        // 1 to 6 and leave index 0 alone.
        for (int k = 1; k <= 6; ++k) s.Controller[k] = ControllerComputer;
        ScratchFolder dir;
        TRecordingDriver driver;
        driver.Answers = {TUnplacedAnswer::Ignore};
        TRandom random(seed);
        // Guards against an empty pass: if the stage were renamed or not reported, none of the
        // checks in the observer would run, and only this flag would show it.
        bool checked = false;
        const TStageObserver stages = [&](const TGenerationRun& run, const char* stage) {
            if (std::string(stage) != "edge-buildable") return;
            checked = true;
            EXPECT_EQ(run.PlayerIslands, 1);
            // The island, and the water-coast boundary drawn around it.
            auto nearStart = [&](int r, int q) {
                // True within two rows and two columns of a start, a five by five square. A start
                // at row 10, column 10 covers rows 8 to 12 and columns 8 to 12.
                for (int k = 1; k <= 6; ++k)
                    if (std::abs(r - run.StartLocations[k].row) <= 2 &&
                        std::abs(q - run.StartLocations[k].col) <= 2)
                        return true;
                return false;
            };
            for (int k = 1; k <= 6; ++k)
                EXPECT_EQ(run.Tile(run.StartLocations[k].row, run.StartLocations[k].col), 0x50);
            // Every cell outside those squares must still hold one and the same tile value, so an
            // island that grows too large or lies away from its start is caught.
            for (int r = 1; r <= 64; ++r)
                for (int q = 1; q <= 64; ++q)
                    if (!nearStart(r, q)) {
                        EXPECT_EQ(run.Tile(r, q), 0x10) << r << "," << q;
                    }
        };
        driver.Road(s, random, stages);
        EXPECT_TRUE(checked);
        // Progress 20 and 40 belong to the steps this layout leaves out, as the PlayerIslands row
        // of the stage table also shows.
        EXPECT_FALSE(driver.ShowedProgress(20));
        EXPECT_FALSE(driver.ShowedProgress(40));
    }
}

// The land count is taken twice: after "island" all 32 * 32 = 1024 cells must be land, and after
// "lakes" the count must lie strictly between 0 and 1024. The rivers are shown before the lakes,
// so the second count has both cuts in it.
TEST(GenerateMap, NinetyNinePercentLandStartsAllLandAndRiversAndLakesStillCutIn) {
    for (int land : {99, 100}) {
        TMapSettings s = FourPlayers(32);
        s.LandWater = int8_t(land);
        ScratchFolder dir;
        TRecordingDriver driver;
        driver.Answers = {TUnplacedAnswer::Ignore};
        TRandom random(5);
        // Starting at -1 makes a stage that was not reported fail, since -1 is neither 1024 nor
        // greater than 0.
        int landAfterIsland = -1, landAfterLakes = -1;
        // Rows and columns run from 1 to W() inclusive. Each comparison adds 1 or 0, so the sum is
        // the number of cells whose tile is exactly 1.
        auto landCells = [](const TGenerationRun& run) {
            int n = 0;
            for (int r = 1; r <= run.W(); ++r)
                for (int q = 1; q <= run.W(); ++q) n += run.Tile(r, q) == 1;
            return n;
        };
        const TStageObserver stages = [&](const TGenerationRun& run, const char* stage) {
            if (std::string(stage) == "island") landAfterIsland = landCells(run);
            if (std::string(stage) == "lakes") landAfterLakes = landCells(run);
        };
        driver.Road(s, random, stages);
        EXPECT_EQ(landAfterIsland, 32 * 32);
        EXPECT_GT(landAfterLakes, 0);
        EXPECT_LT(landAfterLakes, 32 * 32);
    }
}

// The three amounts take the run through all land, player islands and the ordinary layout, so a
// layout that skips the assignment is found.
TEST(GenerateMap, SetsHalfWidthInEveryLayout) {
    for (int land : {100, 3, 60}) {
        TMapSettings s = FourPlayers(64);
        s.LandWater = int8_t(land);
        // Cleared first, so that the 32 seen at the "sqm" stage (64 / 2) can only come from the
        // run itself and not from the record handed in.
        s.HalfWidth = 0;
        ScratchFolder dir;
        TRecordingDriver driver;
        driver.Answers = {TUnplacedAnswer::Ignore};
        TRandom random(5);
        int halfWidth = -1;
        const TStageObserver stages = [&](const TGenerationRun& run, const char* stage) {
            if (std::string(stage) == "sqm") halfWidth = run.Settings.HalfWidth;
        };
        driver.Road(s, random, stages);
        EXPECT_EQ(halfWidth, 32) << "LandWater " << land;
    }
}

// One record serves all three runs, which works because the road puts it back afterwards. Only the
// file name differs between a and b, so equal bytes also show that the name doesn't reach the map.
TEST(GenerateMap, TheSameSeedAndRecordAlwaysGiveTheSameBytes) {
    ScratchFolder dir;
    TMapSettings s = FourPlayers(64);
    TRoad a, b, c;
    a.driver.Answers = b.driver.Answers = c.driver.Answers = {TUnplacedAnswer::Ignore};
    a.Run(s, 1234, dir / "a.pud");
    b.Run(s, 1234, dir / "b.pud");
    c.Run(s, 1235, dir / "c.pud");
    // Two empty maps would compare equal, so it must first be certain that a map was made.
    ASSERT_FALSE(a.map.empty());
    EXPECT_EQ(a.map, b.map);
    EXPECT_NE(a.map, c.map);
}

// Runs in one random sequence, as pressing Generate Map again would: each run draws on.
TEST(GenerateMap, RunsInOneSequenceGiveDifferentMaps) {
    ScratchFolder dir;
    TMapSettings s = FourPlayers(32);
    TRandom random(99);
    TRoad a, b;
    a.driver.Answers = b.driver.Answers = {TUnplacedAnswer::Ignore};
    a.Run(s, random, dir / "a.pud");
    b.Run(s, random, dir / "b.pud");
    EXPECT_NE(a.map, b.map);
}

class FileSize : public testing::TestWithParam<std::tuple<int, int>> {};

// For width 32 the grids take 7 * 1024 = 7168 bytes, which with the fixed 6822 makes 13990, or
// 14000 in swamp, plus the unit list. The list's length differs from run to run, so it is taken
// from the record as the last stage saw it.
TEST_P(FileSize, FollowsTheFormula) {
    const auto [w, climate] = GetParam();
    ScratchFolder dir;
    TMapSettings s = FourPlayers(w);
    s.Climate = climate;
    TRoad road;
    road.driver.Answers = {TUnplacedAnswer::Ignore};
    road.Run(s, 11, dir / "m.pud");
    ASSERT_TRUE(road.result.Written());
    // The swamp climate adds the ten bytes of "ERAX".
    const size_t expected =
        6822 + 7 * size_t(w) * size_t(w) + size_t(road.unitListLength) + (climate == 3 ? 10 : 0);
    EXPECT_EQ(road.map.size(), expected);
}

INSTANTIATE_TEST_SUITE_P(EverySizeForestAndSwamp, FileSize,
                         testing::Combine(testing::Values(32, 64, 96, 128), testing::Values(0, 3)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
                             // Gives each of the eight combinations its own readable name, such as
                             // "W64Swamp"; test names within a suite must be unique.
                             return "W" + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) == 3 ? "Swamp" : "Forest");
                         });

// Offset of a section's data, after its four-character tag and 32-bit length.
size_t FindSection(const std::vector<uint8_t>& map, const char* tag, uint32_t& length) {
    // Walks from section to section: a section at 0 with 10 bytes of data puts the next one at 18.
    // The loop stops when fewer than 8 bytes are left for a header. If the tag isn't found the
    // result is npos and length holds the last section's value, so check the result before using
    // length.
    size_t at = 0;
    while (at + 8 <= map.size()) {
        std::memcpy(&length, &map[at + 4], 4);
        if (std::memcmp(&map[at], tag, 4) == 0) return at + 8;
        at += 8 + length;
    }
    return std::string::npos;
}

// Both runs use the same seed, so BlankMap is the only setting that can make them differ. Equal
// total sizes show that tiles are overwritten and not left out.
TEST(GenerateMap, BlackMapWritesTileOneEverywhereAndKeepsTheRest) {
    ScratchFolder dir;
    TMapSettings s = FourPlayers(32);
    TRoad normal, black;
    normal.driver.Answers = black.driver.Answers = {TUnplacedAnswer::Ignore};
    normal.Run(s, 3, dir / "n.pud");
    s.BlankMap = 1;
    black.Run(s, 3, dir / "b.pud");
    ASSERT_EQ(normal.map.size(), black.map.size());
    uint32_t length = 0;
    size_t at = FindSection(black.map, "MTXM", length);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(length, 2u * 32 * 32);
    // Each tile is two bytes with the low one first, so tile one reads as 1, 0. ASSERT stops at
    // the first wrong tile instead of reporting up to 1024 of them.
    for (size_t i = 0; i < length; i += 2) {
        ASSERT_EQ(black.map[at + i], 1);
        ASSERT_EQ(black.map[at + i + 1], 0);
    }
    uint32_t sqmLength = 0;
    size_t sqm = FindSection(black.map, "SQM ", sqmLength);
    ASSERT_NE(sqm, std::string::npos);
    // The offset found in the black map is used in the normal one too. That relies on both having
    // the same section order and lengths, and the size check above keeps the read within the
    // normal map.
    EXPECT_TRUE(std::equal(black.map.begin() + long(sqm), black.map.begin() + long(sqm + sqmLength),
                           normal.map.begin() + long(sqm)));
}

// With warnings off, unplaced players end the run without a question, so the driver needs no
// answers. The end value sets this apart from a user's Abort, which also leaves no file.
TEST(GenerateMap, UnplacedPlayersWithoutWarningsEndQuietlyWithoutAFile) {
    ScratchFolder dir;
    TMapSettings s = FourPlayers(32);
    s.BuildableLand = 0;  // nowhere to put a start location
    TRoad road;
    road.driver.Options.ShowWarnings = false;
    road.Run(s, 8, dir / "none.pud");
    EXPECT_EQ(road.result.End, TRoadEnd::UnplacedNoWarnings);
    EXPECT_TRUE(road.driver.Questions.empty());
    EXPECT_FALSE(fs::exists(dir / "none.pud"));
    EXPECT_LT(road.result.PlayersPlaced, 4);
}

// The answers are given in order, one for each prompt. Every Retry adds an attempt, so attempts is
// the number of retries plus one.
struct TAnswerCase {
    const char* name;
    std::deque<TUnplacedAnswer> answers;
    TRoadEnd end;
    int attempts;
};

class UnplacedPlayers : public testing::TestWithParam<TAnswerCase> {};

// With no buildable land every attempt fails to place the players, so each one leads to exactly
// one question. Two retries and an Abort therefore give three questions and three "start" stages.
// Only the case that ends in Ignore leaves a file.
TEST_P(UnplacedPlayers, AreAskedAboutAndTheAnswerDecides) {
    const TAnswerCase& c = GetParam();
    ScratchFolder dir;
    TMapSettings s = FourPlayers(32);
    s.BuildableLand = 0;
    TRoad road;
    road.driver.Answers = c.answers;
    road.Run(s, 8, dir / "m.pud");
    EXPECT_EQ(road.result.End, c.end);
    EXPECT_EQ(road.result.Attempts, c.attempts);
    EXPECT_EQ(road.driver.Questions.size(), size_t(c.attempts));
    for (const std::string& q : road.driver.Questions)
        EXPECT_EQ(q, "Unable to Place all Players, make map anyway?");
    EXPECT_EQ(std::count(road.stages.begin(), road.stages.end(), "start"), c.attempts);
    EXPECT_EQ(fs::exists(dir / "m.pud"), c.end == TRoadEnd::Written);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, UnplacedPlayers,
    testing::Values(TAnswerCase{"Abort", {TUnplacedAnswer::Abort}, TRoadEnd::UnplacedAborted, 1},
                    TAnswerCase{
                        "RetryTwiceThenAbort",
                        {TUnplacedAnswer::Retry, TUnplacedAnswer::Retry, TUnplacedAnswer::Abort},
                        TRoadEnd::UnplacedAborted,
                        3},
                    TAnswerCase{"RetryThenIgnore",
                                {TUnplacedAnswer::Retry, TUnplacedAnswer::Ignore},
                                TRoadEnd::Written,
                                2}),
    testkit::RowName);

// A Retry starts the next attempt on the record exactly as placement left it: nothing is drawn
// again and nothing is put back. Without mines every placed start gets a gold bonus, so a player
// placed in a failed attempt starts the next one richer.
TEST(GenerateMap, RetryStartsFromTheRecordAsPlacementLeftIt) {
    // Counts, over all seeds, the players who began a retry with more gold than they had at first.
    // A seed that places everybody at once has no retry to compare, so a total above 0 proves that
    // the case was really met.
    int grew = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        ScratchFolder dir;
        TMapSettings s = FourPlayers(32);
        // Eight players on a small map with very little buildable land are meant to leave some
        // placed and some not. With no buildable land at all nobody would be placed and no gold
        // would grow.
        s.NumberOfPlayers = 8;
        for (int k = 5; k <= 8; ++k) s.Controller[k] = ControllerComputer;
        s.BuildableLand = 2;
        s.ResGoldMine = 0;
        std::vector<TMapSettings> afterPlacement, atStart;
        TRecordingDriver driver;
        driver.Answers = {TUnplacedAnswer::Retry, TUnplacedAnswer::Retry, TUnplacedAnswer::Ignore};
        TRandom random(seed);
        const TStageObserver stages = [&](const TGenerationRun& run, const char* stage) {
            // One snapshot is taken on each side of the retry. Entry a - 1 of afterPlacement
            // belongs right before entry a of atStart, so attempt 2 is compared with what
            // placement left in attempt 1.
            if (std::string(stage) == "placement") afterPlacement.push_back(run.Settings);
            if (std::string(stage) == "start") atStart.push_back(run.Settings);
        };
        driver.Road(s, random, stages);
        for (size_t a = 1; a < atStart.size(); ++a) {
            TMapSettings expected = afterPlacement[a - 1];
            expected.AllPlayersPlaced = 1;  // the attempt's own flags, set as it starts
            expected.RetryGeneration = 0;
            // Comparing raw bytes covers the whole record, including fields added later. A new
            // field that an attempt sets as it starts must be set in expected as well.
            EXPECT_EQ(std::memcmp(&expected, &atStart[a], sizeof expected), 0)
                << "seed " << seed << " attempt " << a + 1;
            for (int k = 1; k <= 8; ++k) grew += atStart[a].StartGold[k] > atStart[0].StartGold[k];
        }
    }
    EXPECT_GT(grew, 0) << "no retried attempt started with more gold than the first";
}

// Size, climate and land amount are left random, so the run has to resolve them. That is what
// makes the unchanged record afterwards a real check: the resolved values must appear in seen and
// be gone from s.
TEST(GenerateMapRoad, LeavesTheRecordAsItWasAndTheFrontEndKeepsFiftyCharactersOfTheName) {
    ScratchFolder dir;
    TMapSettings s = FourPlayers(0);  // Random size
    s.Climate = kClimateRandom;
    s.RandomLandWater = 1;
    // The file name alone has 64 characters, so the path passes the fifty-character limit whatever
    // the scratch folder is called.
    std::string path = dir / (std::string(60, 'x') + ".pud");
    TMapSettings before = s;
    TRoad road;
    road.driver.Answers = {TUnplacedAnswer::Ignore};
    road.Run(s, 21, path);
    ASSERT_TRUE(road.result.Written());
    EXPECT_EQ(road.map, road.result.Bytes);
    EXPECT_EQ(s.MapFileName.str(), path.substr(0, 50));
    // Everything but the name is as it was; the run itself saw resolved values.
    before.MapFileName = s.MapFileName;
    EXPECT_EQ(std::memcmp(&before, &s, sizeof s), 0);
    EXPECT_NE(road.seen.MapSize, 0);
    EXPECT_NE(road.seen.Climate, kClimateRandom);
    EXPECT_EQ(road.result.MapSize, road.seen.MapSize);
    EXPECT_EQ(road.driver.Progress.back(), 0);
}

// The placed count is checked only if a map came out, since a run may end with players unplaced.
// The present count follows from the record and must be 4 either way.
TEST(GenerateMapRoad, CountsThePlacedStartLocations) {
    ScratchFolder dir;
    TMapSettings s = FourPlayers(64);
    TRoad road;
    road.Run(s, 1, dir / "m.pud");
    if (road.result.Written()) {
        EXPECT_EQ(road.result.PlayersPlaced, 4);
    }
    EXPECT_EQ(road.result.PlayersPresent, 4);
}

// The field must be spelled exactly as the error reports it, index included, as in "Race[3]". A
// plain function pointer holds the change, so the lambdas can't capture anything.
struct TRefusedCase {
    const char* field;
    void (*spoil)(TMapSettings&);
};

// Each row spoils one field of a record that is otherwise good, so the refusal can only be about
// that field. The error must carry the field, and its text must name both field and value.
TEST(GenerateMapRoad, RefusesARecordGenerationCannotWorkWithAndWritesNothing) {
    // Most values lie just past an end, such as 101 and -1 for LandWater, while MapSize 50 falls
    // between the usable sizes 32 and 64. The Race rows use players 3 and 4, who take part; the
    // same 9 is accepted for an absent player in the next test.
    const TRefusedCase cases[] = {
        {"MapSize", [](TMapSettings& s) { s.MapSize = 50; }},
        {"MapSize", [](TMapSettings& s) { s.MapSize = 256; }},
        {"MapSize", [](TMapSettings& s) { s.MapSize = -32; }},
        {"Climate", [](TMapSettings& s) { s.Climate = 5; }},
        {"Climate", [](TMapSettings& s) { s.Climate = -1; }},
        {"NumberOfPlayers", [](TMapSettings& s) { s.NumberOfPlayers = 9; }},
        {"NumberOfPlayers", [](TMapSettings& s) { s.NumberOfPlayers = -1; }},
        {"HumanControlled", [](TMapSettings& s) { s.HumanControlled = -2; }},
        {"HumanControlled", [](TMapSettings& s) { s.HumanControlled = 5; }},
        {"LandWater", [](TMapSettings& s) { s.LandWater = 101; }},
        {"LandWater", [](TMapSettings& s) { s.LandWater = -1; }},
        {"BuildableLand", [](TMapSettings& s) { s.BuildableLand = 127; }},
        {"Rivers", [](TMapSettings& s) { s.Rivers = -100; }},
        {"Lakes", [](TMapSettings& s) { s.Lakes = 120; }},
        {"Forest", [](TMapSettings& s) { s.Forest = 101; }},
        {"Mountains", [](TMapSettings& s) { s.Mountains = -5; }},
        {"Race[3]", [](TMapSettings& s) { s.Race[3] = 9; }},
        {"Race[4]", [](TMapSettings& s) { s.Race[4] = 255; }},
    };
    for (const TRefusedCase& c : cases) {
        ScratchFolder dir;
        TMapSettings s = FourPlayers(64);
        s.RandomStartGold[1] = 1;  // resolution changes the record before the refusal
        c.spoil(s);
        std::string path = dir / "refused.pud";
        // Copied after the record was spoiled, so the comparison at the end asks for the refused
        // record back, bad value included.
        TMapSettings before = s;
        TRecordingDriver driver;
        TRandom random(3);
        try {
            driver.Road(s, random);
            // Reached only if nothing was thrown. An exception of another type isn't caught here
            // and fails the test by itself.
            ADD_FAILURE() << "not refused: " << c.field;
        } catch (const TRecordError& e) {
            EXPECT_EQ(e.Field(), c.field);
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(std::to_string(e.Value())), std::string::npos)
                << e.what();
        }
        EXPECT_FALSE(fs::exists(path)) << c.field;
        EXPECT_TRUE(driver.Captions.empty()) << "a grid was built for " << c.field;
        EXPECT_EQ(std::memcmp(&before, &s, sizeof s), 0) << "record changed by " << c.field;
    }
}

// The counterpart of the refusals: values at the very ends of their ranges, such as 0 players, 0
// land and 100 for rivers and lakes, must not be refused. Only the absence of an exception is
// checked, not the map.
TEST(GenerateMapRoad, AcceptsTheRaceOfAnAbsentPlayerAndEveryEdgeValue) {
    ScratchFolder dir;
    TMapSettings s = FourPlayers(32);
    s.Race[6] = 9;  // player 6 takes no part
    s.NumberOfPlayers = 0;
    s.HumanControlled = 0;
    s.LandWater = 0;
    s.ReverseLandAndWaterProperties = 1;
    s.Rivers = 100;
    s.Lakes = 100;
    TRecordingDriver driver;
    TRandom random(3);
    EXPECT_NO_THROW(driver.Road(s, random));
}

// Coming back at all is what is tested: a step that keeps looking for room on a crowded map would
// hang here. The second run keeps the other amounts at 100 but has no buildable land.
TEST(GenerateMapRoad, EveryAmountAtOneHundredEnds) {
    for (int w : {32, 64}) {
        ScratchFolder dir;
        TMapSettings s = FourPlayers(w);
        s.BuildableLand = 100;
        s.Forest = 100;
        s.Mountains = 100;
        s.Lakes = 100;
        s.Rivers = 100;
        TRoad road;
        road.driver.Answers = {TUnplacedAnswer::Ignore};
        road.Run(s, 17, dir / "full.pud");
        s.BuildableLand = 0;
        road.Run(s, 17, dir / "full.pud");
        SUCCEED();
    }
}

}  // namespace
}  // namespace terrivox
