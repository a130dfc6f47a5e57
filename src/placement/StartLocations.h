// The players' start locations: at random spots of buildable land, next to gold mines, or on
// the centres of the player islands.
#pragma once

#include "generation/GenerationRun.h"

namespace terrivox {

class TUnitImages;

// Overwrites GenController from the player counts: players 1..HumanControlled are human (5),
// the rest up to NumberOfPlayers computer (4), the others none (3).
void OverwriteGenController(TGenerationRun& run);

// Player k (1..8) takes part: its GenController is not 3.
bool IsPresent(const TGenerationRun& run, int k);

// The start location type of player k (94 human, 95 orc) and its first worker (2, 3).
int StartType(const TGenerationRun& run, int k);
int WorkerType(const TGenerationRun& run, int k);

// One start location per present player; each returns whether AllPlayersPlaced is still 1.
bool PlaceStartsAtRandom(TGenerationRun& run);
bool PlaceStartsAtMines(TGenerationRun& run);

// The player-islands layout: start locations on the island centres, then the naval startup units.
// With `images`, as PlaceIslandStartupUnits.
void PlaceIslandPlayers(TGenerationRun& run, TUnitImages* images = nullptr);

}  // namespace terrivox
