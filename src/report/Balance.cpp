// Reachability is worked out here from the map's movement words (or, for a file without them,
// its tiles) and its buildings (a map read from a file has no run): a land unit stands where the
// word has the land bit and not the blocking bit, builds where it also lacks the no-building bit,
// is kept off every cell a building covers (any unit with hit points that does not move: gold
// mines, town halls, farms...), and steps to any of its eight neighbours. The words decide, not
// the tiles, because WarCraft II walks by them, and this program's shallow water, secret
// mountain passes, impassable land and reversed land and water are written only there; on every
// other cell of the maps this program writes they say what the tiles say (coast and ground,
// solid or mixed with each other, are land; ground is buildable; the shore of water against
// coast is not land, although it looks half like it).
//
// A player's region is walked from the start cell; from the cells around the building that
// covers it (the player's units come out of it), or from the cells beside it when it is not
// land. A mine is reachable when a cell of the ring around it is in the region, another player
// when the land his units start on is; a town-hall site counts when it is in the region: a site
// is all buildable land, so reaching one of its cells reaches them all.
//
// The regions are not walked cell by cell: the map's land is cut into runs (the land cells of a
// row between two others), runs that touch across rows are joined into land masses, and every
// start reads the masses it stands on or beside (LandIndex.h).
#include "report/Balance.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <tuple>

#include "mapfile/GameUnits.h"
#include "preview/TileTerrain.h"
#include "report/JsonWriter.h"
#include "report/LandIndex.h"
#include "report/TownHallSites.h"
#include "settings/TextFormat.h"

namespace terrivox {

namespace {

// The "OWNR" byte of a slot nobody plays.
constexpr uint8_t kOwnerNone = 3;

struct TMine {
    int X, Y, Size;
    // The masses on the ring around it.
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

// `regions`: the masses each start walks, in the order of `starts`; `townHalls`: bit k set when
// player k + 1 owns a town hall.
TPlayerBalance MeasurePlayer(std::size_t index, const std::vector<TMine>& mines,
                             const std::vector<TMapUnit>& starts,
                             const std::vector<std::vector<int>>& regions, const TLandIndex& land,
                             unsigned townHalls) {
    const TMapUnit& start = starts[index];
    const std::vector<int>& masses = regions[index];
    TPlayerBalance p;
    p.Player = start.Owner + 1;
    p.X = start.X;
    p.Y = start.Y;

    // Of the mines equally near, one that can be walked to is the one the player will use.
    const TMine* nearest = nullptr;
    for (const TMine& m : mines) {
        const int d = DistanceToBlock(p.X, p.Y, m);
        const bool reachable = Shares(m.Masses, masses);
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
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const TMapUnit& other = starts[k];
        if (k == index) continue;
        if (Shares(regions[k], masses)) p.ReachablePlayers.push_back(other.Owner + 1);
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

int VerdictRank(const std::string& verdict) {
    const std::string word = VerdictWord(verdict);
    return word == "Fair" ? 2 : word == "Somewhat uneven" ? 1 : 0;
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
    score.StartsApart =
        r.SmallestStartDistance < 0 || r.SmallestStartDistance >= r.StartDistanceMinimum;
    score.VerdictRank = VerdictRank(r.Verdict);
    score.MineDistanceSpread = std::max(0, r.MineDistanceSpread);
    score.BuildablePercent = BuildablePercent(r);
    // Starts a quarter of the map apart are far enough; farther is not fairer.
    const int cap = r.StartDistanceCap;
    score.StartDistance =
        r.SmallestStartDistance < 0 ? cap : std::min(r.SmallestStartDistance, cap);
    return score;
}

auto ScoreKey(const TBalanceScore& s) {
    return std::tuple(s.AllPlaced, s.AllMinesReachable, s.AllTownHalls, s.StartsApart,
                      s.VerdictRank, -s.MineDistanceSpread, s.BuildablePercent, s.StartDistance);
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
    // The mine's own cells are a building's, so only its ring holds land.
    for (TMine& m : mines)
        m.Masses = land.MassesAround(m.X - 1, m.Y - 1, m.X + m.Size, m.Y + m.Size);
    std::vector<std::vector<int>> regions;
    regions.reserve(starts.size());
    for (const TMapUnit& s : starts) regions.push_back(land.MassesOf(s.X, s.Y));
    for (std::size_t k = 0; k < starts.size(); ++k)
        report.Players.push_back(MeasurePlayer(k, mines, starts, regions, land, townHalls));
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
    report.StartDistanceMinimum = (map.Width + 7) / 8;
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
    const std::string nearest =
        r.SmallestStartDistance < 0 ? std::string("n/a") : Cells(r.SmallestStartDistance);
    return std::to_string(r.PlayersPlaced) + " of " + std::to_string(r.PlayersPresent) +
           " placed; mines reachable: " + yes(sc.AllMinesReachable) +
           "; town-hall room: " + yes(sc.AllTownHalls) + "; starts at least " +
           Cells(r.StartDistanceMinimum) + " apart: " + yes(sc.StartsApart) + "; verdict " +
           VerdictWord(r.Verdict) + "; mine spread " + std::to_string(sc.MineDistanceSpread) +
           "; land ratio " + FixedDecimals(sc.BuildablePercent / 100.0, 2) + "; nearest starts " +
           nearest + " (counted up to " + std::to_string(r.StartDistanceCap) + ")";
}

std::string ScoreJson(const TBalanceScore& sc) {
    TJsonWriter json;
    json.BeginObject().Key("allPlayersPlaced").Bool(sc.AllPlaced);
    json.Key("allMinesReachable").Bool(sc.AllMinesReachable);
    json.Key("allTownHallSites").Bool(sc.AllTownHalls);
    json.Key("startsApart").Bool(sc.StartsApart);
    json.Key("verdictRank").Number(sc.VerdictRank);
    json.Key("mineDistanceSpread").Number(sc.MineDistanceSpread);
    json.Key("buildableRatio").Fixed(sc.BuildablePercent / 100.0, 2);
    json.Key("startDistance").Number(sc.StartDistance).EndObject();
    return json.Json();
}

}  // namespace terrivox
