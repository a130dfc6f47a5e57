// The balance report's land masses and town-hall sites, worked out on rows of bits, against the
// straightforward way kept here: a flood of every land mass over a bordered grid, one byte per
// cell, and a summed-area table of blocked cells for the sites. Both must give the same players'
// figures and shares on maps the road makes from random records and seeds (with starts moved
// onto islands and off land), on drawn maps of odd widths with every kind of tile, and on the
// shared real maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/RandomRecord.h"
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

std::vector<uint8_t> PlainTownHallSites(const TMapModel& map) {
    const int w = map.Width, h = map.Height;
    std::vector<uint8_t> blocked(std::size_t(w) * h, 0);
    for (std::size_t i = 0; i < blocked.size(); ++i)
        blocked[i] = !GroundKind(map.Tiles[i]).Buildable;
    auto block = [&](int x0, int y0, int x1, int y1) {
        for (int y = std::max(0, y0); y <= std::min(h - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(w - 1, x1); ++x)
                blocked[std::size_t(y) * w + x] = 1;
    };
    for (const TMapUnit& u : map.Units) {
        const int size = UnitFootprint(u.Type);
        if (u.Type == kGoldMine) {
            block(u.X - kTownHallMineGap, u.Y - kTownHallMineGap, u.X + size - 1 + kTownHallMineGap,
                  u.Y + size - 1 + kTownHallMineGap);
        } else if (size > 1) {
            block(u.X, u.Y, u.X + size - 1, u.Y + size - 1);
        }
    }
    std::vector<uint8_t> sites(std::size_t(w) * h, 0);
    const int n = kTownHallSize;
    for (int y = 0; y + n <= h; ++y)
        for (int x = 0; x + n <= w; ++x) {
            bool open = true;
            for (int dy = 0; dy < n && open; ++dy)
                for (int dx = 0; dx < n && open; ++dx)
                    open = !blocked[std::size_t(y + dy) * w + x + dx];
            sites[std::size_t(y) * w + x] = open;
        }
    return sites;
}

struct TPlainLand {
    explicit TPlainLand(const TMapModel& map)
        : w(map.Width),
          pw(map.Width + 2),
          ground(map.Tiles.size()),
          mass(std::size_t(map.Width + 2) * (map.Height + 2), 0),
          forestNear(mass.size(), 0) {
        const int offsets[8] = {-pw - 1, -pw, -pw + 1, -1, 1, pw - 1, pw, pw + 1};
        for (std::size_t i = 0; i < ground.size(); ++i) ground[i] = GroundKind(map.Tiles[i]);
        for (int y = 0; y < map.Height; ++y)
            for (int x = 0; x < w; ++x) {
                const TGround g = ground[Cell(x, y)].Ground;
                if (g == TGround::Land) mass[P(x, y)] = -1;
                if (g == TGround::Forest) {
                    forestNear[P(x, y)] = 1;
                    for (int d : offsets) forestNear[P(x, y) + d] = 1;
                }
            }
        int masses = 0;
        std::vector<std::size_t> stack;
        for (std::size_t first = 0; first < mass.size(); ++first) {
            if (mass[first] != -1) continue;
            mass[first] = ++masses;
            stack.assign(1, first);
            while (!stack.empty()) {
                const std::size_t q = stack.back();
                stack.pop_back();
                for (int d : offsets) {
                    const std::size_t n = q + std::size_t(std::ptrdiff_t(d));
                    if (mass[n] != -1) continue;
                    mass[n] = masses;
                    stack.push_back(n);
                }
            }
        }
        buildable.assign(std::size_t(masses) + 1, 0);
        lumber.assign(buildable.size(), 0);
        site.assign(buildable.size(), 0);
        const std::vector<uint8_t> sites = PlainTownHallSites(map);
        for (int y = 0; y < map.Height; ++y)
            for (int x = 0; x < w; ++x) {
                const int m = mass[P(x, y)];
                if (m <= 0) continue;
                buildable[std::size_t(m)] += ground[Cell(x, y)].Buildable;
                lumber[std::size_t(m)] |= forestNear[P(x, y)];
                site[std::size_t(m)] |= sites[Cell(x, y)];
            }
    }
    std::size_t Cell(int x, int y) const { return std::size_t(y) * w + x; }
    std::size_t P(int x, int y) const { return std::size_t(y + 1) * pw + x + 1; }
    std::vector<int> MassesOf(int x, int y) const {
        if (mass[P(x, y)] > 0) return {mass[P(x, y)]};
        std::vector<int> found;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int m = mass[P(x + dx, y + dy)];
                if (m > 0 && std::find(found.begin(), found.end(), m) == found.end())
                    found.push_back(m);
            }
        return found;
    }
    int w, pw;
    std::vector<TGroundKind> ground;
    std::vector<int> mass;
    std::vector<uint8_t> forestNear;
    std::vector<int> buildable;
    std::vector<uint8_t> lumber, site;
};

struct TPlainMine {
    int X, Y, Size;
};

TPlayerBalance PlainPlayer(const TMapModel& map, const TMapUnit& start,
                           const std::vector<TPlainMine>& mines,
                           const std::vector<TMapUnit>& starts, const TPlainLand& land) {
    TPlayerBalance p;
    p.Player = start.Owner + 1;
    p.X = start.X;
    p.Y = start.Y;
    const std::vector<int> masses = land.MassesOf(p.X, p.Y);
    auto seen = [&](int x, int y) {
        if (x == p.X && y == p.Y) return true;
        const int m = land.mass[land.P(x, y)];
        return m > 0 && std::find(masses.begin(), masses.end(), m) != masses.end();
    };
    auto touches = [&](const TPlainMine& m) {
        for (int y = m.Y - 1; y <= m.Y + m.Size; ++y)
            for (int x = m.X - 1; x <= m.X + m.Size; ++x)
                if (map.OnMap(x, y) && seen(x, y)) return true;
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
    for (int m : masses) {
        p.ReachableBuildable += land.buildable[std::size_t(m)];
        p.LumberReachable = p.LumberReachable || land.lumber[std::size_t(m)];
        p.TownHallSite = p.TownHallSite || land.site[std::size_t(m)];
    }
    p.LumberReachable = p.LumberReachable || land.forestNear[land.P(p.X, p.Y)];
    for (const TMapUnit& other : starts) {
        if (other.Owner == start.Owner) continue;
        if (seen(other.X, other.Y)) p.ReachablePlayers.push_back(other.Owner + 1);
        const int d = std::max(std::abs(other.X - start.X), std::abs(other.Y - start.Y));
        if (p.NearestStartDistance < 0 || d < p.NearestStartDistance) p.NearestStartDistance = d;
    }
    for (const TMapUnit& u : map.Units)
        if (u.Owner == start.Owner && IsTownHall(u.Type)) p.TownHall = true;
    return p;
}

struct TPlainReport {
    std::vector<TPlayerBalance> players;
    int counts[6] = {};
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
    const TPlainLand land(map);
    TPlainReport r;
    for (const TMapUnit& s : starts) r.players.push_back(PlainPlayer(map, s, mines, starts, land));
    for (const TGroundKind& g : land.ground) ++r.counts[static_cast<int>(g.Ground)];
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
    expect(fast.WaterShare == 100.0 * plain.counts[int(TGround::Water)] / cells, "water share");
    expect(fast.LandShare == 100.0 * plain.counts[int(TGround::Land)] / cells, "land share");
    expect(fast.ForestShare == 100.0 * plain.counts[int(TGround::Forest)] / cells, "forest share");
    expect(fast.MountainShare == 100.0 * plain.counts[int(TGround::Mountains)] / cells,
           "mountain share");
    const bool blank = !map.Tiles.empty() && plain.counts[int(TGround::Blank)] == int(cells);
    expect((fast.Verdict.rfind("Nothing to judge", 0) == 0) == (blank && fast.Players.size() >= 2),
           "blank verdict");

    const TCellRows sites = TownHallSites(map);
    const std::vector<uint8_t> plainSites = PlainTownHallSites(map);
    int differing = 0;
    for (int y = 0; y < map.Height; ++y)
        for (int x = 0; x < map.Width; ++x)
            differing += sites.Test(x, y) != bool(plainSites[std::size_t(y) * map.Width + x]);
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
    static constexpr uint8_t kBuildings[] = {74, 75, 88, 91, 92, 58, 22, 11};
    const int added = int(pick() % 6);
    for (int k = 0; k < added; ++k)
        map.Units.push_back(
            {cell(map.Width), cell(map.Height), kBuildings[pick() % 8], uint8_t(pick() % 9), 0});
    return map;
}

TEST(BalanceDifference, RoadMapsGiveTheStraightforwardReport) {
    std::mt19937 pick(20261218);
    int maps = 0;
    for (int k = 0; k < 60; ++k) {
        const TMapSettings record = testkit::RandomRecord(pick, 2);
        TRandom random(pick());
        TSilentObserver observer;
        TFixedAnswer ignore(TUnplacedAnswer::Ignore);
        TRunOptions options;
        options.ShowWarnings = true;
        TRoadResult road;
        try {
            road = GenerateMapRoad(record, random, options, observer, ignore);
        } catch (const TRecordError&) {
            continue;
        }
        if (!road.Written()) continue;
        ++maps;
        const std::string name = "road map " + std::to_string(k);
        ASSERT_TRUE(SameReport(road.Map, name));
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
