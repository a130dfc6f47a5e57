// The whole Generate Map road, shared by the desktop program and the command line so the two
// cannot drift apart: copy the user's record, resolve the random settings on the copy, refuse a
// record generation cannot work with, prepare the copy for the run and generate. The map comes
// back in memory; saving it is the front end's step (SaveMapFile), as is saying it is done.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "generation/GenerationRun.h"
#include "generation/RunObserver.h"
#include "mapfile/MapModel.h"
#include "settings/MapSettings.h"
#include "settings/Random.h"

namespace terrivox {

enum class TRoadEnd {
    Written,             // the map was made; its bytes are in the result
    UnplacedAborted,     // players left unplaced, and the answer was Abort
    UnplacedNoWarnings,  // players left unplaced, warnings off: no map, nothing asked
};

struct TRoadResult {
    TRoadEnd End = TRoadEnd::UnplacedAborted;
    bool Written() const { return End == TRoadEnd::Written; }
    // The map file's bytes, and the map they hold as `terrivox info` reads it; both empty
    // unless Written.
    std::vector<uint8_t> Bytes;
    TMapModel Map;
    // The random generator's state right before resolution: a road started from this seed with
    // the same record makes the same map.
    uint32_t Seed = 0;
    // The resolved values of the run.
    int MapSize = 0;
    int Climate = 0;
    int PlayersPresent = 0;
    // Start locations (unit types 94 and 95) in the last attempt's unit list.
    int PlayersPlaced = 0;
    int Attempts = 0;
};

// Never changes `record` (the run works on its own copy, so the pages never see resolved
// values). The front end sets the record's MapFileName before the run. `answerer` is asked only
// with warnings on; `stages` is for diagnostics. Throws TRecordError for a refused record (no
// grid built), and otherwise only what the observer or the answerer throw.
TRoadResult GenerateMapRoad(const TMapSettings& record, TRandom& random, const TRunOptions& options,
                            TRunObserver& observer, TUnplacedAnswerer& answerer,
                            const TStageObserver& stages = {});

// Start locations (unit types 94 and 95) in a run's unit list.
int CountStartLocations(const TGenerationRun& run);

}  // namespace terrivox
