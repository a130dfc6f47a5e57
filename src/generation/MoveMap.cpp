// The movement map gives every cell the code WarCraft II uses to decide who may go there: land
// units, ships or aircraft only. The codes follow from the finished, still undecorated tiles:
// each tile number falls in one group (shore tiles by how much water they show, coast, buildable
// land, forest and mountains with their boundaries) and each group has one code.
//
// Two Land Attributes options change movement without changing the look of the map. Reversed land
// and water swaps the codes of water and buildable land, so ships sail over what looks like grass;
// the half-shore tiles then become walkable and the coast-buildable boundaries a ship's edge. The
// secret passes that the mountain ranges marked in MarkMap are walkable land under a mountain
// tile, whatever the option.
//
// Last come random patches with the blob shape of the terrain brush: shallow water (water that
// land units may walk) and swamp (coast that only ships and aircraft may cross). Swamp comes after
// shallow water, so a swamp patch can take back shallow water made just before.
#include "generation/MoveMap.h"

#include <algorithm>
#include <array>

#include "generation/BlobShape.h"
#include "mapfile/TileKind.h"

namespace terrivox {

namespace {

constexpr uint8_t kBuildable = 0x01;
constexpr uint8_t kOpenShore = 0x02;
constexpr uint8_t kWalkable = 0x11;
constexpr uint8_t kWater = 0x40;
constexpr uint8_t kBlocked = 0x81;
constexpr uint8_t kClosedShore = 0x82;

enum class TMoveGroup {
    OneQuarterShore,
    Coast,
    Buildable,
    ForestOrMountains,
    ForestBoundary,
    Unused6,
    CoastBuildableBoundary,
    MountainBoundary,
    Unused3,
    HalfShore,
    Water
};

// Read from the top; the first rule that matches decides.
constexpr TMoveGroup GroupOf(uint16_t v) {
    switch (v) {
        case 0x200:
        case 0x210:
        case 0x230:
        case 0x250:
        case 0x270:
        case 0x280: return TMoveGroup::OneQuarterShore;
        case kTileCoast: return TMoveGroup::Coast;
        case kTileBuildable: return TMoveGroup::Buildable;
        case kTileForest:
        case kTileMountains: return TMoveGroup::ForestOrMountains;
        default: break;
    }
    if (v >= 0x700) return TMoveGroup::ForestBoundary;
    if (v >= 0x600) return TMoveGroup::Unused6;
    if (v >= 0x500) return TMoveGroup::CoastBuildableBoundary;
    if (v >= 0x400) return TMoveGroup::MountainBoundary;
    if (v >= 0x300) return TMoveGroup::Unused3;
    if (v >= 0x200) return TMoveGroup::HalfShore;
    return TMoveGroup::Water;
}

constexpr uint8_t CodeOf(TMoveGroup group) {
    switch (group) {
        case TMoveGroup::OneQuarterShore: return kOpenShore;
        case TMoveGroup::Coast: return kWalkable;
        case TMoveGroup::Buildable: return kBuildable;
        case TMoveGroup::ForestOrMountains: return kBlocked;
        case TMoveGroup::ForestBoundary: return kBlocked;
        case TMoveGroup::Unused6: return kBuildable;
        case TMoveGroup::CoastBuildableBoundary: return kWalkable;
        case TMoveGroup::MountainBoundary: return kBlocked;
        case TMoveGroup::Unused3: return kWalkable;
        case TMoveGroup::HalfShore: return kClosedShore;
        case TMoveGroup::Water: return kWater;
    }
    return kWater;
}

constexpr uint8_t Reversed(TMoveGroup group, uint8_t code) {
    if (code == kWater) {
        code = kBuildable;
    } else if (code == kBuildable) {
        code = kWater;
    }
    if (group == TMoveGroup::HalfShore) code = kWalkable;
    if (group == TMoveGroup::CoastBuildableBoundary) code = kClosedShore;
    if (group == TMoveGroup::ForestBoundary || group == TMoveGroup::MountainBoundary) code = kWater;
    return code;
}

// The code of every tile number up to 0x7FF, as it stands and with land and water reversed.
// Every number from 0x700 up is a forest boundary, so larger ones take the last entry.
constexpr int kCodedTiles = 0x800;
struct TCodeTables {
    std::array<uint8_t, kCodedTiles> straight{}, reversed{};
};
constexpr TCodeTables kCodes = [] {
    TCodeTables t;
    for (int v = 0; v < kCodedTiles; ++v) {
        const TMoveGroup group = GroupOf(uint16_t(v));
        t.straight[size_t(v)] = CodeOf(group);
        t.reversed[size_t(v)] = Reversed(group, CodeOf(group));
    }
    return t;
}();
static_assert(GroupOf(kCodedTiles - 1) == TMoveGroup::ForestBoundary &&
              GroupOf(0xFFFF) == TMoveGroup::ForestBoundary);

int32_t CountCode(const TGenerationRun& run, uint8_t code) {
    const int32_t cells = run.W() * run.W();
    return int32_t(std::count(run.MoveMap.begin(), run.MoveMap.begin() + cells, code));
}

// Scatters HalfWidth patches of `to` over `from` anywhere within half a map of the edges.
void ScatterPatches(TGenerationRun& run, uint8_t from, uint8_t to) {
    TMapSettings& s = run.Settings;
    const int32_t w = run.W();
    const int patches = s.HalfWidth & 0xFF;
    for (int k = 0; k < patches; ++k) {
        const int32_t col0 = run.Random.RandInt(2 * w) - int32_t(s.HalfWidth);
        const int32_t row0 = run.Random.RandInt(2 * w) - int32_t(s.HalfWidth);
        const int32_t radius = s.LandWater / 2;
        s.BrushRadius = uint16_t(radius < 5 ? 10 : radius);
        s.StageCount = PaintMovePatch(run, from, to, row0, col0, s.BrushRadius);
    }
}

}  // namespace

void BuildMoveMap(TGenerationRun& run) {
    const std::array<uint8_t, kCodedTiles>& codes =
        run.Settings.ReverseLandAndWaterProperties != 0 ? kCodes.reversed : kCodes.straight;
    const int w = run.W();
    for (int r = 1; r <= w; ++r) {
        const uint16_t* tiles = &run.TileMap[size_t(TGenerationRun::Index(r, 1))];
        const uint8_t* marks = &run.MarkMap[size_t(TGenerationRun::Index(r, 1))];
        uint8_t* move = &run.Move(r, 1);
        for (int q = 0; q < w; ++q) {
            const uint16_t v = tiles[q];
            const uint8_t code = codes[v < kCodedTiles ? v : kCodedTiles - 1];
            move[q] = marks[q] != 0 ? kWalkable : code;
        }
    }
    if (run.Settings.EnableShallowWater != 0) ScatterPatches(run, kWater, kWalkable);
    if (run.Settings.EnableImpassibleLand != 0) ScatterPatches(run, kWalkable, kWater);
}

uint16_t PaintMovePatch(TGenerationRun& run, uint8_t from, uint8_t to, int32_t row0, int32_t col0,
                        uint16_t size) {
    const int32_t w = run.W();
    WalkBlob(run.Random, row0, col0, size, [&](int32_t row, int32_t first, int32_t last) {
        if (row < 1 || row > w) return;
        for (int32_t q = std::max(first, 1); q <= std::min(last, w); ++q) {
            if (run.Move(row, q) == from) run.Move(row, q) = to;
        }
    });
    return uint16_t(CountCode(run, to));
}

}  // namespace terrivox
