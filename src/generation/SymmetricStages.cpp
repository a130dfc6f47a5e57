#include "generation/SymmetricStages.h"

namespace terrivox {

void PrepareLayout(TGenerationRun& run) {
    run.DomainCell.clear();
    run.DomainCopy.clear();
    const TSymmetry kind = run.Options.Symmetry;
    if (kind == TSymmetry::None) return;
    const int n = run.W();
    if (n < 1 || n > kGridStride) return;
    const std::span<const TSquareMap> copies = Copies(kind);
    run.DomainCell.assign(size_t(kGridCells), 0);
    run.DomainCopy.assign(size_t(kGridCells), 0);
    for (int r = 1; r <= n; ++r) {
        for (int q = 1; q <= n; ++q) {
            const TCell cell{q - 1, r - 1};
            for (size_t i = 0; i < copies.size(); ++i) {
                const TCell to = MapCell(copies[i], cell, n, n);
                if (!InDomain(kind, to, n)) continue;
                const auto at = size_t(TGenerationRun::Index(r, q));
                run.DomainCell[at] = TGenerationRun::Index(to.y + 1, to.x + 1);
                run.DomainCopy[at] = uint8_t(i);
                break;
            }
        }
    }
}

TPlayerCopy PlayerCopyOf(const TGenerationRun& run, int k) {
    const std::span<const TSquareMap> copies =
        PlayerCopies(run.Options.Symmetry, run.Settings.NumberOfPlayers);
    const int m = int(copies.size());
    const int copy = (k - 1) % m;
    return {copies[size_t(copy)], k - copy};
}

void SymmetricIslandStart(TGenerationRun& run, int k, int& r, int& q) {
    const TSymmetry kind = run.Options.Symmetry;
    const int n = run.W();
    const TPlayerCopy copy = PlayerCopyOf(run, k);
    if (copy.source != k) {
        const TStartLocation from = run.StartLocations[copy.source];
        const TCell to = MapCell(copy.map, {from.col - 1, from.row - 1}, n, n);
        r = to.y + 1;
        q = to.x + 1;
        return;
    }
    r = run.Random.RandInt(n) + 1;
    q = run.Random.RandInt(n) + 1;
    TCell cell = MapCell(ToDomain(kind, {q - 1, r - 1}, n), {q - 1, r - 1}, n, n);
    // A centre on the diagonal would be its own image: step off it, staying in the domain.
    for (const TCell step : {TCell{1, 0}, TCell{0, -1}, TCell{-1, 0}, TCell{0, 1}}) {
        if (InDomainStrictly(kind, cell, n)) break;
        const TCell next{cell.x + step.x, cell.y + step.y};
        if (next.x >= 0 && next.y >= 0 && next.x < n && next.y < n &&
            InDomainStrictly(kind, next, n))
            cell = next;
    }
    r = cell.y + 1;
    q = cell.x + 1;
}

void IntoDomain(const TGenerationRun& run, int& r, int& q, int size) {
    if (run.PlaceWithin == nullptr || !Symmetric(run)) return;
    const int n = run.W();
    if (!run.OnMap(r, q)) return;
    const TCell at{q - 1, r - 1};
    const TCell to = MapFootprint(ToDomain(run.Options.Symmetry, at, n), at, size, n);
    r = to.y + 1;
    q = to.x + 1;
}

void RepeatPainted(TGenerationRun& run, uint16_t from, uint16_t to) {
    if (run.DomainCell.empty()) return;
    const int n = run.W();
    for (int r = 1; r <= n; ++r) {
        const auto row = size_t(TGenerationRun::Index(r, 1));
        for (size_t at = row; at < row + size_t(n); ++at) {
            const uint16_t v = run.TileMap[at];
            if (v == from || v == to) run.TileMap[at] = run.TileMap[size_t(run.DomainCell[at])];
        }
    }
}

void RepeatMarks(TGenerationRun& run) {
    if (run.DomainCell.empty()) return;
    const int n = run.W();
    for (int r = 1; r <= n; ++r) {
        const auto row = size_t(TGenerationRun::Index(r, 1));
        for (size_t at = row; at < row + size_t(n); ++at)
            run.MarkMap[at] = run.MarkMap[size_t(run.DomainCell[at])];
    }
}

void RepeatTiles(TGenerationRun& run) {
    if (run.DomainCell.empty()) return;
    const int n = run.W();
    const std::span<const TSquareMap> copies = Copies(run.Options.Symmetry);
    for (int r = 1; r <= n; ++r) {
        const auto row = size_t(TGenerationRun::Index(r, 1));
        for (size_t at = row; at < row + size_t(n); ++at) {
            const uint8_t copy = run.DomainCopy[at];
            if (copy == 0) continue;  // the domain itself
            // The cell is the image of its domain cell by the inverse of the copy's map.
            run.TileMap[at] =
                MapTile(Inverse(copies[copy]), run.TileMap[size_t(run.DomainCell[at])]);
        }
    }
}

}  // namespace terrivox
