#include "placement/SymmetricPlacement.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "generation/SymmetricStages.h"
#include "placement/GoldMines.h"
#include "placement/OilPatches.h"
#include "placement/StartLocations.h"
#include "placement/UnitList.h"

namespace terrivox {

namespace {

constexpr int32_t kGoldCap = 65000;
constexpr int32_t kBonusCeiling = 600000;

struct TRecord {
    TCell at;
    int type;
    int owner;
};

TRecord ReadRecord(const TGenerationRun& run, int index) {
    const uint8_t* p = run.UnitList.data() + size_t(index) * kUnitRecordBytes;
    return {{p[0] | p[1] << 8, p[2] | p[3] << 8}, p[4], p[5]};
}

int Share(int count, int copies) { return count <= 0 ? count : (count + copies - 1) / copies; }

// The image of a first-copy player's start or worker for player k; other units keep their type.
int TypeFor(const TGenerationRun& run, int type, int k) {
    if (type == kTypeHumanStart || type == kTypeOrcStart) return StartType(run, k);
    if (type == kTypePeasant || type == kTypePeon) return WorkerType(run, k);
    return type;
}

// Repeats the records placed so far (mines, patches, starts and their workers) in the other
// copies: neutral ones in every copy, a player's in the copies of the players dealt its images.
void RepeatPlaced(TGenerationRun& run) {
    const std::span<const TSquareMap> copies = Copies(run.Options.Symmetry);
    const int count = UnitCount(run);
    for (int i = 0; i < count; ++i) {
        const TRecord u = ReadRecord(run, i);
        const int size = MovedFootprint(uint8_t(u.type));
        if (u.owner == kOwnerNeutral) {
            for (size_t c = 1; c < copies.size(); ++c)
                AddImageUnit(run, copies[c], u.at, size, u.owner, u.type);
            continue;
        }
        for (int k = 1; k <= kPlayers; ++k) {
            const TPlayerCopy copy = PlayerCopyOf(run, k);
            if (!IsPresent(run, k) || k == copy.source || copy.source != u.owner + 1) continue;
            AddImageUnit(run, copy.map, u.at, size, k - 1, TypeFor(run, u.type, k));
        }
    }
}

// The domain's cells at least an eighth of the map from their images in the other players'
// copies: starts there are as far apart from their own images as a fair map wants.
std::vector<uint8_t> FarFromImages(const TGenerationRun& run, const uint8_t* domain) {
    const int n = run.W();
    const std::span<const TSquareMap> copies =
        PlayerCopies(run.Options.Symmetry, run.Settings.NumberOfPlayers);
    std::vector<uint8_t> far(domain, domain + kGridCells);
    for (int y = 0; y < n && y < kGridStride; ++y) {
        const TColumns columns = DomainColumns(run.Options.Symmetry, y, n);
        for (int x = columns.first; x < columns.end && x < kGridStride; ++x) {
            uint8_t& cell = far[size_t(TGenerationRun::Index(y + 1, x + 1))];
            for (size_t c = 1; c < copies.size() && cell != 0; ++c) {
                const TCell to = MapCell(copies[c], {x, y}, n, n);
                if (std::max(std::abs(to.x - x), std::abs(to.y - y)) < n / 8) cell = 0;
            }
        }
    }
    return far;
}

// What looking for the first copy's starts changes, to look again elsewhere.
struct TStartsBefore {
    explicit TStartsBefore(const TGenerationRun& run)
        : length(run.Settings.UnitListLength),
          gold(run.Settings.StartGold),
          marks(run.MarkMap),
          claims(run.MineClaimMap),
          starts(run.StartLocations) {}
    void Restore(TGenerationRun& run) const {
        run.Settings.UnitListLength = length;
        run.Settings.StartGold = gold;
        run.Settings.AllPlayersPlaced = 1;
        run.MarkMap = marks;
        run.MineClaimMap = claims;
        run.StartLocations = starts;
    }
    int32_t length;
    OneBased<int32_t, kPlayers> gold;
    std::array<uint8_t, kGridCells> marks, claims;
    OneBased<TStartLocation, kPlayers> starts;
};

}  // namespace

TUnitImages::TUnitImages(const TGenerationRun& run) : domain_(size_t(kGridCells), 0) {
    const int n = std::min(run.W(), kGridStride);
    const TSymmetry kind = run.Options.Symmetry;
    // The diagonal is the only axis that runs through cells.
    const bool diagonal = kind == TSymmetry::Diagonal || kind == TSymmetry::Eightfold;
    for (int y = 0; y < n; ++y) {
        const TColumns columns = DomainColumns(kind, y, n);
        uint8_t* row = &domain_[size_t(TGenerationRun::Index(y + 1, 1))];
        for (int x = columns.first; x < columns.end; ++x) row[x] = 1;
        if (diagonal && columns.first < columns.end) row[y] = 0;
    }
}

bool TUnitImages::PlaceStartupUnit(TGenerationRun& run, int k, TUnitKey key,
                                   const TStartupUnit& entry, int type, TNearResume& resume) {
    const TStartLocation at = run.StartLocations[k];
    const TPlayerCopy copy = PlayerCopyOf(run, k);
    auto placeNear = [&] {
        return PlaceNear(run, at.row, at.col, entry.radius, k, type, entry.size, &resume);
    };
    if (copy.source == k) {
        run.PlaceWithin = domain_.data();
        const bool placed = placeNear();
        run.PlaceWithin = nullptr;
        placed_[{k, key}] = placed ? ReadRecord(run, UnitCount(run) - 1).at : TCell{-1, -1};
        return placed;
    }
    const auto found = placed_.find({copy.source, key});
    // Beyond the first-copy player's units: placed as always.
    if (found == placed_.end()) return placeNear();
    // No room for the original means none for its image either, on a symmetric map.
    if (found->second.x < 0) return false;
    if (AddImageUnit(run, copy.map, found->second, entry.size, k - 1, type)) {
        run.Settings.StageCount = 1;
        return true;
    }
    // Taken by a unit beyond another player's images.
    return placeNear();
}

bool AddImageUnit(TGenerationRun& run, const TSquareMap& map, TCell at, int size, int owner,
                  int type) {
    const int n = run.W();
    const TCell record = MapFootprint(map, at, MovedFootprint(uint8_t(type)), n);
    const TCell marked = MapFootprint(map, at, size, n);
    return AddUnitMarking(run, record.y + 1, record.x + 1, owner, type,
                          {marked.y + 1, marked.x + 1, size});
}

bool PlaceUnitsSymmetric(TGenerationRun& run) {
    TMapSettings& s = run.Settings;
    TUnitImages images(run);
    const int copies = CopyCount(run.Options.Symmetry);
    const int8_t mines = s.ResGoldMine, patches = s.ResOilPat;
    s.ResGoldMine = int8_t(Share(mines, copies));
    s.ResOilPat = int8_t(Share(patches, copies));

    run.PlaceWithin = images.Domain();
    run.Observer.SetCaption("Gold");
    PlaceGoldMines(run);
    run.Observer.SetCaption("Oil");
    PlaceOilPatches(run);
    OverwriteGenController(run);
    bool placed = true;
    OneBased<int32_t, kPlayers> goldBefore{};
    if (!run.PlayerIslands) {
        run.Observer.SetCaption("Start Locations");
        // Only the first copy's players look for a start.
        const auto controllers = run.Players.GenController;
        int firstCopyPlayers = 0;
        for (int k = 1; k <= kPlayers; ++k) {
            goldBefore[k] = s.StartGold[k];
            if (!IsPresent(run, k)) continue;
            if (PlayerCopyOf(run, k).source == k)
                ++firstCopyPlayers;
            else
                run.Players.GenController[k] = ControllerNone;
        }
        auto placeStarts = [&] {
            return s.ResGoldMine < firstCopyPlayers ? PlaceStartsAtRandom(run)
                                                    : PlaceStartsAtMines(run);
        };
        // Away from the axes first, so that no start is next to its own image; anywhere in
        // the domain when that leaves a player without a start.
        const auto before = std::make_unique<TStartsBefore>(run);
        const std::vector<uint8_t> far = FarFromImages(run, images.Domain());
        run.PlaceWithin = far.data();
        placed = placeStarts();
        if (!placed) {
            before->Restore(run);
            run.PlaceWithin = images.Domain();
            placed = placeStarts();
        }
        run.Players.GenController = controllers;
    }
    run.PlaceWithin = nullptr;
    s.ResGoldMine = mines;
    s.ResOilPat = patches;
    RepeatPlaced(run);

    if (run.PlayerIslands) {
        PlaceIslandPlayers(run, &images);
    } else {
        // A first-copy player paid a gold bonus for a start without a mine in reach: so are the
        // players of its images, whose starts are as far from theirs.
        for (int k = 1; k <= kPlayers; ++k) {
            const int source = PlayerCopyOf(run, k).source;
            if (!IsPresent(run, k) || source == k) continue;
            const int32_t bonus = s.StartGold[source] - goldBefore[source];
            if (bonus > 0 && s.StartGold[k] < kBonusCeiling) s.StartGold[k] += bonus;
            if (s.StartGold[k] > kGoldCap) s.StartGold[k] = kGoldCap;
        }
        if (placed) {
            run.Observer.SetCaption("Buildings");
            PlaceStartupUnits(run, &images);
        }
    }
    AddUnit(run, 0, 0, 0, kTypeEndMarker, 1);
    return true;
}

}  // namespace terrivox
