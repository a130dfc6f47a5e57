// Finding room for a unit near a cell: a spiral walk around it with a terrain test that suits
// the unit (ships on water, everything else on land; swapped under "Reverse Physics").
#pragma once

#include <cstdint>
#include <vector>

#include "generation/GenerationRun.h"

namespace terrivox {

constexpr uint16_t kBuildableLand = 0x50;
constexpr uint16_t kOpenWater = 0x10;

// The terrain the land and water units are placed on: buildable land and open water, the other
// way round when ReverseLandAndWaterProperties is set.
inline uint16_t LandClass(const TGenerationRun& run) {
    return run.Settings.ReverseLandAndWaterProperties ? kOpenWater : kBuildableLand;
}
inline uint16_t WaterClass(const TGenerationRun& run) {
    return run.Settings.ReverseLandAndWaterProperties ? kBuildableLand : kOpenWater;
}

// Ships (types 26..33, 38, 39) and aircraft (40..43) stand on odd rows and columns.
bool IsShip(int type);
bool IsAircraft(int type);

// Number of candidates the walk tries for a radius: 4r² + 14r + 8.
constexpr int SpiralLength(int radius) { return 4 * radius * radius + 14 * radius + 8; }

// The spiral walk around (row, column): from the top-left corner of the square of side
// 2 × radius + 1, down, right, up and left, each leg one cell past the shrinking square, until
// the centre, which is never visited. Calls visit(r, q) for each candidate and stops at the first
// one that returns true; returns whether one did. A radius below 1 visits nothing.
template <typename Visit>
constexpr bool WalkSpiral(int32_t row, int32_t column, int32_t radius, Visit&& visit) {
    if (radius < 1) return false;
    int32_t top = row - radius, bottom = row + radius, left = column - radius,
            right = column + radius;
    int32_t cr = top, cc = left;
    int d = 1;
    while (cr != row || cc != column) {
        if (visit(cr, cc)) return true;
        switch (d) {
            case 1:
                if (cr > bottom) {
                    --bottom;
                    d = 2;
                }
                break;
            case 2:
                if (cc > right) {
                    --right;
                    d = 3;
                }
                break;
            case 3:
                if (cr < top) {
                    ++top;
                    d = 4;
                }
                break;
            default:
                if (cc < left) {
                    ++left;
                    d = 1;
                }
                break;
        }
        switch (d) {
            case 1: ++cr; break;
            case 2: ++cc; break;
            case 3: --cr; break;
            default: --cc; break;
        }
    }
    return false;
}

// Whether a unit of `type` and footprint `size` may stand at (r, q) by the terrain alone.
bool TerrainSuits(const TGenerationRun& run, int32_t r, int32_t q, int type, int size);

// Where a series of PlaceNear calls resumes its spirals. While units go down no tile changes
// and no taken cell is freed, so every candidate that failed for one search fails again for a
// later search of the same spiral (centre and radius) with the same terrain test, footprint and
// alignment. The later one may start at the candidate the earlier one took: that is refused as
// taken, leaving StageCount as the skipped ones would have, and the same unit goes to the same
// cell. Once a search has found nothing, every later one finds nothing, with the StageCount it
// left. Valid only while nothing but PlaceNear changes the run.
class TNearResume {
public:
    struct TState {
        int next = 0;            // the candidate to start at
        bool exhausted = false;  // a search from `next` found nothing
        bool refused = false;    // ...though a candidate suited the terrain (StageCount 0)
    };
    // What the series knows of this spiral and kind of search.
    TState& Of(int32_t row, int32_t column, int32_t radius, int kind);

private:
    struct TEntry {
        int32_t row, column, radius;
        int kind;
        TState state;
    };
    std::vector<TEntry> entries_;
};

// Records a unit of `type` for `player` (1..8) at the first candidate of the spiral around
// (row, column) whose terrain suits it and whose footprint is free. A start location brings its
// worker along on the same cell. Returns whether the unit (or the worker) was recorded. With
// `resume`, the search may skip the candidates an earlier one of the series found failing.
bool PlaceNear(TGenerationRun& run, int32_t row, int32_t column, int32_t radius, int player,
               int type, int size, TNearResume* resume = nullptr);

}  // namespace terrivox
