// Reachability is worked out here from the tiles alone (a map read from a file has no run):
// a flood over land cells, eight-connected, from each start location. Units do not block it;
// mines stand on land, and a mine counts as reachable when the flood touches its footprint or
// the ring of cells around it. A town-hall site counts as reachable when the flood reaches it:
// a site is all buildable land, so reaching one of its cells reaches them all.
//
// The floods are not walked cell by cell: the map's land is cut into runs (the land cells of a
// row between two others), runs that touch across rows are joined into land masses, and every
// start reads the masses it stands on or beside.
#include "report/Balance.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <tuple>

#include "mapfile/GameUnits.h"
#include "preview/TileTerrain.h"
#include "report/CellRows.h"
#include "report/JsonWriter.h"
#include "report/TownHallSites.h"
#include "settings/TextFormat.h"

namespace terrivox {

namespace {

// The "OWNR" byte of a slot nobody plays.
constexpr uint8_t kOwnerNone = 3;

// A cell's ground as one bit per thing the report counts or walks, in the order of kFlagGround.
enum : uint8_t {
    kLandFlag = 1,
    kBuildableFlag = 2,
    kForestFlag = 4,
    kWaterFlag = 8,
    kMountainsFlag = 16,
    kBlankFlag = 32,
};
constexpr int kFlags = 6;
constexpr int kBuildableBit = 1;  // the one flag that is not a kind of ground
constexpr TGround kFlagGround[kFlags] = {TGround::Land,  TGround::Land,      TGround::Forest,
                                         TGround::Water, TGround::Mountains, TGround::Blank};

// GroundKind reads only a tile's upper twelve bits; a table of their flags saves a branchy call
// per cell, which counts when a search scores thousands of candidates.
const std::array<uint8_t, 4096>& FlagTable() {
    static const std::array<uint8_t, 4096> table = [] {
        std::array<uint8_t, 4096> t{};
        for (std::size_t k = 0; k < t.size(); ++k) {
            const TGroundKind g = GroundKind(uint16_t(k << 4));
            uint8_t f = g.Buildable ? kBuildableFlag : 0;
            for (int b = 0; b < kFlags; ++b)
                if (b != kBuildableBit && kFlagGround[b] == g.Ground) f |= uint8_t(1 << b);
            t[k] = f;
        }
        return t;
    }();
    return table;
}

// Bit j of the result is bit `bit` of byte j of `bytes`: eight cells' flags to eight cells' bits.
uint64_t GatherBit(uint64_t bytes, int bit) {
    return (((bytes >> bit) & 0x0101010101010101u) * 0x0102040810204080u) >> 56;
}

// Eight bytes, the first in the lowest bits, whatever the machine's byte order.
uint64_t LoadBytes(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    if constexpr (std::endian::native == std::endian::big) {
        v = 0;
        for (int j = 7; j >= 0; --j) v = (v << 8) | p[j];
    }
    return v;
}

// The bits of cells x0..x1 within word `word` of a row.
uint64_t SpanInWord(int word, int x0, int x1) {
    const int lo = std::max(x0 - word * 64, 0), hi = std::min(x1 - word * 64, 63);
    const uint64_t upTo = hi == 63 ? ~uint64_t(0) : (uint64_t(1) << (hi + 1)) - 1;
    return upTo & (~uint64_t(0) << lo);
}

// The first cell from `from` on whose bit is `set`; past the row's last word when none is.
int NextCell(const uint64_t* row, int words, int from, bool set) {
    int i = from >> 6;
    if (i >= words) return words * 64;
    uint64_t bits = (set ? row[i] : ~row[i]) & (~uint64_t(0) << (from & 63));
    while (bits == 0) {
        if (++i == words) return words * 64;
        bits = set ? row[i] : ~row[i];
    }
    return i * 64 + std::countr_zero(bits);
}

// The land cells X0..X1 of row Y, with land on neither side.
struct TRun {
    int Y, X0, X1;
};

// What every player's measures read, worked out once per map: each cell's ground as rows of
// bits, the land masses (eight-connected) as runs, and per mass its buildable cells, whether
// forest touches it and whether it holds a town-hall site.
struct TLandIndex {
    explicit TLandIndex(const TMapModel& map) : w(map.Width), h(map.Height) {
        for (TCellRows& rows : flags) rows = TCellRows(w, h);
        const int words = flags[0].Words;
        const std::array<uint8_t, 4096>& table = FlagTable();
        // One row's flags, a byte a cell; the bytes past the width stay 0.
        std::vector<uint8_t> cells(std::size_t(words) * 64, 0);
        for (int y = 0; y < h; ++y) {
            const uint16_t* tiles = map.Tiles.data() + std::size_t(y) * std::size_t(w);
            for (int x = 0; x < w; ++x) cells[std::size_t(x)] = table[tiles[x] >> 4];
            for (int i = 0; i < words; ++i) {
                uint64_t word[kFlags] = {};
                for (int j = 0; j < 8; ++j) {
                    const uint64_t bytes = LoadBytes(&cells[std::size_t(i) * 64 + 8 * j]);
                    for (int b = 0; b < kFlags; ++b) word[b] |= GatherBit(bytes, b) << (8 * j);
                }
                for (int b = 0; b < kFlags; ++b) flags[b].Row(y)[i] = word[b];
            }
        }
        for (int b = 0; b < kFlags; ++b) {
            if (b == kBuildableBit) continue;
            for (uint64_t word : flags[b].Bits) counts[int(kFlagGround[b])] += std::popcount(word);
        }
        const TCellRows& land = flags[0];
        const TCellRows& forest = flags[2];
        const TCellRows sites = TownHallSites(map, flags[kBuildableBit]);

        // Cut each row into runs and join each run to the runs above it that it touches,
        // corners included; per run, its buildable cells, forest beside it and sites on it.
        std::vector<int> parent;
        std::vector<int> runBuildable;
        std::vector<uint8_t> runLumber, runSite;
        std::vector<uint64_t> forestNear(std::size_t(words), 0);
        rowFirst.assign(std::size_t(h) + 1, 0);
        auto find = [&](int r) {
            while (parent[std::size_t(r)] != r) {
                parent[std::size_t(r)] = parent[std::size_t(parent[std::size_t(r)])];
                r = parent[std::size_t(r)];
            }
            return r;
        };
        for (int y = 0; y < h; ++y) {
            rowFirst[std::size_t(y)] = int(runs.size());
            const uint64_t* row = land.Row(y);
            // Forest in this row or the ones above and below, spread one cell to either side.
            for (int i = 0; i < words; ++i) {
                uint64_t f = forest.Row(y)[i];
                if (y > 0) f |= forest.Row(y - 1)[i];
                if (y + 1 < h) f |= forest.Row(y + 1)[i];
                forestNear[std::size_t(i)] = f;
            }
            uint64_t carry = 0;
            for (int i = 0; i < words; ++i) {
                const uint64_t f = forestNear[std::size_t(i)];
                const uint64_t next = i + 1 < words ? forestNear[std::size_t(i) + 1] : 0;
                forestNear[std::size_t(i)] = f | (f << 1) | carry | (f >> 1) | (next << 63);
                carry = f >> 63;
            }
            int above = y > 0 ? rowFirst[std::size_t(y) - 1] : 0;
            const int aboveEnd = int(runs.size());
            for (int x = NextCell(row, words, 0, true); x < w;) {
                const int end = std::min(NextCell(row, words, x, false), w) - 1;
                const int r = int(runs.size());
                runs.push_back({y, x, end});
                parent.push_back(r);
                while (above < aboveEnd && runs[std::size_t(above)].X1 < x - 1) ++above;
                for (int q = above; q < aboveEnd && runs[std::size_t(q)].X0 <= end + 1; ++q) {
                    const int a = find(q), b = find(r);
                    if (a != b) parent[std::size_t(std::max(a, b))] = std::min(a, b);
                }
                int buildable = 0;
                uint64_t lumber = 0, site = 0;
                for (int i = x >> 6; i <= end >> 6; ++i) {
                    const uint64_t span = SpanInWord(i, x, end);
                    buildable += std::popcount(flags[kBuildableBit].Row(y)[i] & span);
                    lumber |= forestNear[std::size_t(i)] & span;
                    site |= sites.Row(y)[i] & span;
                }
                runBuildable.push_back(buildable);
                runLumber.push_back(lumber != 0);
                runSite.push_back(site != 0);
                x = NextCell(row, words, end + 1, true);
            }
        }
        rowFirst[std::size_t(h)] = int(runs.size());

        // Number the masses in the order of their first runs, and add up their runs.
        massOfRun.assign(runs.size(), 0);
        for (std::size_t r = 0; r < runs.size(); ++r) {
            const int root = find(int(r));
            if (root == int(r)) {
                massOfRun[r] = int(buildable.size());
                buildable.push_back(0);
                lumber.push_back(0);
                site.push_back(0);
            } else {
                massOfRun[r] = massOfRun[std::size_t(root)];
            }
            const std::size_t m = std::size_t(massOfRun[r]);
            buildable[m] += runBuildable[r];
            lumber[m] |= runLumber[r];
            site[m] |= runSite[r];
        }
    }

    // The mass cell (x, y) belongs to; -1 off land or off the map.
    int MassAt(int x, int y) const {
        if (x < 0 || y < 0 || x >= w || y >= h || !flags[0].Test(x, y)) return -1;
        for (int r = rowFirst[std::size_t(y)]; r < rowFirst[std::size_t(y) + 1]; ++r)
            if (runs[std::size_t(r)].X1 >= x) return massOfRun[std::size_t(r)];
        return -1;
    }

    // The masses around cell (x, y), itself included, each once.
    std::vector<int> MassesAround(int x0, int y0, int x1, int y1) const {
        std::vector<int> found;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const int m = MassAt(x, y);
                if (m >= 0 && std::find(found.begin(), found.end(), m) == found.end())
                    found.push_back(m);
            }
        return found;
    }

    // The masses walked to from a start: the one it stands on, or, off land, every one beside it.
    std::vector<int> MassesOf(int x, int y) const {
        const int m = MassAt(x, y);
        if (m >= 0) return {m};
        return MassesAround(x - 1, y - 1, x + 1, y + 1);
    }

    // Whether forest is on or beside cell (x, y).
    bool ForestNear(int x, int y) const {
        for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny)
            for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx)
                if (flags[2].Test(nx, ny)) return true;
        return false;
    }

    int w, h;
    // Per flag bit of FlagTable: land, buildable, forest, water, mountains, blank.
    std::array<TCellRows, kFlags> flags;
    int counts[6] = {};  // cells per TGround
    std::vector<TRun> runs;
    std::vector<int> rowFirst;   // the runs of row y: rowFirst[y] up to rowFirst[y + 1]
    std::vector<int> massOfRun;  // 0..
    std::vector<int> buildable;  // per mass
    std::vector<uint8_t> lumber, site;
};

struct TMine {
    int X, Y, Size;
    // The masses on its footprint and the ring around it.
    std::vector<int> Masses;
};

int DistanceToBlock(int x, int y, const TMine& m) {
    const int dx = std::max({0, m.X - x, x - (m.X + m.Size - 1)});
    const int dy = std::max({0, m.Y - y, y - (m.Y + m.Size - 1)});
    return std::max(dx, dy);
}

bool Shares(const std::vector<int>& a, const std::vector<int>& b) {
    for (int m : a)
        if (std::find(b.begin(), b.end(), m) != b.end()) return true;
    return false;
}

// `townHalls`: bit k set when player k + 1 owns a town hall.
TPlayerBalance MeasurePlayer(const TMapUnit& start, const std::vector<TMine>& mines,
                             const std::vector<TMapUnit>& starts, const TLandIndex& land,
                             unsigned townHalls) {
    TPlayerBalance p;
    p.Player = start.Owner + 1;
    p.X = start.X;
    p.Y = start.Y;
    const std::vector<int> masses = land.MassesOf(p.X, p.Y);
    // A cell is walked to when it is the start or on a mass the start reaches.
    auto seen = [&](int x, int y) {
        if (x == p.X && y == p.Y) return true;
        const int m = land.MassAt(x, y);
        return m >= 0 && std::find(masses.begin(), masses.end(), m) != masses.end();
    };
    // A mine is reached when the walk touches its footprint or the ring around it.
    auto touches = [&](const TMine& m) {
        const bool onRing = p.X >= m.X - 1 && p.X <= m.X + m.Size && p.Y >= m.Y - 1 &&
                            p.Y <= m.Y + m.Size;
        return onRing || Shares(m.Masses, masses);
    };

    // Of the mines equally near, one that can be walked to is the one the player will use.
    const TMine* nearest = nullptr;
    for (const TMine& m : mines) {
        const int d = DistanceToBlock(p.X, p.Y, m);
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
    // A start off land still fells the forest beside it.
    p.LumberReachable = p.LumberReachable || land.ForestNear(p.X, p.Y);
    for (const TMapUnit& other : starts) {
        if (other.Owner == start.Owner) continue;
        if (seen(other.X, other.Y)) p.ReachablePlayers.push_back(other.Owner + 1);
        const int d = std::max(std::abs(other.X - start.X), std::abs(other.Y - start.Y));
        if (p.NearestStartDistance < 0 || d < p.NearestStartDistance) p.NearestStartDistance = d;
    }
    p.TownHall = (townHalls >> start.Owner) & 1;
    return p;
}

std::string PlayerList(const std::vector<int>& players) {
    std::string s;
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (i > 0) s += ", ";
        s += std::to_string(players[i]);
    }
    return s;
}

std::string Cells(int n) { return std::to_string(n) + (n == 1 ? " cell" : " cells"); }

// The buildable-land ratio in whole percent: the text, the JSON and the verdict's thresholds
// all use this one rounding, so the figures printed never disagree with the verdict.
int BuildablePercent(const TBalanceReport& r) { return int(std::lround(r.BuildableRatio * 100)); }

std::string Verdict(const TBalanceReport& r, bool anyMine, bool blank) {
    if (r.Players.size() < 2) return "Nothing to compare: fewer than two start locations.";
    // A "Black Map" keeps its units but no terrain; nothing can be walked to on it.
    if (blank) return "Nothing to judge: every tile of the map is blank.";
    if (!anyMine) return "Even but poor: the map has no gold mine.";
    std::vector<int> cutOff;
    for (const TPlayerBalance& p : r.Players)
        if (!p.NearestMineReachable) cutOff.push_back(p.Player);
    if (!cutOff.empty() && cutOff.size() < r.Players.size()) {
        return "Unfair: the nearest gold mine of player" +
               std::string(cutOff.size() > 1 ? "s " : " ") + PlayerList(cutOff) +
               " cannot be reached over land.";
    }
    const std::string figures = "the nearest-mine distances differ by " +
                                Cells(r.MineDistanceSpread) +
                                " at most, and the least reachable buildable land is " +
                                std::to_string(BuildablePercent(r)) + "% of the most.";
    // Even figures do not make a fair start when nobody can walk to gold: every player has to
    // chop, ship or fly to a mine first.
    if (cutOff.size() == r.Players.size())
        return "Every start cut off: no player's nearest gold mine can be reached over land; " +
               figures;
    if (r.MineDistanceSpread <= 3 && BuildablePercent(r) >= 75) return "Fair: " + figures;
    if (r.MineDistanceSpread <= 6 && BuildablePercent(r) >= 50)
        return "Somewhat uneven: " + figures;
    return "Unfair: " + figures;
}

TBalanceScore Score(const TBalanceReport& r) {
    TBalanceScore score;
    score.AllPlaced = r.PlayersPlaced >= r.PlayersPresent;
    score.AllMinesReachable =
        std::all_of(r.Players.begin(), r.Players.end(),
                    [](const TPlayerBalance& p) { return p.NearestMineReachable; });
    score.AllTownHalls =
        std::all_of(r.Players.begin(), r.Players.end(),
                    [](const TPlayerBalance& p) { return p.TownHall || p.TownHallSite; });
    // Starts a quarter of the map apart are far enough; farther is not fairer.
    const int cap = r.StartDistanceCap;
    score.StartDistance =
        r.SmallestStartDistance < 0 ? cap : std::min(r.SmallestStartDistance, cap);
    score.MineDistanceSpread = std::max(0, r.MineDistanceSpread);
    score.BuildablePercent = BuildablePercent(r);
    return score;
}

auto ScoreKey(const TBalanceScore& s) {
    return std::tuple(s.AllPlaced, s.AllMinesReachable, s.AllTownHalls, s.StartDistance,
                      -s.MineDistanceSpread, s.BuildablePercent);
}

}  // namespace

bool operator==(const TBalanceScore& a, const TBalanceScore& b) {
    return ScoreKey(a) == ScoreKey(b);
}

bool FairerThan(const TBalanceScore& a, const TBalanceScore& b) {
    return ScoreKey(a) > ScoreKey(b);
}

std::string VerdictWord(const std::string& verdict) { return verdict.substr(0, verdict.find(':')); }

TBalanceReport BalanceReport(const TMapModel& map, std::optional<int> playersPresent) {
    if (map.Width < 0 || map.Height < 0 ||
        map.Tiles.size() != std::size_t(map.Width) * map.Height) {
        throw std::invalid_argument("the map's tiles do not match its dimensions");
    }
    TBalanceReport report;
    std::vector<TMine> mines;
    std::vector<TMapUnit> starts;
    unsigned townHalls = 0;
    for (const TMapUnit& u : map.Units) {
        // A town hall counts wherever it stands.
        if (u.Owner < 8 && IsTownHall(u.Type)) townHalls |= 1u << u.Owner;
        if (!map.OnMap(u.X, u.Y)) continue;
        if (u.Type == kGoldMine) mines.push_back({u.X, u.Y, UnitFootprint(u.Type), {}});
        // One start per player: the first its owner has.
        if (IsStartLocation(u.Type) && u.Owner < 8 &&
            std::none_of(starts.begin(), starts.end(),
                         [&](const TMapUnit& s) { return s.Owner == u.Owner; }))
            starts.push_back(u);
    }
    std::sort(starts.begin(), starts.end(),
              [](const TMapUnit& a, const TMapUnit& b) { return a.Owner < b.Owner; });
    const TLandIndex land(map);
    for (TMine& m : mines)
        m.Masses = land.MassesAround(m.X - 1, m.Y - 1, m.X + m.Size, m.Y + m.Size);
    for (const TMapUnit& s : starts)
        report.Players.push_back(MeasurePlayer(s, mines, starts, land, townHalls));
    report.PlayersPlaced = int(starts.size());
    if (playersPresent) {
        report.PlayersPresent = *playersPresent;
    } else {
        for (int slot = 0; slot < 8; ++slot) report.PlayersPresent += map.Owner[slot] != kOwnerNone;
    }
    for (const TPlayerBalance& p : report.Players)
        if (p.NearestStartDistance >= 0 && (report.SmallestStartDistance < 0 ||
                                            p.NearestStartDistance < report.SmallestStartDistance))
            report.SmallestStartDistance = p.NearestStartDistance;

    const int* counts = land.counts;
    const double cells = map.Tiles.empty() ? 1.0 : double(map.Tiles.size());
    report.WaterShare = 100.0 * counts[int(TGround::Water)] / cells;
    report.LandShare = 100.0 * counts[int(TGround::Land)] / cells;
    report.ForestShare = 100.0 * counts[int(TGround::Forest)] / cells;
    report.MountainShare = 100.0 * counts[int(TGround::Mountains)] / cells;

    if (!report.Players.empty() && !mines.empty()) {
        int lo = report.Players[0].NearestMineDistance, hi = lo;
        for (const TPlayerBalance& p : report.Players) {
            lo = std::min(lo, p.NearestMineDistance);
            hi = std::max(hi, p.NearestMineDistance);
        }
        if (report.Players.size() >= 2) report.MineDistanceSpread = hi - lo;
    }
    if (!report.Players.empty()) {
        int lo = report.Players[0].ReachableBuildable, hi = lo;
        for (const TPlayerBalance& p : report.Players) {
            lo = std::min(lo, p.ReachableBuildable);
            hi = std::max(hi, p.ReachableBuildable);
        }
        report.BuildableRatio = hi == 0 ? 1.0 : double(lo) / hi;
    }
    const bool blank = !map.Tiles.empty() && counts[int(TGround::Blank)] == int(map.Tiles.size());
    report.Verdict = Verdict(report, !mines.empty(), blank);
    report.StartDistanceCap = map.Width / 4;
    report.Score = Score(report);
    return report;
}

std::string BalanceText(const TBalanceReport& r) {
    std::string s = "Balance:\n";
    if (r.Players.empty()) s += "  no start locations\n";
    for (const TPlayerBalance& p : r.Players) {
        s += "  Player " + std::to_string(p.Player) + " at x " + std::to_string(p.X) + ", y " +
             std::to_string(p.Y) + ": ";
        if (p.NearestMineDistance < 0) {
            s += "no gold mine on the map";
        } else {
            s += "nearest gold mine " + Cells(p.NearestMineDistance) + " away (x " +
                 std::to_string(p.NearestMineX) + ", y " + std::to_string(p.NearestMineY) + "), " +
                 (p.NearestMineReachable ? "reachable over land" : "not reachable over land");
        }
        s += "; buildable land reachable: " + Cells(p.ReachableBuildable) + "; ";
        s += p.LumberReachable ? "lumber within reach; " : "no lumber within reach; ";
        s += p.ReachablePlayers.empty()
                 ? "meets the others only by sea or air"
                 : "reaches player" + std::string(p.ReachablePlayers.size() > 1 ? "s " : " ") +
                       PlayerList(p.ReachablePlayers) + " over land";
        s += p.TownHall       ? "; has a town hall"
             : p.TownHallSite ? "; a town-hall site within reach"
                              : "; no town-hall site within reach";
        if (p.NearestStartDistance >= 0)
            s += "; nearest other start " + Cells(p.NearestStartDistance);
        s += "\n";
    }
    s += "Shares: water " + FixedDecimals(r.WaterShare, 1) + "%, land " +
         FixedDecimals(r.LandShare, 1) + "%, forest " + FixedDecimals(r.ForestShare, 1) +
         "%, mountains " + FixedDecimals(r.MountainShare, 1) + "%\n";
    s += "Fairness: nearest-mine spread " +
         (r.MineDistanceSpread < 0 ? std::string("n/a") : Cells(r.MineDistanceSpread)) +
         ", buildable land ratio " + FixedDecimals(BuildablePercent(r) / 100.0, 2) + "\n";
    s += "Score: " + ScoreText(r) + "\n";
    s += "Verdict: " + r.Verdict + "\n";
    return s;
}

std::string BalanceJson(const TBalanceReport& r) {
    TJsonWriter json;
    json.BeginObject().Key("players").BeginArray();
    for (const TPlayerBalance& p : r.Players) {
        json.BeginObject().Key("player").Number(p.Player).Key("x").Number(p.X).Key("y").Number(p.Y);
        json.Key("nearestMine");
        if (p.NearestMineDistance < 0) {
            json.Null();
        } else {
            json.BeginObject().Key("distance").Number(p.NearestMineDistance);
            json.Key("x").Number(p.NearestMineX).Key("y").Number(p.NearestMineY);
            json.Key("reachable").Bool(p.NearestMineReachable).EndObject();
        }
        json.Key("reachableBuildable").Number(p.ReachableBuildable);
        json.Key("lumber").Bool(p.LumberReachable);
        json.Key("reachablePlayers").BeginArray();
        for (int other : p.ReachablePlayers) json.Number(other);
        json.EndArray().Key("townHall").Bool(p.TownHall).Key("townHallSite").Bool(p.TownHallSite);
        json.Key("nearestStart");
        if (p.NearestStartDistance < 0)
            json.Null();
        else
            json.Number(p.NearestStartDistance);
        json.EndObject();
    }
    json.EndArray().Key("shares").BeginObject();
    json.Key("water").Fixed(r.WaterShare, 1).Key("land").Fixed(r.LandShare, 1);
    json.Key("forest").Fixed(r.ForestShare, 1).Key("mountains").Fixed(r.MountainShare, 1);
    json.EndObject().Key("mineDistanceSpread");
    if (r.MineDistanceSpread < 0)
        json.Null();
    else
        json.Number(r.MineDistanceSpread);
    json.Key("buildableRatio").Fixed(BuildablePercent(r) / 100.0, 2).Key("smallestStartDistance");
    if (r.SmallestStartDistance < 0)
        json.Null();
    else
        json.Number(r.SmallestStartDistance);
    json.Key("playersPresent")
        .Number(r.PlayersPresent)
        .Key("playersPlaced")
        .Number(r.PlayersPlaced);
    json.Key("verdict").Text(r.Verdict).Key("score").Raw(ScoreJson(r.Score)).EndObject();
    return json.Json();
}

std::string ScoreText(const TBalanceReport& r) {
    const TBalanceScore& sc = r.Score;
    auto yes = [](bool b) { return std::string(b ? "yes" : "no"); };
    const std::string starts = r.SmallestStartDistance < 0
                                   ? std::string("n/a")
                                   : Cells(r.SmallestStartDistance) + " apart";
    return std::to_string(r.PlayersPlaced) + " of " + std::to_string(r.PlayersPresent) +
           " placed; mines reachable: " + yes(sc.AllMinesReachable) +
           "; town-hall room: " + yes(sc.AllTownHalls) + "; starts " + starts + " (counted up to " +
           std::to_string(r.StartDistanceCap) + "); mine spread " +
           std::to_string(sc.MineDistanceSpread) + "; land ratio " +
           FixedDecimals(sc.BuildablePercent / 100.0, 2);
}

std::string ScoreJson(const TBalanceScore& sc) {
    TJsonWriter json;
    json.BeginObject().Key("allPlayersPlaced").Bool(sc.AllPlaced);
    json.Key("allMinesReachable").Bool(sc.AllMinesReachable);
    json.Key("allTownHallSites").Bool(sc.AllTownHalls);
    json.Key("startDistance").Number(sc.StartDistance);
    json.Key("mineDistanceSpread").Number(sc.MineDistanceSpread);
    json.Key("buildableRatio").Fixed(sc.BuildablePercent / 100.0, 2).EndObject();
    return json.Json();
}

}  // namespace terrivox
