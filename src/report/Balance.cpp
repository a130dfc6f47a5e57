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

// A cell's ground as bits: the first three are walked (their rows of bits are kept), the last
// three only counted.
enum : uint8_t {
    kLandFlag = 1,
    kBuildableFlag = 2,
    kForestFlag = 4,
    kWaterFlag = 8,
    kMountainsFlag = 16,
    kBlankFlag = 32,
};
constexpr int kWalkedFlags = 3;
constexpr int kCountedFlags = 3;  // bits 3, 4, 5
constexpr TGround kCountedGround[kCountedFlags] = {TGround::Water, TGround::Mountains,
                                                   TGround::Blank};

// GroundKind reads only a tile's upper twelve bits; a table of their flags saves a branchy call
// per cell, which counts when a search scores thousands of candidates.
const std::array<uint8_t, 4096>& FlagTable() {
    static const std::array<uint8_t, 4096> table = [] {
        std::array<uint8_t, 4096> t{};
        for (std::size_t k = 0; k < t.size(); ++k) {
            const TGroundKind g = GroundKind(uint16_t(k << 4));
            uint8_t f = g.Buildable ? kBuildableFlag : 0;
            if (g.Ground == TGround::Land) f |= kLandFlag;
            if (g.Ground == TGround::Forest) f |= kForestFlag;
            if (g.Ground == TGround::Water) f |= kWaterFlag;
            if (g.Ground == TGround::Mountains) f |= kMountainsFlag;
            if (g.Ground == TGround::Blank) f |= kBlankFlag;
            t[k] = f;
        }
        return t;
    }();
    return table;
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

constexpr uint64_t kLowBits = 0x0101010101010101u;  // bit 0 of every byte

// Bit j of the result is bit `bit` of byte j of `bytes`: eight cells' flags to eight cells' bits.
uint64_t GatherBit(uint64_t bytes, int bit) {
    return (((bytes >> bit) & kLowBits) * 0x0102040810204080u) >> 56;
}

// Set bits of a word, without a library call on machines whose baseline has no instruction.
int CountOnes(uint64_t v) {
    v -= (v >> 1) & 0x5555555555555555u;
    v = (v & 0x3333333333333333u) + ((v >> 2) & 0x3333333333333333u);
    v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return int((v * kLowBits) >> 56);
}

// The bits of cells x0..x1 within word `word` of a row.
uint64_t SpanInWord(int word, int x0, int x1) {
    const int lo = std::max(x0 - word * 64, 0), hi = std::min(x1 - word * 64, 63);
    const uint64_t upTo = hi == 63 ? ~uint64_t(0) : (uint64_t(1) << (hi + 1)) - 1;
    return upTo & (~uint64_t(0) << lo);
}

// The land cells X0..X1 of a row, with land on neither side: a piece of a land mass.
struct TRun {
    int X0, X1;
    int Parent;         // a run of the same mass, earlier or itself; the first run has itself
    int Buildable;      // cells
    bool Lumber, Site;  // forest beside it, a town-hall site's corner on it
};

// What every player's measures read, worked out once per map: each cell's ground as rows of
// bits, the land masses (eight-connected) as runs, and per mass its buildable cells, whether
// forest touches it and whether it holds a town-hall site.
struct TLandIndex {
    explicit TLandIndex(const TMapModel& map)
        : w(map.Width), h(map.Height), land(w, h), buildableCells(w, h), forest(w, h) {
        const int words = land.Words;
        const std::array<uint8_t, 4096>& table = FlagTable();
        TCellRows* walked[kWalkedFlags] = {&land, &buildableCells, &forest};
        std::vector<uint16_t> keys(std::size_t(w), 0);
        for (int y = 0; y < h; ++y) {
            const uint16_t* tiles = map.Tiles.data() + std::size_t(y) * std::size_t(w);
            // The table's keys of the row first: the compiler shifts many tiles at once.
            for (int x = 0; x < w; ++x) keys[std::size_t(x)] = uint16_t(tiles[x] >> 4);
            uint64_t word[kWalkedFlags] = {};
            // Per byte, how many of the word's cells have each counted flag.
            uint64_t tally[kCountedFlags] = {};
            for (int x0 = 0; x0 < w; x0 += 8) {
                // Eight cells' flags, the first in the lowest byte; none past the width.
                uint8_t eight[8] = {};
                if (x0 + 8 <= w) {
                    for (int k = 0; k < 8; ++k) eight[k] = table[keys[std::size_t(x0 + k)]];
                } else {
                    for (int k = 0; k < w - x0; ++k) eight[k] = table[keys[std::size_t(x0 + k)]];
                }
                const uint64_t bytes = LoadBytes(eight);
                const int j = (x0 >> 3) & 7;
                for (int b = 0; b < kWalkedFlags; ++b) word[b] |= GatherBit(bytes, b) << (8 * j);
                for (int b = 0; b < kCountedFlags; ++b)
                    tally[b] += (bytes >> (kWalkedFlags + b)) & kLowBits;
                if (j < 7 && x0 + 8 < w) continue;
                // The word is full, or the row ends.
                for (int b = 0; b < kWalkedFlags; ++b) {
                    walked[b]->Row(y)[x0 >> 6] = word[b];
                    word[b] = 0;
                }
                for (int b = 0; b < kCountedFlags; ++b) {
                    counts[int(kCountedGround[b])] += int((tally[b] * kLowBits) >> 56);
                    tally[b] = 0;
                }
                counts[int(TGround::Land)] += CountOnes(walked[0]->Row(y)[x0 >> 6]);
                counts[int(TGround::Forest)] += CountOnes(walked[2]->Row(y)[x0 >> 6]);
            }
        }
        const TCellRows sites = TownHallSites(map, buildableCells);

        // Cut each row into runs, with its buildable cells, forest beside it and sites on it.
        std::vector<uint64_t> forestNear(std::size_t(words), 0);
        rowFirst.assign(std::size_t(h) + 1, 0);
        runs.reserve(std::size_t(h) * 8);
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
            const uint64_t* buildRow = buildableCells.Row(y);
            const uint64_t* siteRow = sites.Row(y);
            auto addRun = [&](int x0, int x1) {
                uint64_t lumber = 0, site = 0;
                int count = 0;
                for (int i = x0 >> 6; i <= x1 >> 6; ++i) {
                    const uint64_t span = SpanInWord(i, x0, x1);
                    // Runs all buildable or not at all are common, and need no count.
                    const uint64_t b = buildRow[i] & span;
                    count += b == 0 ? 0 : b == span ? CountOnes(span) : CountOnes(b);
                    lumber |= forestNear[std::size_t(i)] & span;
                    site |= siteRow[i] & span;
                }
                runs.push_back({x0, x1, int(runs.size()), count, lumber != 0, site != 0});
            };
            // A run starts at a land cell whose left neighbour is not land, and ends at one
            // whose right neighbour is not; the k-th start and the k-th end make a run.
            int open = -1;
            for (int i = 0; i < words; ++i) {
                const uint64_t v = row[i];
                const uint64_t before = i > 0 ? row[i - 1] >> 63 : 0;
                const uint64_t after = i + 1 < words ? row[i + 1] << 63 : 0;
                uint64_t starts = v & ~((v << 1) | before);
                uint64_t ends = v & ~((v >> 1) | after);
                for (;;) {
                    if (open < 0) {
                        if (starts == 0) break;
                        open = i * 64 + std::countr_zero(starts);
                        starts &= starts - 1;
                    } else {
                        if (ends == 0) break;
                        addRun(open, i * 64 + std::countr_zero(ends));
                        ends &= ends - 1;
                        open = -1;
                    }
                }
            }
        }
        rowFirst[std::size_t(h)] = int(runs.size());

        // Join each run to the runs above it that it touches, corners included, by the smaller
        // run number: a mass's first run stands for it.
        TRun* piece = runs.data();
        auto root = [&](int r) {
            while (piece[r].Parent != r) {
                piece[r].Parent = piece[piece[r].Parent].Parent;
                r = piece[r].Parent;
            }
            return r;
        };
        for (int y = 1; y < h; ++y) {
            int above = rowFirst[std::size_t(y) - 1];
            const int aboveEnd = rowFirst[std::size_t(y)], end = rowFirst[std::size_t(y) + 1];
            for (int r = aboveEnd; r < end; ++r) {
                const int x0 = piece[r].X0, x1 = piece[r].X1;
                while (above < aboveEnd && piece[above].X1 < x0 - 1) ++above;
                int joined = r;  // the root of r's mass so far
                for (int q = above; q < aboveEnd && piece[q].X0 <= x1 + 1; ++q) {
                    const int a = root(q);
                    if (a < joined) {
                        piece[joined].Parent = a;
                        joined = a;
                    } else if (a > joined) {
                        piece[a].Parent = joined;
                    }
                }
            }
        }

        // Number the masses in the order of their first runs, and add up their runs.
        const std::size_t pieces = runs.size();
        massOfRun.assign(pieces, 0);
        // A run's parent comes before it and is of its mass.
        for (std::size_t r = 0; r < pieces; ++r) {
            const int parent = piece[r].Parent;
            if (parent == int(r)) {
                massOfRun[r] = int(buildable.size());
                buildable.push_back(0);
                lumber.push_back(0);
                site.push_back(0);
            } else {
                massOfRun[r] = massOfRun[std::size_t(parent)];
            }
            const std::size_t m = std::size_t(massOfRun[r]);
            buildable[m] += piece[r].Buildable;
            lumber[m] |= piece[r].Lumber;
            site[m] |= piece[r].Site;
        }
    }

    // The mass cell (x, y) belongs to; -1 off land or off the map.
    int MassAt(int x, int y) const {
        if (x < 0 || y < 0 || x >= w || y >= h || !land.Test(x, y)) return -1;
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
                if (forest.Test(nx, ny)) return true;
        return false;
    }

    int w, h;
    TCellRows land, buildableCells, forest;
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
        const bool onRing =
            p.X >= m.X - 1 && p.X <= m.X + m.Size && p.Y >= m.Y - 1 && p.Y <= m.Y + m.Size;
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
