// Symmetric layouts made end to end: for every kind, size and dealt player count, every tile is
// the moved tile of its image (quarter patterns and variations), every unit has its image (type
// for the owner's race, moved footprint, the image copy's owner, amount), and with equal settings
// every player's balance figures are the same. Also the refusal of a count a layout cannot deal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/FirstRunRecord.h"
#include "common/ScriptedDriver.h"
#include "generation/CheckRecord.h"
#include "mapfile/GameUnits.h"
#include "mapfile/Symmetry.h"
#include "pipeline/GenerateMapRoad.h"
#include "report/Balance.h"
#include "report/SymmetryCheck.h"

namespace terrivox {
namespace {

struct TLandCase {
    int landWater;
    bool mountains;
    bool forest;
};

// Land enough for starts, with rivers, lakes, mountains with secret passes and forest; a wet
// map; and the player-islands layout.
constexpr TLandCase kLands[] = {{60, true, true}, {35, true, false}, {2, false, false}};

TMapSettings SymmetricRecord(int size, int players, const TLandCase& land, int level) {
    TMapSettings s = testkit::FirstRunRecord();
    s.MapSize = size;
    s.NumberOfPlayers = int8_t(players);
    s.HumanControlled = 1;
    for (int k = 1; k <= kPlayers; ++k) {
        s.Controller[k] = k == 1         ? ControllerHuman
                          : k <= players ? ControllerComputer
                                         : ControllerNone;
        s.Race[k] = uint8_t((k + 1) % 2);  // Human, Orc, Human, ...
        s.Diff[k] = int8_t(level);
        s.DiffRandom[k] = 0;
    }
    s.AllHumanPlayers = 0;
    s.AllComputerPlayers = 0;
    s.LandWater = int8_t(land.landWater);
    s.RandomLandWater = 0;
    s.RiversEnable = 1;
    s.Rivers = 20;
    s.LakesEnable = 1;
    s.Lakes = 10;
    s.MountainsEnable = land.mountains ? 1 : 0;
    s.Mountains = 30;
    s.EnableSecretMountainPasses = 1;
    s.ForestEnable = land.forest ? 1 : 0;
    s.Forest = 40;
    s.BuildableLand = 60;
    s.ResGoldMine = int8_t(players);
    s.ResOilPat = int8_t(players);
    return s;
}

TRoadResult MakeMap(const TMapSettings& record, uint32_t seed, TSymmetry kind) {
    testkit::TScriptedDriver driver;
    driver.Answers.assign(4, TUnplacedAnswer::Ignore);
    TRandom random(seed);
    TRunOptions options;
    options.ShowWarnings = true;
    options.Symmetry = kind;
    return GenerateMapRoad(record, random, options, driver, driver);
}

std::string Where(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

void ExpectTilesMoved(const TMapModel& map, TSymmetry kind) {
    const int n = map.Width;
    int wrong = 0;
    for (const TSquareMap& g : Copies(kind))
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const TCell to = MapCell(g, {x, y}, n, n);
                if (map.Tile(to.x, to.y) == MapTile(g, map.Tile(x, y))) continue;
                if (++wrong <= 3)
                    ADD_FAILURE() << "tile at " << Where(x, y) << " is " << map.Tile(x, y)
                                  << ", its image at " << Where(to.x, to.y) << " is "
                                  << map.Tile(to.x, to.y);
            }
    EXPECT_EQ(wrong, 0);
}

bool HasUnit(const TMapModel& map, TCell at, int type, int owner, int data) {
    for (const TMapUnit& u : map.Units)
        if (u.X == at.x && u.Y == at.y && u.Type == type && u.Owner == owner && u.Data == data)
            return true;
    return false;
}

// The unit a first-copy player's unit is for another player, of that player's race.
int TypeForRace(int type, int race, int ownRace) {
    if (race == ownRace) return type;
    return type ^ 1;  // human and orc units alternate, the human one even
}

void ExpectUnitsRepeated(const TMapModel& map, TSymmetry kind, int players) {
    const int n = map.Width;
    const std::span<const TSquareMap> copies = Copies(kind);
    const std::span<const TSquareMap> playerCopies = PlayerCopies(kind, players);
    const int m = int(playerCopies.size());
    int wrong = 0;
    for (const TMapUnit& u : map.Units) {
        const int side = MovedFootprint(u.Type);
        auto expect = [&](const TSquareMap& g, int type, int owner) {
            const TCell at = MapFootprint(g, {u.X, u.Y}, side, n);
            if (HasUnit(map, at, type, owner, u.Data)) return;
            if (++wrong <= 3)
                ADD_FAILURE() << GameUnitName(u.Type) << " of owner " << int(u.Owner) << " at "
                              << Where(u.X, u.Y) << " has no " << GameUnitName(uint8_t(type))
                              << " of owner " << owner << " at " << Where(at.x, at.y);
        };
        if (u.Owner == kNeutralOwner) {
            for (const TSquareMap& g : copies) expect(g, u.Type, kNeutralOwner);
            continue;
        }
        // Player u.Owner + 1 sits in copy `from`; its images are the other copies' players of
        // the same place in the dealing.
        const int from = u.Owner % m, slot = u.Owner / m;
        for (int c = 0; c < m; ++c) {
            const int owner = slot * m + c;
            const TSquareMap g =
                Compose(playerCopies[size_t(c)], Inverse(playerCopies[size_t(from)]));
            expect(g, TypeForRace(u.Type, map.Race[size_t(u.Owner)], map.Race[size_t(owner)]),
                   owner);
        }
    }
    EXPECT_EQ(wrong, 0);
}

// Players dealt the same place in their copies (all of them with one player a copy) are images
// of each other, and so are their starts' figures.
void ExpectEqualFigures(const TMapModel& map, TSymmetry kind, int players) {
    const TBalanceReport report = BalanceReport(map, players);
    ASSERT_EQ(int(report.Players.size()), players);
    const int m = int(PlayerCopies(kind, players).size());
    for (const TPlayerBalance& p : report.Players) {
        const TPlayerBalance& first = report.Players[size_t((p.Player - 1) / m * m)];
        SCOPED_TRACE("player " + std::to_string(p.Player) + " against " +
                     std::to_string(first.Player));
        EXPECT_EQ(p.NearestMineDistance, first.NearestMineDistance);
        EXPECT_EQ(p.NearestMineReachable, first.NearestMineReachable);
        EXPECT_EQ(p.ReachableBuildable, first.ReachableBuildable);
        EXPECT_EQ(p.LumberReachable, first.LumberReachable);
        EXPECT_EQ(p.TownHall, first.TownHall);
        EXPECT_EQ(p.TownHallSite, first.TownHallSite);
        EXPECT_EQ(p.NearestStartDistance, first.NearestStartDistance);
    }
    for (int k = 0; k < players; ++k)
        EXPECT_EQ(map.StartGold[size_t(k)], map.StartGold[size_t(k / m * m)]);
}

struct TKindCase {
    TSymmetry kind;
    std::vector<int> players;
};

const TKindCase kKinds[] = {
    {TSymmetry::Mirror, {2, 4, 6, 8}},   {TSymmetry::Flip, {2, 4, 8}},
    {TSymmetry::Diagonal, {2, 4, 8}},    {TSymmetry::HalfTurn, {2, 6, 8}},
    {TSymmetry::QuarterTurn, {2, 4, 8}}, {TSymmetry::Eightfold, {2, 4, 8}},
};

class SymmetricMaps : public testing::TestWithParam<TKindCase> {};

TEST_P(SymmetricMaps, EveryTileAndUnitHasItsImageAndEveryStartIsAlike) {
    const TSymmetry kind = GetParam().kind;
    int made = 0;
    uint32_t seed = 11;
    for (const int size : {32, 64, 96, 128}) {
        for (const int players : GetParam().players) {
            for (const TLandCase& land : kLands) {
                ++seed;
                // Islands only on the larger maps: small islands crowd a 32 by 32 sea.
                if (land.landWater < 5 && size < 64) continue;
                const int level = int(seed % 10) + 1;
                SCOPED_TRACE(SymmetryName(kind) + ", " + std::to_string(size) + ", " +
                             std::to_string(players) + " players, land " +
                             std::to_string(land.landWater) + ", level " + std::to_string(level) +
                             ", seed " + std::to_string(seed));
                const TRoadResult road =
                    MakeMap(SymmetricRecord(size, players, land, level), seed, kind);
                ASSERT_TRUE(road.Written());
                ExpectTilesMoved(road.Map, kind);
                ExpectUnitsRepeated(road.Map, kind, players);
                // What `terrivox info` finds (an islands map may follow a richer layout too).
                EXPECT_TRUE(TilesFollow(road.Map, kind));
                if (road.PlayersPlaced < players) continue;
                ++made;
                ExpectEqualFigures(road.Map, kind, players);
                if (PlayerCopies(kind, players).size() == Copies(kind).size()) {
                    EXPECT_TRUE(UnitsFollow(road.Map, kind));
                }
            }
        }
    }
    // Most maps place every player, so the figures were compared.
    EXPECT_GT(made, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SymmetricMaps, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<TKindCase>& info) {
                             std::string name = SymmetryName(info.param.kind);
                             std::erase(name, '-');
                             return name;
                         });

TEST(SymmetricMaps, SameRecordSeedAndKindGiveTheSameBytes) {
    const TMapSettings record = SymmetricRecord(96, 4, kLands[0], 5);
    for (const TSymmetry kind : AllSymmetries()) {
        SCOPED_TRACE(SymmetryName(kind));
        const TRoadResult a = MakeMap(record, 77, kind), b = MakeMap(record, 77, kind);
        EXPECT_EQ(a.Bytes, b.Bytes);
    }
}

TEST(SymmetricMaps, APlayerCountTheLayoutCannotDealIsRefusedBeforeAnyDraw) {
    struct TCase {
        TSymmetry kind;
        int players;
        bool dealt;
    };
    const TCase cases[] = {
        {TSymmetry::None, 1, true},        {TSymmetry::None, 3, true},
        {TSymmetry::Mirror, 1, false},     {TSymmetry::Mirror, 3, false},
        {TSymmetry::Mirror, 6, true},      {TSymmetry::Diagonal, 7, false},
        {TSymmetry::QuarterTurn, 2, true}, {TSymmetry::QuarterTurn, 6, false},
        {TSymmetry::Eightfold, 4, true},   {TSymmetry::Eightfold, 6, false},
        {TSymmetry::Eightfold, 0, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(SymmetryName(c.kind) + " with " + std::to_string(c.players));
        TMapSettings record = SymmetricRecord(64, 2, kLands[0], 1);
        record.NumberOfPlayers = int8_t(c.players);
        record.HumanControlled = int8_t(c.players > 0 ? 1 : 0);
        TRandom random(5);
        testkit::TScriptedDriver driver;
        TRunOptions options;
        options.Symmetry = c.kind;
        if (c.dealt) {
            EXPECT_NO_THROW(GenerateMapRoad(record, random, options, driver, driver));
            continue;
        }
        try {
            GenerateMapRoad(record, random, options, driver, driver);
            ADD_FAILURE() << "not refused";
        } catch (const TRecordError& e) {
            EXPECT_NE(std::string(e.what()).find(DealtCountsText(c.kind)), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(random.Seed(), 5u) << "a draw was made";
        EXPECT_TRUE(driver.Captions.empty());
    }
}

}  // namespace
}  // namespace terrivox
