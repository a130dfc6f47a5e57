#include "pipeline/GenerateMapRoad.h"

#include <memory>

#include "generation/CheckRecord.h"
#include "mapfile/MapReader.h"
#include "pipeline/GenerateMap.h"
#include "pipeline/RunRecord.h"
#include "settings/Resolve.h"

namespace terrivox {

namespace {

// The progress bar goes back to 0 however the road is left.
class TResetProgress {
public:
    explicit TResetProgress(TRunObserver& observer) : observer_(observer) {}
    ~TResetProgress() {
        try {
            observer_.SetProgress(0);
        } catch (...) {}
    }
    TResetProgress(const TResetProgress&) = delete;
    TResetProgress& operator=(const TResetProgress&) = delete;

private:
    TRunObserver& observer_;
};

}  // namespace

int CountStartLocations(const TGenerationRun& run) {
    int starts = 0;
    const std::span<const uint8_t> units = run.UnitsInUse();
    for (std::size_t at = 0; at + 8 <= units.size(); at += 8) {
        const uint8_t type = units[at + 4];
        if (type == 94 || type == 95) ++starts;
    }
    return starts;
}

TRoadResult GenerateMapRoad(const TMapSettings& record, TRandom& random, const TRunOptions& options,
                            TRunObserver& observer, TUnplacedAnswerer& answerer,
                            const TStageObserver& stages) {
    const uint32_t seed = random.Seed();
    TResetProgress reset(observer);
    // The run's own copy: resolution and the working values change it, never the user's record.
    auto work = std::make_unique<TMapSettings>(record);
    auto run = std::make_unique<TGenerationRun>(*work, random, observer, options);
    run->StageObserver = stages;

    // Before anything is drawn.
    CheckSymmetry(*work, options.Symmetry);
    ResolveRandomSettings(*work, random, run->Players);
    CheckGeneratable(*work);
    PrepareRunRecord(*work);

    TMapOutcome outcome = GenerateMap(*run, answerer);

    TRoadResult result;
    result.Seed = seed;
    result.MapSize = work->MapSize;
    result.Climate = work->Climate;
    result.PlayersPresent = work->NumberOfPlayers;
    result.PlayersPlaced = CountStartLocations(*run);
    result.Attempts = outcome.Attempts;
    if (outcome.Made) {
        result.End = TRoadEnd::Written;
        // The same reading `terrivox info` does, so a run's preview and report are its file's.
        result.Map = ParseMapFile(outcome.Bytes);
        result.Bytes = std::move(outcome.Bytes);
    } else {
        result.End =
            options.ShowWarnings ? TRoadEnd::UnplacedAborted : TRoadEnd::UnplacedNoWarnings;
    }
    return result;
}

}  // namespace terrivox
