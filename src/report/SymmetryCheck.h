// Whether a map is symmetric and how, for any map file: its tiles (terrain digits and boundary
// quarter patterns, variations aside) and its units (type or the other race's counterpart, moved
// footprint, amount, and the owners mapped one to one).
#pragma once

#include <string>

#include "mapfile/MapModel.h"
#include "mapfile/Symmetry.h"

namespace terrivox {

struct TSymmetryFound {
    // The richest layout the tiles follow, and the richest one tiles and units both follow; each
    // None when there is none.
    TSymmetry Tiles = TSymmetry::None;
    TSymmetry TilesAndUnits = TSymmetry::None;
};

TSymmetryFound FindSymmetry(const TMapModel& map);

// Whether the map's tiles, and also its units, follow every symmetry of `kind`.
bool TilesFollow(const TMapModel& map, TSymmetry kind);
bool UnitsFollow(const TMapModel& map, TSymmetry kind);

// "mirror (tiles and units)", "mirror (tiles only)", "eightfold (tiles); quarter-turn (tiles and
// units)", "none".
std::string SymmetryText(const TSymmetryFound& found);

}  // namespace terrivox
