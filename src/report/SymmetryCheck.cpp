#include "report/SymmetryCheck.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

namespace terrivox {

namespace {

// Richest first: each kind's symmetries include those of none before it but a richer one.
constexpr std::array<TSymmetry, 6> kRichestFirst = {TSymmetry::Eightfold, TSymmetry::QuarterTurn,
                                                    TSymmetry::Mirror,    TSymmetry::Flip,
                                                    TSymmetry::Diagonal,  TSymmetry::HalfTurn};

bool Fits(const TMapModel& map, TSymmetry kind) {
    if (map.Width < 1 || map.Height < 1 ||
        map.Tiles.size() != size_t(map.Width) * size_t(map.Height))
        return false;
    for (const TSquareMap& g : Copies(kind))
        if (g.Swaps() && map.Width != map.Height) return false;
    return true;
}

// A tile as its image is compared: the terrain digit of a solid tile (its variation aside), or
// the family and quarter pattern of a boundary tile, moved by g.
uint32_t Shape(uint16_t tile, const TSquareMap& g) {
    const unsigned pattern = BoundaryPattern(tile);
    if (pattern == 0) return tile >> 4;
    return 0x10000u | unsigned(tile >> 8) << 4 | MapQuarters(g, pattern);
}

// Human and orc units that stand for each other, even and odd types in pairs.
bool Paired(int type) {
    return type < 16 || (type >= 26 && type <= 33) || (type >= 38 && type <= 43) ||
           (type >= 58 && type <= 91) || type == 94 || type == 95;
}

bool Counterparts(int a, int b) { return a == b || (Paired(a) && b == (a ^ 1)); }

}  // namespace

bool TilesFollow(const TMapModel& map, TSymmetry kind) {
    if (!Fits(map, kind)) return false;
    const int w = map.Width, h = map.Height;
    for (const TSquareMap& g : Copies(kind)) {
        if (g == kIdentity) continue;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const TCell to = MapCell(g, {x, y}, w, h);
                if (Shape(map.Tile(to.x, to.y), kIdentity) != Shape(map.Tile(x, y), g))
                    return false;
            }
    }
    return true;
}

bool UnitsFollow(const TMapModel& map, TSymmetry kind) {
    if (!Fits(map, kind)) return false;
    const int w = map.Width, h = map.Height;
    std::multimap<std::pair<int, int>, const TMapUnit*> at;
    for (const TMapUnit& u : map.Units) at.emplace(std::pair<int, int>{u.X, u.Y}, &u);
    for (const TSquareMap& g : Copies(kind)) {
        if (g == kIdentity) continue;
        // Where g takes each owner; -1 while not yet seen.
        std::array<int, kMapSlots> owner;
        owner.fill(-1);
        owner[kNeutralOwner] = kNeutralOwner;
        std::array<bool, kMapSlots> taken{};
        taken[kNeutralOwner] = true;
        for (const TMapUnit& u : map.Units) {
            const int side = MovedFootprint(u.Type);
            // A rectangular map moves footprints as its own size says.
            const TCell p = MapCell(g, {u.X, u.Y}, w, h);
            const TCell q = MapCell(g, {u.X + side - 1, u.Y + side - 1}, w, h);
            const std::pair<int, int> image{std::min(p.x, q.x), std::min(p.y, q.y)};
            bool found = false;
            for (auto [it, end] = at.equal_range(image); it != end && !found; ++it) {
                const TMapUnit& v = *it->second;
                if (!Counterparts(u.Type, v.Type) || v.Data != u.Data) continue;
                const int from = u.Owner % kMapSlots, to = v.Owner % kMapSlots;
                if (owner[size_t(from)] == -1 && !taken[size_t(to)]) {
                    owner[size_t(from)] = to;
                    taken[size_t(to)] = true;
                }
                found = owner[size_t(from)] == to;
            }
            if (!found) return false;
        }
    }
    return true;
}

TSymmetryFound FindSymmetry(const TMapModel& map) {
    TSymmetryFound found;
    for (const TSymmetry kind : kRichestFirst) {
        if (!TilesFollow(map, kind)) continue;
        if (found.Tiles == TSymmetry::None) found.Tiles = kind;
        if (UnitsFollow(map, kind)) {
            found.TilesAndUnits = kind;
            break;
        }
    }
    return found;
}

std::string SymmetryText(const TSymmetryFound& found) {
    if (found.Tiles == TSymmetry::None) return "none";
    const std::string tiles = SymmetryName(found.Tiles);
    if (found.TilesAndUnits == found.Tiles) return tiles + " (tiles and units)";
    if (found.TilesAndUnits == TSymmetry::None) return tiles + " (tiles only)";
    return tiles + " (tiles); " + SymmetryName(found.TilesAndUnits) + " (tiles and units)";
}

}  // namespace terrivox
