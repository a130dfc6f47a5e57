#include "generation/SymmetricStages.h"

#include <array>

namespace terrivox {

namespace {

// The other copies' images of a domain cell, as grid indices.
struct TImages {
    std::array<TIndexMap, 8> maps{};
    int count = 0;  // the copies; maps[0] is the identity
    int x = 0, y = 0;
    int Image(int i) const { return maps[size_t(i)].At(x, y); }
};

// Calls visit(at, images) for every cell of the layout's domain, `at` its Index; the images
// are worked out only when asked for, as most cells need none.
template <class Visit>
void ForEachDomainCell(const TGenerationRun& run, Visit&& visit) {
    const TSymmetry kind = run.Options.Symmetry;
    const int n = run.W();
    if (kind == TSymmetry::None || n < 1 || n > kGridStride) return;
    const std::span<const TSquareMap> copies = Copies(kind);
    TImages images;
    images.count = int(copies.size());
    // Index(r, q) is (r - 1) * kGridStride + (q - 1): cell (x, y) at y * kGridStride + x.
    for (int i = 0; i < images.count; ++i)
        images.maps[size_t(i)] = IndexMapOf(copies[size_t(i)], n, kGridStride);
    for (int y = 0; y < n; ++y) {
        const TColumns columns = DomainColumns(kind, y, n);
        images.y = y;
        for (int x = columns.first; x < columns.end; ++x) {
            images.x = x;
            visit(y * kGridStride + x, images);
        }
    }
}

}  // namespace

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
    uint16_t* tiles = run.TileMap.data();
    // Painting turned `from` into `to` only, so an image differs from its domain cell only
    // where that holds one of the two.
    ForEachDomainCell(run, [tiles, from, to](int at, const TImages& images) {
        const uint16_t v = tiles[at];
        if (v != from && v != to) return;
        for (int i = 1; i < images.count; ++i) tiles[images.Image(i)] = v;
    });
}

void RepeatMarks(TGenerationRun& run) {
    uint8_t* marks = run.MarkMap.data();
    ForEachDomainCell(run, [marks](int at, const TImages& images) {
        for (int i = 1; i < images.count; ++i) marks[images.Image(i)] = marks[at];
    });
}

void RepeatTiles(TGenerationRun& run) {
    if (!Symmetric(run)) return;
    std::array<TTileMover, 8> movers;
    const std::span<const TSquareMap> copies = Copies(run.Options.Symmetry);
    for (size_t i = 0; i < copies.size(); ++i) movers[i] = TTileMover(copies[i]);
    uint16_t* tiles = run.TileMap.data();
    ForEachDomainCell(run, [&](int at, const TImages& images) {
        const uint16_t v = tiles[at];
        for (int i = 1; i < images.count; ++i) {
            const int image = images.Image(i);
            // A cell on an axis is its own image and keeps its own variation.
            if (image != at) tiles[image] = movers[size_t(i)](v);
        }
    });
}

}  // namespace terrivox
