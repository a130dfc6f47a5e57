// Symmetric layouts: the kinds a map can be asked for, the eight symmetries of the square they
// are made of, and how a symmetry moves a cell, a unit's footprint and a tile's quarter pattern.
//
// A layout of k copies is a group of k symmetries of the square map; the first copy, the
// "domain", holds one cell of every set of cells the group moves into each other, and the map is
// the domain repeated by every symmetry of the group. Maps are square with an even side, so only
// `diagonal` and `eightfold` have cells that are their own images (those on the main diagonal).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace terrivox {

enum class TSymmetry : uint8_t { None, Mirror, Flip, Diagonal, HalfTurn, QuarterTurn, Eightfold };

// "none", "mirror", "flip", "diagonal", "half-turn", "quarter-turn", "eightfold": the names the
// command line takes and `terrivox info` prints, in that order (the kinds' one table).
std::span<const TSymmetry> AllSymmetries();
std::string SymmetryName(TSymmetry kind);
// "None", "Mirror", ..., "Quarter turn", "Eightfold": for the desktop program's list.
std::string SymmetryCaption(TSymmetry kind);
// The kind named (exactly as SymmetryName spells it), or nothing.
std::optional<TSymmetry> ParseSymmetry(const std::string& name);
// "none, mirror, flip, diagonal, half-turn, quarter-turn, eightfold".
std::string SymmetryNamesText();

// One symmetry of the square as a signed permutation of centred coordinates: with
// u = 2x - (W - 1) and v = 2y - (H - 1), the image is (a u + b v, c u + d v).
struct TSquareMap {
    int8_t a = 1, b = 0, c = 0, d = 1;
    // Swaps the axes (turns by a quarter or reflects across a diagonal); needs a square map.
    constexpr bool Swaps() const { return b != 0; }
    constexpr bool operator==(const TSquareMap&) const = default;
};

constexpr TSquareMap kIdentity{1, 0, 0, 1};

// The image of cell (x, y) of a w by h map, both 0-based.
struct TCell {
    int x = 0, y = 0;
    constexpr bool operator==(const TCell&) const = default;
};
// Inline: a layout moves every cell of the map at the start of every attempt.
inline TCell MapCell(const TSquareMap& g, TCell cell, int w, int h) {
    const int u = 2 * cell.x - (w - 1), v = 2 * cell.y - (h - 1);
    return {(g.a * u + g.b * v + (w - 1)) / 2, (g.c * u + g.d * v + (h - 1)) / 2};
}
// The same move on grid indices: cell (x, y) at y * stride + x goes to At(x, y) (inline, as
// MapCell).
struct TIndexMap {
    int offset = 0, dx = 1, dy = 0;
    constexpr int At(int x, int y) const { return offset + dx * x + dy * y; }
};
inline TIndexMap IndexMapOf(const TSquareMap& g, int n, int stride) {
    const TCell origin = MapCell(g, {0, 0}, n, n);
    return {origin.y * stride + origin.x, g.c * stride + g.a, g.d * stride + g.b};
}

// Moves tiles as MapTile does, with the pattern indices for one symmetry worked out once.
class TTileMover {
public:
    explicit TTileMover(const TSquareMap& g = kIdentity);
    uint16_t operator()(uint16_t tile) const {
        return tile < 0x100 ? tile : Move(tile);  // solid tiles, most of a map, stay
    }

private:
    uint16_t Move(uint16_t tile) const;
    std::array<uint8_t, 16> index_{};
};

// g after f.
constexpr TSquareMap Compose(const TSquareMap& g, const TSquareMap& f) {
    return {int8_t(g.a * f.a + g.b * f.c), int8_t(g.a * f.b + g.b * f.d),
            int8_t(g.c * f.a + g.d * f.c), int8_t(g.c * f.b + g.d * f.d)};
}
// A signed permutation matrix is orthogonal: its inverse is its transpose.
constexpr TSquareMap Inverse(const TSquareMap& g) { return {g.a, g.c, g.b, g.d}; }

// The symmetries of a kind, the identity first: copy i is the domain moved by Copies(kind)[i].
// One entry for None.
std::span<const TSquareMap> Copies(TSymmetry kind);
int CopyCount(TSymmetry kind);

// Whether cell (x, y) of a square map of side n lies in the domain. Every cell has exactly one
// image in the domain.
bool InDomain(TSymmetry kind, TCell cell, int n);
// In the domain and no other copy's image of it is itself: a unit standing only on such cells
// never meets its own images.
bool InDomainStrictly(TSymmetry kind, TCell cell, int n);
// The domain's cells of row y (0-based): columns first .. end - 1.
struct TColumns {
    int first = 0, end = 0;
};
TColumns DomainColumns(TSymmetry kind, int y, int n);
// The symmetry of the kind that moves the cell into the domain.
TSquareMap ToDomain(TSymmetry kind, TCell cell, int n);

// The side of the square a unit of `type` is moved as: the game's footprint (UnitFootprint),
// but two by two for ships, aircraft and oil patches, which stand on even x and y (odd rows and
// columns for ships and aircraft, even ones for patches) and keep to them so.
int MovedFootprint(uint8_t type);

// The top-left cell of the image of a size by size footprint whose top-left cell is `at`.
TCell MapFootprint(const TSquareMap& g, TCell at, int size, int n);

// Quarters of a tile: upper-left 1, upper-right 2, lower-left 4, lower-right 8. The quarters the
// image of a tile shows where the original showed `quarters`.
unsigned MapQuarters(const TSquareMap& g, unsigned quarters);
// A boundary tile's quarter pattern: 1..14 from the boundary index (0x0..0xD) of its family, the
// quarters of one of the family's two terrains, or 0 for a solid tile and a number that is no
// tile. Moving the pattern of either terrain moves the other's with it, so either reading serves.
unsigned BoundaryPattern(uint16_t tile);
// The image of a tile: solid tiles keep their number; a boundary tile becomes its family's tile
// with the moved pattern and the same variation above the family's first image of that pattern
// (the generator's lower-half water-coast tiles start at 0x221, the others at 0).
uint16_t MapTile(const TSquareMap& g, uint16_t tile);

// Player counts a layout deals evenly: 2, 4, 6 and 8 over two copies; 2 (on opposite copies), 4
// and 8 over four; 2 or 4 (spread evenly) and 8 over eight. Any count for None.
bool DealsEvenly(TSymmetry kind, int players);
// "2, 4, 6 or 8".
std::string DealtCountsText(TSymmetry kind);
// The copies that hold players for a count DealsEvenly takes, in dealing order: player i
// (1-based) goes to PlayerCopies[(i - 1) % size]; the first copy's players are placed, the
// others are their images.
std::span<const TSquareMap> PlayerCopies(TSymmetry kind, int players);

}  // namespace terrivox
