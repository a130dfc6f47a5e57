// Where the game lets a player put a town hall: a 4 by 4 block of buildable land (light or dark
// ground) that no building stands on, more than 3 cells from every gold mine.
#pragma once

#include <cstdint>

#include "mapfile/MapModel.h"
#include "report/CellRows.h"

namespace terrivox {

constexpr int kTownHallSize = 4;
// A town hall's cells keep at least this many cells between them and a gold mine's.
constexpr int kTownHallMineGap = 3;

// Set where a town hall could stand with its upper-left corner.
TCellRows TownHallSites(const TMapModel& map);
// The same, given each cell's buildable flag by a caller that has them already (the map's
// width and height).
TCellRows TownHallSites(const TMapModel& map, const TCellRows& buildable);

// Town Hall, Great Hall, Keep, Stronghold, Castle, Fortress.
bool IsTownHall(uint8_t type);

}  // namespace terrivox
