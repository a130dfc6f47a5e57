// One generation run: the resolved settings it works on, the random generator it draws from,
// the driver it reports to, and every grid and list the stages share. Nothing here is global, so
// two runs never see each other and a seed always gives the same map.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "generation/FillQueue.h"
#include "generation/RunDriver.h"
#include "settings/GenPlayerTable.h"
#include "settings/MapSettings.h"
#include "settings/Random.h"

namespace terrivox {

// All grids but MoveMap are 128 by 128 with a fixed stride, whatever the map size.
constexpr int kGridStride = 128;
constexpr int kGridCells = kGridStride * kGridStride;
constexpr int kUnitListBytes = 16384;

struct TStartLocation {
    uint8_t row = 0;
    uint8_t col = 0;
};

class TGenerationRun {
public:
    TGenerationRun(TMapSettings& settings, TRandom& random, TRunDriver& driver)
        : Settings(settings), Random(random), Driver(driver) {}

    TMapSettings& Settings;
    TRandom& Random;
    TRunDriver& Driver;
    TGenPlayerTable Players;

    // Working grids; cell (r, q) with r, q in 1..W. See the accessors below.
    std::array<uint16_t, kGridCells> TileMap{};
    std::array<uint8_t, kGridCells> MarkMap{};
    std::array<uint16_t, kGridCells> RegionMap{};
    std::array<uint8_t, kGridCells> MineClaimMap{};
    // W by W bytes, stride W: the order the map file stores movement data in.
    std::array<uint8_t, kGridCells> MoveMap{};

    // Open water with one small island per player (set by the island-mass step).
    uint8_t PlayerIslands = 0;
    OneBased<TStartLocation, kPlayers> StartLocations{};
    // Placed units as map-file unit records; Settings.UnitListLength counts the bytes in use.
    // Room for the nine-byte end marker after a full list.
    std::array<uint8_t, kUnitListBytes + 16> UnitList{};

    // Work list and visited marks of the land search and the region map, kept between calls.
    TSearchBuffers Search;

    // Where the map file goes: the whole path, which may be longer than the 50 characters the
    // record's MapFileName keeps. Empty means MapFileName itself.
    std::string MapFilePath;
    // Diagnostics only: told the name of each stage as it ends ("start" as an attempt begins).
    // It must not draw or change the run.
    std::function<void(const TGenerationRun&, const char* stage)> StageObserver;

    int W() const { return Settings.MapSize; }
    bool OnMap(int r, int q) const { return r >= 1 && r <= W() && q >= 1 && q <= W(); }
    static int Index(int r, int q) { return (r - 1) * kGridStride + (q - 1); }

    uint16_t& Tile(int r, int q) { return TileMap[Index(r, q)]; }
    uint16_t Tile(int r, int q) const { return TileMap[Index(r, q)]; }
    uint8_t& Mark(int r, int q) { return MarkMap[Index(r, q)]; }
    uint8_t Mark(int r, int q) const { return MarkMap[Index(r, q)]; }
    uint16_t& Region(int r, int q) { return RegionMap[Index(r, q)]; }
    uint16_t Region(int r, int q) const { return RegionMap[Index(r, q)]; }
    uint8_t& MineClaim(int r, int q) { return MineClaimMap[Index(r, q)]; }
    uint8_t MineClaim(int r, int q) const { return MineClaimMap[Index(r, q)]; }
    uint8_t& Move(int r, int q) { return MoveMap[(r - 1) * W() + (q - 1)]; }
    uint8_t Move(int r, int q) const { return MoveMap[(r - 1) * W() + (q - 1)]; }
};

}  // namespace terrivox
