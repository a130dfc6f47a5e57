// The whole Generate Map road, shared by the desktop application and the command line so the
// two cannot drift apart: keep the user's record aside, resolve the random settings, refuse a
// record generation cannot work with, generate, and put the user's record back.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "generation/GenerationRun.h"
#include "generation/RunDriver.h"
#include "settings/MapSettings.h"
#include "settings/Random.h"

namespace terrivox {

enum class TRoadEnd {
    Written,             // the map file was written
    UnplacedAborted,     // players left unplaced, and the driver answered Abort
    UnplacedNoWarnings,  // players left unplaced, warnings off: no file, nothing asked
};

struct TRoadResult {
    TRoadEnd End = TRoadEnd::UnplacedAborted;
    bool Written() const { return End == TRoadEnd::Written; }
    // The path the map went to (or would have gone to).
    std::string Path;
    // The resolved values of the run.
    int MapSize = 0;
    int Climate = 0;
    int PlayersPresent = 0;
    // Start locations (unit types 94 and 95) in the last attempt's unit list.
    int PlayersPlaced = 0;
    int Attempts = 0;
};

struct TRoadOptions {
    // Told the name of each stage as it ends (diagnostics; see TGenerationRun::StageObserver).
    std::function<void(const TGenerationRun&, const char* stage)> StageObserver;
    // Called with the finished run after its map file is written, before the run is destroyed
    // and before the user's record is put back (previews, reports).
    std::function<void(const TGenerationRun&)> Finished;
};

// `mapPath` is the file to write; the record's MapFileName keeps its first 50 characters (an
// empty path means "terrivox.pud"). Every other field of `settings` is as it was before the call,
// also when it throws. Throws TRecordError for a refused record (no grid built, no file written),
// FileError when the map file cannot be written, and whatever resolution throws.
TRoadResult GenerateMapRoad(TMapSettings& settings, TRandom& random, TRunDriver& driver,
                            const std::string& mapPath, const TRoadOptions& options = {});

// Start locations (unit types 94 and 95) in a run's unit list.
int CountStartLocations(const TGenerationRun& run);

}  // namespace terrivox
