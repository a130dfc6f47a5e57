// Where the game lets a player put a town hall: a 4 by 4 block of buildable land (light or dark
// ground) that no building stands on, far enough from every gold mine. The game measures the
// distance between the hall's footprint and a mine's as the integer square root of
// dx * dx + dy * dy, dx and dy being the gaps between the two footprints plus one (1 when they
// touch, 0 when they overlap on that axis), and refuses 3 or less: three clear cells straight
// are enough, and so are two each way diagonally.
#pragma once

#include <cstdint>

#include "mapfile/MapModel.h"
#include "report/CellRows.h"

namespace terrivox {

constexpr int kTownHallSize = 4;
// The game refuses a town hall at this distance from a gold mine, or nearer.
constexpr int kTownHallMineDistance = 3;

// The distance the game measures between a town hall with its upper-left corner at (tx, ty)
// and a gold mine with its upper-left corner at (mx, my).
int TownHallMineDistance(int tx, int ty, int mx, int my);

// Clears the footprint of every building (IsBuilding) from `cells`, rows of the map's width
// and height.
void ClearBuildings(const TMapModel& map, TCellRows& cells);

// Set where a town hall could stand with its upper-left corner.
TCellRows TownHallSites(const TMapModel& map);
// The same, given the buildable cells that no building covers (ClearBuildings done) by a
// caller that has them already.
TCellRows TownHallSites(const TMapModel& map, const TCellRows& open);

// Town Hall, Great Hall, Keep, Stronghold, Castle, Fortress.
bool IsTownHall(uint8_t type);

}  // namespace terrivox
