// One generation run: the resolved settings it works on, the random generator it draws from,
// the observer it reports to and the switches it obeys, and every grid and list the stages
// share. Nothing here is global, so two runs never see each other and a seed always gives the
// same map.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "generation/FillQueue.h"
#include "generation/RunObserver.h"
#include "generation/RunningCount.h"
#include "mapfile/MapGrids.h"
#include "settings/GenPlayerTable.h"
#include "settings/MapSettings.h"
#include "settings/Random.h"

namespace terrivox {

struct TStartLocation {
    uint8_t row = 0;
    uint8_t col = 0;
};

class TGenerationRun;
class TStageLoop;
// Diagnostics only: told the name of each stage as it ends ("start" as an attempt begins). It
// must not draw or change the run.
using TStageObserver = std::function<void(const TGenerationRun&, const char* stage)>;

// The grids the map file is written from are the run's own (TMapGrids); the rest stays here.
class TGenerationRun : public TMapGrids {
public:
    TGenerationRun(TMapSettings& settings, TRandom& random, TRunObserver& observer,
                   const TRunOptions& options = {})
        : Settings(settings), Random(random), Observer(observer), Options(options) {}

    TMapSettings& Settings;
    TRandom& Random;
    TRunObserver& Observer;
    TRunOptions Options;
    TGenPlayerTable Players;

    // Working grids besides TileMap, RegionMap and MoveMap; cell (r, q) with r, q in 1..W. See
    // the accessors below.
    std::array<uint8_t, kGridCells> MarkMap{};
    std::array<uint8_t, kGridCells> MineClaimMap{};

    // Open water with one small island per player (set by the island-mass step).
    uint8_t PlayerIslands = 0;
    OneBased<TStartLocation, kPlayers> StartLocations{};
    // Placed units as map-file unit records; Settings.UnitListLength counts the bytes in use.
    // Room for the nine-byte end marker after a full list.
    std::array<uint8_t, kUnitListBytes + 16> UnitList{};

    // Work list and visited marks of the land search and the region map, kept between calls.
    TSearchBuffers Search;
    // The class a stage loop is painting, counted as SetTile changes cells.
    TRunningCount Painting;
    // The stage loop that is painting, for its painters to read what it knows (see StageLoop.h);
    // null outside one, and always for RecountEveryBlob.
    const TStageLoop* Loop = nullptr;
    // Diagnostics: the painters count the whole map after every blob instead of reading the
    // running count (the straightforward way, which the tests compare with).
    bool RecountEveryBlob = false;

    // Told the name of each stage as it ends; empty for no one.
    TStageObserver StageObserver;

    // Where placement may put units, one byte a cell at Index (1: here); null: anywhere.
    const uint8_t* PlaceWithin = nullptr;

    // The unit records in use: UnitListLength bytes, kept within the list's room, so a count
    // from anywhere but placement cannot reach past the list.
    std::span<const uint8_t> UnitsInUse() const {
        const int32_t n = Settings.UnitListLength;
        return {UnitList.data(), size_t(n < 0 ? 0 : n > kUnitListBytes ? kUnitListBytes : n)};
    }

    int W() const { return Settings.MapSize; }
    bool OnMap(int r, int q) const { return r >= 1 && r <= W() && q >= 1 && q <= W(); }

    uint16_t& Tile(int r, int q) { return TileMap[Index(r, q)]; }
    uint16_t Tile(int r, int q) const { return TileMap[Index(r, q)]; }
    // Writes a tile and keeps the running count; the painters of the stage loops write this way.
    void SetTile(int r, int q, uint16_t v) {
        uint16_t& cell = TileMap[Index(r, q)];
        Painting.Changed(cell, v);
        cell = v;
    }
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
