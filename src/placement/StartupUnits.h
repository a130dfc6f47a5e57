// Each player's startup units and buildings around its start location, by startup units level,
// with the cost of the units that found no room optionally paid back as starting resources.
#pragma once

#include <cstdint>
#include <span>

#include "generation/GenerationRun.h"

namespace terrivox {

// One line of a startup units table: a player whose level is at least `level` receives `count`
// units of the type for its race, searched for with PlaceNear(size, radius) around its start.
struct TStartupUnit {
    uint8_t level;
    uint8_t count;
    uint8_t humanType;
    uint8_t orcType;
    uint8_t size;
    uint8_t radius;
};

// The tables in placing order: the land layout and the player-islands layout.
std::span<const TStartupUnit> LandStartupUnits();
std::span<const TStartupUnit> IslandStartupUnits();

class TUnitImages;

// Land layout. Returns true. With `images` (a symmetric layout), the first copy's players place
// their units and the others take the images of them (see SymmetricPlacement.h).
bool PlaceStartupUnits(TGenerationRun& run, TUnitImages* images = nullptr);
// Player-islands layout: the naval set, the second phase of PlaceIslandPlayers.
void PlaceIslandStartupUnits(TGenerationRun& run, TUnitImages* images = nullptr);

}  // namespace terrivox
