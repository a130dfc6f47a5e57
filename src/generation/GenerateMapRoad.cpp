/*
 * Carries one map request from the user's record to a result. The run holds the record by
 * reference, so the values drawn by resolution are the ones the check and the stages then see. The
 * restoring guard is made before the run and so destroyed after it.
 */
#include "generation/GenerateMapRoad.h"

#include <memory>

#include "generation/CheckRecord.h"
#include "generation/GenerateMap.h"
#include "settings/Resolve.h"

namespace terrivox {

namespace {

// Puts the user's record back however the road is left.
class TRestoreRecord {
public:
    TRestoreRecord(TMapSettings& settings, TRunDriver& driver)
        : settings_(settings), driver_(driver), backup_(settings) {}
    ~TRestoreRecord() {
        // An exception leaving a destructor would end the program, so one from the driver is
        // swallowed and the record is still put back.
        try {
            driver_.SetProgress(0);
        } catch (...) {
        }
        settings_ = backup_;
    }
    TRestoreRecord(const TRestoreRecord&) = delete;
    TRestoreRecord& operator=(const TRestoreRecord&) = delete;

private:
    TMapSettings& settings_;
    TRunDriver& driver_;
    TMapSettings backup_;
};

}  // namespace

int CountStartLocations(const TGenerationRun& run) {
    int starts = 0;
    int32_t length = run.Settings.UnitListLength;
    if (length < 0) length = 0;
    if (length > kUnitListBytes) length = kUnitListBytes;
    // A trailing partial record is not counted: a length of 20 reads the records at 0 and 8 and
    // ignores the last four bytes.
    for (int32_t at = 0; at + 8 <= length; at += 8) {
        uint8_t type = run.UnitList[size_t(at) + 4];
        if (type == 94 || type == 95) ++starts;
    }
    return starts;
}

TRoadResult GenerateMapRoad(TMapSettings& settings, TRandom& random, TRunDriver& driver,
                            const std::string& mapPath, const TRoadOptions& options) {
    // The name is written before the backup is taken, so it outlives the run.
    settings.MapFileName.assign(mapPath);
    TRestoreRecord restore(settings, driver);

    // The grids are held by value inside the run, so the heap keeps them off the stack.
    auto run = std::make_unique<TGenerationRun>(settings, random, driver);
    run->MapFilePath = mapPath;
    run->StageObserver = options.StageObserver;

    ResolveRandomSettings(settings, random, run->Players);
    CheckGeneratable(settings);

    TMapOutcome outcome = GenerateMap(*run);

    TRoadResult result;
    result.Path = mapPath.empty() ? std::string("terrivox.pud") : mapPath;
    // Copied before returning, since the guard then overwrites the resolved values.
    result.MapSize = settings.MapSize;
    result.Climate = settings.Climate;
    result.PlayersPresent = settings.NumberOfPlayers;
    result.PlayersPlaced = CountStartLocations(*run);
    result.Attempts = outcome.Attempts;
    if (outcome.Written) result.End = TRoadEnd::Written;
    else if (driver.ShowWarnings()) result.End = TRoadEnd::UnplacedAborted;
    else result.End = TRoadEnd::UnplacedNoWarnings;

    if (outcome.Written && options.Finished) options.Finished(*run);
    return result;
}

}  // namespace terrivox
