// Whole maps as a user makes them, read back from the file: every present player has its start
// location with its worker, and the unit section holds exactly the records placement made.
// (Startup units depend on each player's level, and those that find no room are paid back, so
// a player may rightly have none.)
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/FirstRunRecord.h"
#include "common/Records.h"
#include "common/ScriptedDriver.h"
#include "pipeline/GenerateMapRoad.h"
#include "mapfile/MapReader.h"
#include "settings/Defaults.h"
#include "settings/Mayhem.h"

namespace terrivox {
namespace {

namespace fs = std::filesystem;

// The first-run settings with four players: one human, three computers.
TMapSettings FirstRunFourPlayers() { return testkit::WithPlayers(testkit::FirstRunRecord(), 4); }

TMapSettings WithMayhem(TMapSettings s) {
    ApplyMayhemPreset(s);
    return s;
}

struct TWholeCase {
    const char* name;
    TMapSettings (*settings)();
};

class WholeMap : public ::testing::TestWithParam<TWholeCase> {};

TEST_P(WholeMap, EveryPresentPlayerHasItsStartAndWorkerAndTheUnitSectionMatchesItsRecords) {
    TMapSettings settings = GetParam().settings();
    TRandom random(2026);
    testkit::TScriptedDriver driver;  // warnings off: a map is made only with every player placed
    int written = 0;
    for (int run = 0; run < 12; ++run) {
        int unitListLength = -1;
        // The last stage told is the one before the map is written.
        const TStageObserver stages = [&](const TGenerationRun& r, const char*) {
            unitListLength = r.Settings.UnitListLength;
        };
        TRoadResult result = driver.Road(settings, random, stages);
        if (!result.Written()) continue;
        ++written;
        const TMapModel& map = result.Map;
        ASSERT_EQ(int(map.Units.size()) * 8, unitListLength) << "run " << run;
        for (const TMapSection& section : map.Sections) {
            if (section.Tag == "UNIT") {
                EXPECT_EQ(int(section.Length), unitListLength);
            }
        }
        for (int k = 1; k <= 4; ++k) {
            int starts = 0, workers = 0;
            for (const TMapUnit& u : map.Units) {
                if (u.Owner != k - 1) continue;
                if (u.Type == 94 || u.Type == 95)
                    ++starts;
                else if (u.Type == 2 || u.Type == 3)
                    ++workers;
            }
            EXPECT_EQ(starts, 1) << "player " << k << ", run " << run;
            EXPECT_GE(workers, 1) << "player " << k << ", run " << run;
        }
    }
    EXPECT_GT(written, 0) << "no map of " << GetParam().name << " had every player placed";
}

INSTANTIATE_TEST_SUITE_P(
    Settings, WholeMap,
    ::testing::Values(TWholeCase{"FirstRunFourPlayers", FirstRunFourPlayers},
                      TWholeCase{"Mayhem", [] { return WithMayhem(FirstRunFourPlayers()); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace terrivox
