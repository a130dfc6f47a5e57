// Start locations. With fewer gold mines requested than players, each player starts at a random
// spot of buildable land (the first one the scan finds, if the random tries find none) and a
// player who cannot walk to any gold mine from there is paid a gold bonus instead. With enough
// mines, each player claims a mine that no one else has claimed and starts near it. The random
// spot is tested against buildable land itself, not the swapped land class: that is how maps
// under "Reverse Physics" have always been made. On player islands the pipeline has already
// chosen the positions; placement only puts the units on them.
#include "placement/StartLocations.h"

#include <algorithm>
#include <cstring>

#include "generation/Reachability.h"
#include "generation/SymmetricStages.h"
#include "placement/PlaceNear.h"
#include "placement/StartupUnits.h"
#include "placement/UnitList.h"

namespace terrivox {

namespace {

constexpr int32_t kGoldCap = 65000;
constexpr int32_t kBonusCeiling = 600000;

// Random tries, then the column-first scan; returns whether the start was placed, and the cell
// the search started from in (sr, sq).
bool PlaceOneRandomStart(TGenerationRun& run, int k, int& sr, int& sq) {
    const int w = run.W();
    const int type = StartType(run, k);
    const int tries = w * w;
    for (int t = 0; t < tries; ++t) {
        int r = run.Random.RandInt(w - 3) + 2;
        int q = run.Random.RandInt(w - 3) + 2;
        IntoDomain(run, r, q, 1);
        if (run.OnMap(r, q) && run.Tile(r, q) == kBuildableLand &&
            WithinPlacement(run, r, q, type, 1)) {
            sr = r;
            sq = q;
            if (PlaceNear(run, r, q, 1, k, type, 1)) return true;
            break;
        }
    }
    for (int q = 1; q <= w; ++q)
        for (int r = 1; r <= w; ++r)
            if (run.Tile(r, q) == kBuildableLand && WithinPlacement(run, r, q, type, 1)) {
                sr = r;
                sq = q;
                return PlaceNear(run, r, q, 1, k, type, 1);
            }
    return false;
}

bool FindMine(const TGenerationRun& run, int k, int r0, int& mr, int& mc) {
    const int w = std::min(run.W(), kGridStride);
    // Mines are few, so each row is searched for the mine's code with memchr and only the
    // cells found are tested for their claim.
    auto scanRows = [&](int from, int to) {
        for (int r = std::max(from, 1); r <= to; ++r) {
            const uint8_t* row = &run.MarkMap[size_t(TGenerationRun::Index(r, 1))];
            const uint8_t* end = row + w;
            for (const uint8_t* p = row; p < end; ++p) {
                p = static_cast<const uint8_t*>(std::memchr(p, kTypeGoldMine, size_t(end - p)));
                if (p == nullptr) break;
                const int q = int(p - row) + 1;
                if (run.MineClaim(r, q) == k || run.MineClaim(r, q) == 0) {
                    mr = r;
                    mc = q;
                    return true;
                }
            }
        }
        return false;
    };
    return scanRows(r0, w) || scanRows(1, r0);
}

}  // namespace

void OverwriteGenController(TGenerationRun& run) {
    const int humans = run.Settings.HumanControlled;
    const int players = run.Settings.NumberOfPlayers;
    for (int k = 1; k <= kPlayers; ++k) {
        uint8_t controller = ControllerNone;
        if (k <= humans)
            controller = ControllerHuman;
        else if (k <= players)
            controller = ControllerComputer;
        run.Players.GenController[k] = controller;
    }
}

bool IsPresent(const TGenerationRun& run, int k) {
    return run.Players.GenController[k] != ControllerNone;
}

int StartType(const TGenerationRun& run, int k) {
    return run.Players.GenRace[k] == 0 ? kTypeHumanStart : kTypeOrcStart;
}

int WorkerType(const TGenerationRun& run, int k) {
    return run.Players.GenRace[k] == 0 ? kTypePeasant : kTypePeon;
}

bool PlaceStartsAtRandom(TGenerationRun& run) {
    TMapSettings& s = run.Settings;
    s.AllPlayersPlaced = 1;
    for (int k = 1; k <= kPlayers; ++k) {
        if (!IsPresent(run, k)) continue;
        int sr = 0, sq = 0;
        if (!PlaceOneRandomStart(run, k, sr, sq)) {
            s.AllPlayersPlaced = 0;
            continue;
        }
        if (!IsReachable(run, "SIMPLE", sr, sq, kTypeGoldMine) && s.StartGold[k] < kBonusCeiling) {
            s.StartGold[k] += 1000 + run.Random.RandInt(5000);
        }
        if (s.StartGold[k] > kGoldCap) s.StartGold[k] = kGoldCap;
    }
    return s.AllPlayersPlaced == 1;
}

bool PlaceStartsAtMines(TGenerationRun& run) {
    const int w = run.W();
    for (int k = 1; k <= kPlayers; ++k) {
        if (!IsPresent(run, k)) continue;
        const int r0 = run.Random.RandInt(w - 1) + 1;
        int mr = 0, mc = 0;
        bool placed = false;
        if (FindMine(run, k, r0, mr, mc)) {
            for (int r = mr - 2; r <= mr + 2; ++r)
                for (int q = mc - 2; q <= mc + 2; ++q)
                    if (run.OnMap(r, q) && run.Mark(r, q) == kTypeGoldMine)
                        run.MineClaim(r, q) = static_cast<uint8_t>(k);
            placed = PlaceNear(run, mr, mc, 6, k, StartType(run, k), 1);
        }
        if (!placed) run.Settings.AllPlayersPlaced = 0;
    }
    return run.Settings.AllPlayersPlaced == 1;
}

void PlaceIslandPlayers(TGenerationRun& run, TUnitImages* images) {
    const int players = std::min<int>(run.Settings.NumberOfPlayers, kPlayers);
    for (int k = 1; k <= players; ++k) {
        const TStartLocation at = run.StartLocations[k];
        AddUnit(run, at.row, at.col, k - 1, StartType(run, k), 1);
        AddUnit(run, at.row, at.col, k - 1, WorkerType(run, k), 1);
        // Sea Attack suits an island start; the map file takes its strategies from the record.
        run.Players.GenAI[k] = AISeaAttack;
    }
    PlaceIslandStartupUnits(run, images);
}

}  // namespace terrivox
