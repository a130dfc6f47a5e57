// The grids a map file is written from, in the layout generation builds them in: tiles and
// regions on a 128 by 128 grid with a fixed stride whatever the map size, movement codes W by W
// with stride W (the order the file stores them in). A generation run is one of these.
#pragma once

#include <array>
#include <cstdint>

namespace terrivox {

constexpr int kGridStride = 128;
constexpr int kGridCells = kGridStride * kGridStride;
// Room for 2048 unit records of eight bytes in the map file's unit record form.
constexpr int kUnitListBytes = 16384;

struct TMapGrids {
    std::array<uint16_t, kGridCells> TileMap{};
    std::array<uint16_t, kGridCells> RegionMap{};
    std::array<uint8_t, kGridCells> MoveMap{};

    // Cell (r, q), both 1..W, of the two grids with the fixed stride.
    static int Index(int r, int q) { return (r - 1) * kGridStride + (q - 1); }
};

}  // namespace terrivox
