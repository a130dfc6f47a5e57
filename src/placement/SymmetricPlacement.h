// Placement in a symmetric layout. The first copy is placed as a map is always placed, but only in
// its own part of the map (the layout's domain, off its axes, so no unit meets its own images) and
// with its share: the gold mines and oil patches asked for divided by the copies, rounded up, and
// the players the layout deals to it. Its starts are looked for an eighth of the map away from
// their own images first, and anywhere in the domain when that leaves a player without one. Then
// every mine, patch and start location is repeated in the other copies (a start in the copies that
// hold players), each copy's units owned by the player of that copy and of that player's race.
// Startup units go down level by level as always: a first-copy player's are searched for in the
// domain, every other player takes the images of its first-copy player's, and places any beyond
// those around its own start as always (a higher startup-units level), so equal settings give equal
// starts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "generation/GenerationRun.h"
#include "mapfile/Symmetry.h"
#include "placement/PlaceNear.h"
#include "placement/StartupUnits.h"

namespace terrivox {

// What the first copy's players placed of their startup units, and the images of it.
class TUnitImages {
public:
    explicit TUnitImages(const TGenerationRun& run);
    // Where the first copy may place its units: one byte a cell at TGenerationRun::Index.
    const uint8_t* Domain() const { return domain_.data(); }

    // A startup unit's table line and its number within the line.
    using TUnitKey = std::pair<size_t, int>;
    // Places startup unit `key` of player k with the unit's type for k's race; returns whether
    // it was placed (PlaceNear's answer, or the image's).
    bool PlaceStartupUnit(TGenerationRun& run, int k, TUnitKey key, const TStartupUnit& entry,
                          int type, TNearResume& resume);

private:
    std::vector<uint8_t> domain_;
    // Per first-copy player and unit: its top-left cell (0-based), or x = -1 when it found no
    // room.
    std::map<std::pair<int, TUnitKey>, TCell> placed_;
};

// The image by `map` of a unit of the first copy at 0-based `at` placed with a size by size
// footprint, for `owner` with `type`; false where it does not fit (AddUnit's refusals).
bool AddImageUnit(TGenerationRun& run, const TSquareMap& map, TCell at, int size, int owner,
                  int type);

// PlaceUnits in the run's symmetric layout. Returns true.
bool PlaceUnitsSymmetric(TGenerationRun& run);

}  // namespace terrivox
