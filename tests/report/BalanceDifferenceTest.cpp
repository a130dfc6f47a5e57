// The balance report's land masses and town-hall sites, worked out on rows of bits, against the
// game's rules applied the straightforward way kept here: tile rules cell by cell, buildings
// covering their footprints, a flood from each start over a grid, and every corner tested for a
// town hall with the game's distance to every mine. Both must give the same players' figures
// and shares on maps the road makes from random records and seeds (with starts moved onto
// islands, off land and under buildings), on drawn maps of odd widths with every kind of tile,
// and on the shared real maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/RandomRecord.h"
#include "common/RoadMap.h"
#include "generation/CheckRecord.h"
#include "generation/RunObserver.h"
#include "mapfile/GameUnits.h"
#include "mapfile/MapReader.h"
#include "pipeline/GenerateMapRoad.h"
#include "preview/TileTerrain.h"
#include "report/Balance.h"
#include "report/TownHallSites.h"

namespace terrivox {
namespace {

// ---- The straightforward report ----

// The game's rules, cell by cell: a land unit stands on coast and ground (solid 0x03x..0x06x,
// mixed 0x3xx, 0x5xx, 0x6xx) and builds on ground (0x05x, 0x06x, 0x6xx), where no building is;
// a map's movement words, when it has them, say the same or overrule the tiles.
bool WalkableTile(uint16_t t) {
    const int family = t >> 8, solid = t >> 4;
    return family == 0 ? solid >= 0x3 && solid <= 0x6
                       : family == 0x3 || family == 0x5 || family == 0x6;
}
bool BuildableTile(uint16_t t) {
    const int family = t >> 8, solid = t >> 4;
    return family == 0 ? solid == 0x5 || solid == 0x6 : family == 0x6;
}

struct TPlainGrid {
    explicit TPlainGrid(const TMapModel& map)
        : w(map.Width), h(map.Height), covered(map.Tiles.size(), 0) {
        for (const TMapUnit& u : map.Units) {
            if (!IsBuilding(u.Type)) continue;
            const int size = UnitFootprint(u.Type);
            for (int y = u.Y; y < u.Y + size; ++y)
                for (int x = u.X; x < u.X + size; ++x)
                    if (map.OnMap(x, y)) covered[Cell(x, y)] = 1;
        }
        walk.resize(map.Tiles.size());
        build.resize(map.Tiles.size());
        // The movement words, when the map has them: land bit 0x01 set, blocking bit 0x80
        // clear, and for building the no-building bit 0x10 clear too.
        const bool words = map.Movement.size() == map.Tiles.size();
        for (std::size_t i = 0; i < map.Tiles.size(); ++i) {
            const uint16_t m = words ? map.Movement[i] : 0;
            const bool walkWord = (m & 0x01) && !(m & 0x80), buildWord = walkWord && !(m & 0x10);
            walk[i] = (words ? walkWord : WalkableTile(map.Tiles[i])) && !covered[i];
            build[i] = (words ? buildWord : BuildableTile(map.Tiles[i])) && !covered[i];
        }
    }
    std::size_t Cell(int x, int y) const { return std::size_t(y) * w + x; }
    bool On(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    bool Walk(int x, int y) const { return On(x, y) && walk[Cell(x, y)]; }
    int w, h;
    std::vector<uint8_t> covered, walk, build;
};

// Where the game lets a town hall's upper-left corner stand: 16 buildable cells, and every gold
// mine farther than 3 by the game's distance (the footprints' gaps plus one, squared, summed,
// integer square root).
std::vector<uint8_t> PlainTownHallSites(const TMapModel& map, const TPlainGrid& grid) {
    const int w = map.Width, h = map.Height, n = kTownHallSize;
    std::vector<uint8_t> sites(std::size_t(w) * h, 0);
    auto gap = [](int t, int m) { return m >= t + 4 ? m - t - 3 : std::max(0, t - m - 2); };
    for (int ty = 0; ty + n <= h; ++ty)
        for (int tx = 0; tx + n <= w; ++tx) {
            bool open = true;
            for (int dy = 0; dy < n && open; ++dy)
                for (int dx = 0; dx < n && open; ++dx)
                    open = grid.build[grid.Cell(tx + dx, ty + dy)];
            for (const TMapUnit& u : map.Units) {
                if (u.Type != kGoldMine || !open) continue;
                const int dx = gap(tx, u.X), dy = gap(ty, u.Y);
                const int root = int(std::sqrt(double(dx * dx + dy * dy)));
                open = root > 3;
            }
            sites[grid.Cell(tx, ty)] = open;
        }
    return sites;
}

// The cells a start's units set out from: the start; the cells around the buildings covering
// it; or, on ground nobody stands on, the cells beside it.
std::vector<std::pair<int, int>> PlainSeeds(const TMapModel& map, const TPlainGrid& grid, int x,
                                            int y) {
    if (grid.Walk(x, y)) return {{x, y}};
    std::vector<std::pair<int, int>> seeds;
    bool covered = false;
    for (const TMapUnit& u : map.Units) {
        const int size = UnitFootprint(u.Type);
        if (!IsBuilding(u.Type) || x < u.X || y < u.Y || x >= u.X + size || y >= u.Y + size)
            continue;
        covered = true;
        for (int ry = u.Y - 1; ry <= u.Y + size; ++ry)
            for (int rx = u.X - 1; rx <= u.X + size; ++rx)
                if (grid.Walk(rx, ry)) seeds.push_back({rx, ry});
    }
    if (covered) return seeds;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (grid.Walk(x + dx, y + dy)) seeds.push_back({x + dx, y + dy});
    return seeds;
}

// Every cell walked to from the seeds, eight neighbours a step.
std::vector<uint8_t> PlainFlood(const TPlainGrid& grid,
                                const std::vector<std::pair<int, int>>& seeds) {
    std::vector<uint8_t> seen(grid.walk.size(), 0);
    std::vector<std::pair<int, int>> stack;
    for (auto [x, y] : seeds)
        if (!seen[grid.Cell(x, y)]) {
            seen[grid.Cell(x, y)] = 1;
            stack.push_back({x, y});
        }
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (grid.Walk(x + dx, y + dy) && !seen[grid.Cell(x + dx, y + dy)]) {
                    seen[grid.Cell(x + dx, y + dy)] = 1;
                    stack.push_back({x + dx, y + dy});
                }
    }
    return seen;
}

struct TPlainMine {
    int X, Y, Size;
};

TPlayerBalance PlainPlayer(const TMapModel& map, std::size_t index,
                           const std::vector<TPlainMine>& mines,
                           const std::vector<TMapUnit>& starts,
                           const std::vector<std::vector<std::pair<int, int>>>& seeds,
                           const TPlainGrid& grid, const std::vector<uint8_t>& sites) {
    const TMapUnit& start = starts[index];
    TPlayerBalance p;
    p.Player = start.Owner + 1;
    p.X = start.X;
    p.Y = start.Y;
    const std::vector<uint8_t> region = PlainFlood(grid, seeds[index]);
    auto in = [&](int x, int y) { return grid.On(x, y) && region[grid.Cell(x, y)]; };
    auto touches = [&](const TPlainMine& m) {
        for (int y = m.Y - 1; y <= m.Y + m.Size; ++y)
            for (int x = m.X - 1; x <= m.X + m.Size; ++x)
                if (in(x, y)) return true;
        return false;
    };
    const TPlainMine* nearest = nullptr;
    for (const TPlainMine& m : mines) {
        const int dx = std::max({0, m.X - p.X, p.X - (m.X + m.Size - 1)});
        const int dy = std::max({0, m.Y - p.Y, p.Y - (m.Y + m.Size - 1)});
        const int d = std::max(dx, dy);
        const bool reachable = touches(m);
        if (nearest == nullptr || d < p.NearestMineDistance ||
            (d == p.NearestMineDistance && reachable && !p.NearestMineReachable)) {
            nearest = &m;
            p.NearestMineDistance = d;
            p.NearestMineReachable = reachable;
        }
    }
    if (nearest != nullptr) {
        p.NearestMineX = nearest->X;
        p.NearestMineY = nearest->Y;
    }
    auto forestAt = [&](int x, int y) {
        return grid.On(x, y) && GroundKind(map.Tile(x, y)).Ground == TGround::Forest;
    };
    auto forestBeside = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (forestAt(x + dx, y + dy)) return true;
        return false;
    };
    for (int y = 0; y < map.Height; ++y)
        for (int x = 0; x < map.Width; ++x) {
            if (!in(x, y)) continue;
            p.ReachableBuildable += grid.build[grid.Cell(x, y)];
            p.LumberReachable = p.LumberReachable || forestBeside(x, y);
            p.TownHallSite = p.TownHallSite || sites[grid.Cell(x, y)];
        }
    p.LumberReachable = p.LumberReachable || forestBeside(p.X, p.Y);
    for (std::size_t k = 0; k < starts.size(); ++k) {
        if (k == index) continue;
        const TMapUnit& other = starts[k];
        if (std::any_of(seeds[k].begin(), seeds[k].end(),
                        [&](std::pair<int, int> c) { return in(c.first, c.second); }))
            p.ReachablePlayers.push_back(other.Owner + 1);
        const int d = std::max(std::abs(other.X - start.X), std::abs(other.Y - start.Y));
        if (p.NearestStartDistance < 0 || d < p.NearestStartDistance) p.NearestStartDistance = d;
    }
    for (const TMapUnit& u : map.Units)
        if (u.Owner == start.Owner && IsTownHall(u.Type)) p.TownHall = true;
    return p;
}

struct TPlainReport {
    std::vector<TPlayerBalance> players;
    std::vector<uint8_t> sites;
    // Water (with the shore of water against coast), walkable land, forest, mountains (with
    // mountains against coast), and the rest.
    int water = 0, land = 0, forest = 0, mountains = 0, blank = 0;
};

TPlainReport PlainReport(const TMapModel& map) {
    std::vector<TPlainMine> mines;
    std::vector<TMapUnit> starts;
    for (const TMapUnit& u : map.Units) {
        if (!map.OnMap(u.X, u.Y)) continue;
        if (u.Type == kGoldMine) mines.push_back({u.X, u.Y, UnitFootprint(u.Type)});
        if (IsStartLocation(u.Type) && u.Owner < 8 &&
            std::none_of(starts.begin(), starts.end(),
                         [&](const TMapUnit& s) { return s.Owner == u.Owner; }))
            starts.push_back(u);
    }
    std::sort(starts.begin(), starts.end(),
              [](const TMapUnit& a, const TMapUnit& b) { return a.Owner < b.Owner; });
    const TPlainGrid grid(map);
    TPlainReport r;
    r.sites = PlainTownHallSites(map, grid);
    std::vector<std::vector<std::pair<int, int>>> seeds;
    for (const TMapUnit& s : starts) seeds.push_back(PlainSeeds(map, grid, s.X, s.Y));
    for (std::size_t k = 0; k < starts.size(); ++k)
        r.players.push_back(PlainPlayer(map, k, mines, starts, seeds, grid, r.sites));
    for (uint16_t t : map.Tiles) {
        const int family = t >> 8, solid = t >> 4;
        if (WalkableTile(t))
            ++r.land;
        else if (family == 0 ? solid == 0x1 || solid == 0x2 : family == 0x1 || family == 0x2)
            ++r.water;
        else if (family == 0 ? solid == 0x7 : family == 0x7)
            ++r.forest;
        else if (family == 0 ? solid == 0x8 : family == 0x4)
            ++r.mountains;
        else if (family == 0 ? solid == 0 || solid > 0xC : family > 0xB)
            ++r.blank;
    }
    return r;
}

// ---- The comparison ----

// Compares the report with the straightforward one; true when they agree.
bool SameReport(const TMapModel& map, const std::string& name) {
    const TBalanceReport fast = BalanceReport(map);
    const TPlainReport plain = PlainReport(map);
    bool same = true;
    auto expect = [&](bool ok, const std::string& what) {
        EXPECT_TRUE(ok) << name << ": " << what;
        same = same && ok;
    };
    expect(fast.Players.size() == plain.players.size(), "number of players");
    for (std::size_t i = 0; i < std::min(fast.Players.size(), plain.players.size()); ++i) {
        const TPlayerBalance& a = fast.Players[i];
        const TPlayerBalance& b = plain.players[i];
        const std::string who = "player " + std::to_string(b.Player) + " ";
        expect(a.Player == b.Player && a.X == b.X && a.Y == b.Y, who + "start");
        expect(a.NearestMineDistance == b.NearestMineDistance && a.NearestMineX == b.NearestMineX &&
                   a.NearestMineY == b.NearestMineY,
               who + "nearest mine");
        expect(a.NearestMineReachable == b.NearestMineReachable, who + "mine reachable");
        expect(a.ReachableBuildable == b.ReachableBuildable,
               who + "buildable " + std::to_string(a.ReachableBuildable) + " against " +
                   std::to_string(b.ReachableBuildable));
        expect(a.LumberReachable == b.LumberReachable, who + "lumber");
        expect(a.ReachablePlayers == b.ReachablePlayers, who + "reachable players");
        expect(a.TownHall == b.TownHall, who + "town hall");
        expect(a.TownHallSite == b.TownHallSite, who + "town-hall site");
        expect(a.NearestStartDistance == b.NearestStartDistance, who + "nearest start");
    }
    const double cells = map.Tiles.empty() ? 1.0 : double(map.Tiles.size());
    expect(fast.WaterShare == 100.0 * plain.water / cells, "water share");
    expect(fast.LandShare == 100.0 * plain.land / cells, "land share");
    expect(fast.ForestShare == 100.0 * plain.forest / cells, "forest share");
    expect(fast.MountainShare == 100.0 * plain.mountains / cells, "mountain share");
    const bool blank = !map.Tiles.empty() && plain.blank == int(cells);
    expect((fast.Verdict.rfind("Nothing to judge", 0) == 0) == (blank && fast.Players.size() >= 2),
           "blank verdict");

    const TCellRows sites = TownHallSites(map);
    int differing = 0;
    for (int y = 0; y < map.Height; ++y)
        for (int x = 0; x < map.Width; ++x)
            differing += sites.Test(x, y) != bool(plain.sites[std::size_t(y) * map.Width + x]);
    expect(differing == 0, std::to_string(differing) + " town-hall sites differ");
    for (int y = 0; y < sites.Height; ++y)
        for (int i = 0; i < sites.Words; ++i) {
            const int past = std::min(64, std::max(0, map.Width - i * 64));
            const uint64_t outside = past == 64 ? 0 : ~uint64_t(0) << past;
            if (sites.Row(y)[i] & outside) expect(false, "a site past the width");
        }
    return same;
}

// Start locations moved to random cells, on land or not, and town halls and buildings added:
// players on islands of their own, starts in the water beside one or more masses, and sites
// closed by buildings.
TMapModel Stirred(TMapModel map, std::mt19937& pick) {
    auto cell = [&](int n) { return uint16_t(pick() % uint32_t(std::max(1, n))); };
    for (TMapUnit& u : map.Units)
        if (IsStartLocation(u.Type) && pick() % 2 == 0) {
            u.X = cell(map.Width);
            u.Y = cell(map.Height);
        }
    // Buildings of every size, and units that do not block: a knight, a hero, an oil patch, the
    // Circle of Power, a corpse.
    static constexpr uint8_t kUnits[] = {74,  75,  88, 91, 92, 58,  96,
                                         102, 103, 22, 11, 93, 100, 105};
    const int added = int(pick() % 8);
    for (int k = 0; k < added; ++k) {
        const TMapUnit u{cell(map.Width), cell(map.Height), kUnits[pick() % std::size(kUnits)],
                         uint8_t(pick() % 9), 0};
        map.Units.push_back(u);
        // Now and then a start under a building, as the game's startup town halls stand.
        if (pick() % 3 == 0)
            map.Units.insert(map.Units.begin(), {u.X, u.Y, kHumanStart, uint8_t(pick() % 8), 0});
    }
    return map;
}

TEST(BalanceDifference, RoadMapsGiveTheStraightforwardReport) {
    std::mt19937 pick(20261218);
    int maps = 0;
    for (int k = 0; k < 60; ++k) {
        const TMapSettings record = testkit::RandomRecord(pick, 2);
        const std::optional<TRoadResult> made = testkit::RoadMapOf(record, pick());
        if (!made) continue;
        const TRoadResult& road = *made;
        ++maps;
        const std::string name = "road map " + std::to_string(k);
        ASSERT_TRUE(SameReport(road.Map, name));
        TMapModel tilesOnly = road.Map;
        tilesOnly.Movement.clear();
        ASSERT_TRUE(SameReport(tilesOnly, name + " without its movement section"));
        for (int s = 0; s < 3; ++s)
            ASSERT_TRUE(
                SameReport(Stirred(road.Map, pick), name + " stirred " + std::to_string(s)));
    }
    EXPECT_GT(maps, 40);
}

// Widths on both sides of a word of bits, and maps too small for a town hall.
TEST(BalanceDifference, DrawnMapsOfAnyWidthGiveTheStraightforwardReport) {
    // Every kind of ground, boundary tiles among them; the last entry stands for any tile.
    static constexpr uint16_t kTiles[] = {0x10,  0x20,  0x30,  0x40,   0x50,  0x55,  0x60,
                                          0x70,  0x80,  0x90,  0xA0,   0x221, 0x340, 0x612,
                                          0x520, 0x705, 0x905, 0x0001, 0};
    static constexpr int kWidths[] = {1, 3, 4, 5, 17, 63, 64, 65, 100, 127, 128, 129, 130, 200};
    std::mt19937 pick(7);
    for (int k = 0; k < 240; ++k) {
        TMapModel m;
        m.Width = kWidths[k % std::size(kWidths)];
        m.Height = 1 + int(pick() % 70);
        // Cells mostly copy the one to the left or above, so masses have size and shape.
        const int landBias = int(pick() % 3);
        for (int y = 0; y < m.Height; ++y)
            for (int x = 0; x < m.Width; ++x) {
                const uint32_t roll = pick() % 10;
                uint16_t t;
                if (roll < 4 && x > 0) {
                    t = m.Tiles.back();
                } else if (roll < 7 && y > 0) {
                    t = m.Tiles[std::size_t(y - 1) * m.Width + x];
                } else if (roll < 7 + uint32_t(landBias)) {
                    t = 0x50;
                } else {
                    t = kTiles[pick() % std::size(kTiles)];
                    if (t == 0) t = uint16_t(pick());
                }
                m.Tiles.push_back(t);
            }
        // Half the maps carry movement words: the tiles' own, and now and then one that
        // overrules them (shallow water, a secret pass, impassable land, nonsense).
        if (pick() % 2 == 0) {
            static constexpr uint16_t kWords[] = {0x00, 0x01, 0x11, 0x40, 0x81, 0x02, 0x82, 0xFF};
            for (uint16_t t : m.Tiles) {
                const TGroundKind g = GroundKind(t);
                const uint16_t own = g.Ground != TGround::Land ? 0x40 : g.Buildable ? 0x01 : 0x11;
                m.Movement.push_back(pick() % 8 == 0 ? kWords[pick() % std::size(kWords)] : own);
            }
        }
        for (int owner = 0; owner < 8; ++owner)
            if (pick() % 4 != 0)
                m.Units.push_back({uint16_t(pick() % m.Width), uint16_t(pick() % m.Height),
                                   owner % 2 ? kHumanStart : kOrcStart, uint8_t(owner), 0});
        const int mines = int(pick() % 6);
        for (int n = 0; n < mines; ++n)
            m.Units.push_back({uint16_t(pick() % (m.Width + 2)), uint16_t(pick() % (m.Height + 2)),
                               kGoldMine, kNeutralOwner, 0});
        m = Stirred(m, pick);
        ASSERT_TRUE(SameReport(m, "drawn map " + std::to_string(k) + " (" +
                                      std::to_string(m.Width) + " x " + std::to_string(m.Height) +
                                      ")"));
    }
}

// An island whose only forest stands beside it across a word of bits' edge, straight or at a
// corner: the lumber figure must see through the edge both ways.
TEST(BalanceDifference, SeesForestAcrossTheEdgeOfAWordOfBits) {
    struct TCase {
        int forestX, forestY, islandX;
    };
    static constexpr TCase kCases[] = {{63, 2, 64},   {64, 2, 62},   {63, 0, 64}, {64, 4, 62},
                                       {127, 2, 128}, {128, 2, 126}, {0, 2, 1},   {129, 2, 127}};
    for (const TCase& c : kCases) {
        TMapModel m;
        m.Width = 130;
        m.Height = 5;
        m.Tiles.assign(std::size_t(m.Width) * m.Height, 0x10);
        for (int y = 1; y <= 3; ++y)
            for (int x = c.islandX; x < c.islandX + 2; ++x)
                m.Tiles[std::size_t(y) * m.Width + x] = 0x50;
        m.Tiles[std::size_t(c.forestY) * m.Width + c.forestX] = 0x70;
        m.Units.push_back({uint16_t(c.islandX), 2, kHumanStart, 0, 0});
        m.Units.push_back({0, 4, kOrcStart, 1, 0});
        const std::string name = "forest at x " + std::to_string(c.forestX) + ", y " +
                                 std::to_string(c.forestY) + ", island at x " +
                                 std::to_string(c.islandX);
        EXPECT_TRUE(SameReport(m, name));
        EXPECT_TRUE(BalanceReport(m).Players.at(0).LumberReachable) << name;
    }
}

TEST(BalanceDifference, RealMapsGiveTheStraightforwardReport) {
    const auto maps = std::filesystem::path(TERRIVOX_SHARED_DIR) / "maps";
    if (!std::filesystem::is_directory(maps)) GTEST_SKIP() << "no shared maps";
    int read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(maps)) {
        if (entry.path().extension() != ".pud") continue;
        TMapModel map;
        try {
            map = ReadMapFile(entry.path().string());
        } catch (const std::exception&) {
            continue;  // a map the reader refuses has no report
        }
        ++read;
        EXPECT_TRUE(SameReport(map, entry.path().filename().string()));
    }
    EXPECT_GT(read, 10);
}

}  // namespace
}  // namespace terrivox
