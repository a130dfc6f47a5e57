// The placement driver. Neutral resources go down first, so that start locations can be chosen
// next to gold; then the start locations by one of three methods, and only when every present
// player has one, the startup units. The unit list always ends with its end marker.
#include "placement/PlaceUnits.h"

#include "generation/SymmetricStages.h"

#include "placement/GoldMines.h"
#include "placement/OilPatches.h"
#include "placement/StartLocations.h"
#include "placement/StartupUnits.h"
#include "placement/SymmetricPlacement.h"
#include "placement/UnitList.h"

namespace terrivox {

bool PlaceUnits(TGenerationRun& run) {
    if (Symmetric(run)) return PlaceUnitsSymmetric(run);
    run.Observer.SetCaption("Gold");
    PlaceGoldMines(run);
    run.Observer.SetCaption("Oil");
    PlaceOilPatches(run);
    OverwriteGenController(run);
    if (run.PlayerIslands) {
        PlaceIslandPlayers(run);
    } else {
        run.Observer.SetCaption("Start Locations");
        const bool placed = run.Settings.ResGoldMine < run.Settings.NumberOfPlayers
                                ? PlaceStartsAtRandom(run)
                                : PlaceStartsAtMines(run);
        if (placed) {
            run.Observer.SetCaption("Buildings");
            PlaceStartupUnits(run);
        }
    }
    AddUnit(run, 0, 0, 0, kTypeEndMarker, 1);
    return true;
}

}  // namespace terrivox
