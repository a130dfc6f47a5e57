/*
 * Performs one map-making press and flattens its outcome into a result the binding can read field
 * by field. The request is copied into the core's own request, MakeMap works with a private record
 * and one generator, and the figures, bytes, map and report are then taken from what it made.
 * Failures thrown on the way become the Error text.
 */
#include "web/WebRun.h"

#include <exception>

#include "settings/Random.h"

namespace terrivox::web {

TWebRunResult RunWebGenerate(const TWebRunRequest& request) {
    TWebRunResult out;
    TRandom random(request.Seed);
    TMapSettings record = request.Record;
    // The command line names the record's map after its file; the page's file is this one.
    record.MapFileName.assign("terrivox.pud");
    TMakeRequest make;
    make.Options = request.Options;
    // Zero or a negative number counts as one.
    make.Candidates = std::max(1, request.FairestOf);
    make.OnUnplaced = request.Answer;
    make.MaxAttempts = request.MaxAttempts;
    make.Progress = request.Progress;
    try {
        // Nothing here cancels (the page ends the worker instead), so a map always comes back.
        TMadeMap made = *MakeMap(record, random, make);
        const TRoadResult& road = made.Road;
        out.Written = made.Written();
        out.Seed = road.Seed;
        out.PlayersPresent = road.PlayersPresent;
        out.PlayersPlaced = road.PlayersPlaced;
        out.Attempts = road.Attempts;
        out.Candidates = made.Candidates;
        if (!out.Written) {
            // Reads like "3 of 4 players placed (aborted)"; with candidates, that becomes the end
            // of a longer sentence about the last one.
            out.Unplaced =
                std::to_string(road.PlayersPlaced) + " of " + std::to_string(road.PlayersPresent) +
                " players placed" +
                (road.End == TRoadEnd::UnplacedNoWarnings ? " (warnings are off)" : " (aborted)");
            if (made.Candidates > 0)
                out.Unplaced = "no candidate of " + std::to_string(made.Candidates) +
                               " placed every player; the last had " + out.Unplaced;
        }
        if (const TCandidate* chosen = made.ChosenCandidate()) {
            out.Chosen = chosen->Number;
            out.ChosenScore = CandidateFigures(*chosen);
        }
        if (const TCandidate* next = made.RunnerUpCandidate()) {
            out.RunnerUp = next->Number;
            out.RunnerUpScore = CandidateFigures(*next);
        }
        // The moves come last because road refers into made.
        out.Bytes = std::move(made.Road.Bytes);
        out.Map = std::move(made.Road.Map);
        out.Report = std::move(made.Report);
    } catch (const std::exception& e) {
        // Drops whatever was filled in before the throw, so an error does not come with half a
        // map.
        out = TWebRunResult();
        out.Error = e.what();
    }
    // Outside the try, so a failed run also reports how far the generator got.
    out.NextSeed = random.Seed();
    return out;
}

}  // namespace terrivox::web
