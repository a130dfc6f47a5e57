// No two units of a generated map stand on one cell: the game would load them inside one
// another. The one sharing allowed is a player's first worker on its own start location. The
// footman is the case that matters: its unit type is 0, the same as a free cell.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "common/FirstRunRecord.h"
#include "common/ScriptedDriver.h"
#include "pipeline/GenerateMapRoad.h"
#include "mapfile/GameUnits.h"
#include "mapfile/MapReader.h"
#include "settings/Defaults.h"

namespace terrivox {
namespace {

namespace fs = std::filesystem;

struct TStackCase {
    const char* name;
    int level;      // startup units level of every player
    int orcs;       // 1: players 2 and 4 are orcs
    int landWater;  // 60: one land mass; 3: each player on an island of its own
    uint32_t seed;
};

TMapSettings Build(const TStackCase& c) {
    TMapSettings s = testkit::FirstRunRecord();
    s.NumberOfPlayers = 4;
    s.HumanControlled = 1;
    s.Controller[3] = 4;
    s.Controller[4] = 4;
    if (c.orcs) s.Race[2] = s.Race[4] = 1;
    s.LandWater = static_cast<int8_t>(c.landWater);
    s.BuildableLand = 80;
    s.ResGoldMine = 8;
    s.ResGoldAmt = 100;
    for (int k = 1; k <= 8; ++k) s.Diff[k] = static_cast<uint8_t>(c.level);
    return s;
}

bool IsWorker(uint8_t type) { return type == 2 || type == 3; }

class StackedUnits : public ::testing::TestWithParam<TStackCase> {};

TEST_P(StackedUnits, NoTwoUnitsShareACellButAWorkerOnItsStart) {
    const TStackCase& c = GetParam();
    TMapSettings settings = Build(c);
    TRandom random(c.seed);
    testkit::TScriptedDriver driver;
    int written = 0;
    for (int run = 0; run < 4; ++run) {
        const TRoadResult result = driver.Road(settings, random);
        if (!result.Written()) continue;
        ++written;
        const TMapModel& map = result.Map;
        std::map<std::pair<int, int>, const TMapUnit*> taken;
        for (const TMapUnit& u : map.Units) {
            const int side = UnitFootprint(u.Type);
            for (int y = u.Y; y < u.Y + side; ++y) {
                for (int x = u.X; x < u.X + side; ++x) {
                    auto [it, fresh] = taken.emplace(std::make_pair(x, y), &u);
                    if (fresh) continue;
                    const TMapUnit& other = *it->second;
                    const bool workerOnStart =
                        IsStartLocation(other.Type) && IsWorker(u.Type) && other.Owner == u.Owner;
                    EXPECT_TRUE(workerOnStart)
                        << "run " << run << ": " << GameUnitName(u.Type) << " of player "
                        << u.Owner + 1 << " on " << GameUnitName(other.Type) << " of player "
                        << other.Owner + 1 << " at x " << x << ", y " << y;
                    if (workerOnStart) it->second = &u;
                }
            }
        }
    }
    EXPECT_GT(written, 0) << "no map had every player placed";
}

INSTANTIATE_TEST_SUITE_P(Levels, StackedUnits,
                         ::testing::Values(TStackCase{"Level3Humans", 3, 0, 60, 11},
                                           TStackCase{"Level5HumansAndOrcs", 5, 1, 60, 2007},
                                           TStackCase{"Level10HumansAndOrcs", 10, 1, 60, 5},
                                           TStackCase{"Level5Islands", 5, 1, 3, 29},
                                           TStackCase{"Level10IslandsHumans", 10, 0, 3, 77}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace terrivox
