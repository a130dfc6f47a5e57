// The generation pipeline.
//
// An attempt builds the terrain in a fixed order: island mass, rivers, lakes, coastline,
// mountains, buildable land, forest; then the region map and the movement map, placement of the
// units, the decorations and the map file's bytes. Every stage draws from the run's one
// generator in its turn, so the order below is part of every map. Progress and captions follow
// the stages.
//
// When placement leaves a player without a start location and warnings are on, the answerer is
// asked whether to make the map anyway: Abort ends without a map, Retry runs a new attempt on
// the record as it now stands (random settings are not drawn again, and what placement changed
// stays), Ignore makes the map with the players that were placed. Without warnings no map is
// made and nothing is asked. Saving the map and saying so are the front end's business.
//
// In a symmetric layout (TRunOptions::Symmetry) every stage runs as here, and the layout is
// applied after the painting stages (once before the coastline for the raw classes, which three
// stages paint), in placement and after the decorations (see SymmetricStages.h and
// SymmetricPlacement.h).
//
// Two working values are set in every layout: HalfWidth at the start of every attempt, which
// the shallow-water and swamp patches use, and the count the lake loop starts from (set by the
// lake loop itself). Without that, both would hold whatever an earlier stage or an earlier run
// left behind.
#include "pipeline/GenerateMap.h"

#include <algorithm>

#include "generation/Coastline.h"
#include "generation/Decorate.h"
#include "generation/MoveMap.h"
#include "generation/RegionMap.h"
#include "generation/SymmetricStages.h"
#include "generation/Rivers.h"
#include "generation/TerrainStages.h"
#include "mapfile/MapWriter.h"
#include "mapfile/TileKind.h"
#include "placement/PlaceUnits.h"

namespace terrivox {

namespace {

void Stage(TGenerationRun& run, const char* name) {
    if (run.StageObserver) run.StageObserver(run, name);
}

void Show(TGenerationRun& run, int progress, const char* caption) {
    run.Observer.SetProgress(progress);
    run.Observer.SetCaption(caption);
}

// Every attempt starts from cleared grids, but only the marks are cleared whole: the rivers set a
// few and the movement map reads them all. On the map, the island mass writes every tile, and the
// region map and the movement map every cell of theirs, before anything reads them; the mine
// claims are cleared before placement, the one stage that uses them. Off a map smaller than the
// grids nothing writes those cells again, so they are cleared here.
void ClearGrids(TGenerationRun& run) {
    const int w = std::clamp(run.W(), 0, kGridStride);
    run.MarkMap.fill(0);
    for (int r = 1; r <= w; ++r) {
        const auto off = size_t(TGenerationRun::Index(r, w + 1));
        std::fill_n(run.TileMap.begin() + off, kGridStride - w, uint16_t(0));
        std::fill_n(run.RegionMap.begin() + off, kGridStride - w, uint16_t(0));
    }
    const auto below = size_t(w) * kGridStride;
    std::fill(run.TileMap.begin() + below, run.TileMap.end(), uint16_t(0));
    std::fill(run.RegionMap.begin() + below, run.RegionMap.end(), uint16_t(0));
    std::fill(run.MoveMap.begin() + size_t(w) * size_t(w), run.MoveMap.end(), uint8_t(0));
}

void AskAboutUnplacedPlayers(TGenerationRun& run, TUnplacedAnswerer& answerer) {
    TMapSettings& s = run.Settings;
    if (s.AllPlayersPlaced != 0 || !run.Options.ShowWarnings) return;
    switch (answerer.AskUnplacedPlayers("Unable to Place all Players, make map anyway?")) {
        case TUnplacedAnswer::Abort:
            s.AllPlayersPlaced = 0;
            s.RetryGeneration = 0;
            break;
        case TUnplacedAnswer::Retry:
            s.AllPlayersPlaced = 0;
            s.RetryGeneration = 1;
            break;
        case TUnplacedAnswer::Ignore:
            s.AllPlayersPlaced = 1;
            s.RetryGeneration = 0;
            break;
    }
}

std::vector<uint8_t> FinishMap(TGenerationRun& run) {
    run.Observer.SetCaption("Decorations");
    Decorate(run);
    RepeatTiles(run);
    // A working value the record has always carried: the length of the unit section.
    run.Settings.UnitSectionLength = uint16_t(run.UnitsInUse().size());
    Stage(run, "decorate");
    Show(run, 95, "Save File");
    std::vector<uint8_t> bytes = RunMapFileBytes(run);
    Show(run, 100, " ");
    return bytes;
}

// One attempt; returns whether a map was made.
bool RunAttempt(TGenerationRun& run, TUnplacedAnswerer& answerer, std::vector<uint8_t>& bytes) {
    TMapSettings& s = run.Settings;
    const int w = run.W();

    s.RetryGeneration = 0;
    s.AllPlayersPlaced = 1;
    run.PlayerIslands = 0;
    ClearGrids(run);
    Stage(run, "start");

    Show(run, 5, "Create Island Mass");
    s.UnitListLength = 0;
    s.OnePercent = uint16_t(w * w / 100);
    s.HalfWidth = uint16_t(w / 2);
    LayIslandMass(run);
    Stage(run, "island");

    Show(run, 10, "Rivers");
    if (!run.PlayerIslands) {
        if (s.RiversEnable == 1) s.StageCount = CarveRivers(run);
        Stage(run, "rivers");
        Show(run, 20, "Lakes");
        if (s.LakesEnable == 1) DigLakes(run);
        Stage(run, "lakes");
    }
    // The island mass, rivers and lakes paint the same two classes: one repeat serves them all.
    RepeatPainted(run, kRawWater, kRawLand);

    Show(run, 25, "Coastline");
    s.StageCount = DrawCoastline(run);
    Stage(run, "coastline");

    Show(run, 30, "Mountains");
    if (run.PlayerIslands) {
        for (int k = 1; k <= s.NumberOfPlayers; ++k)
            run.Tile(run.StartLocations[k].row, run.StartLocations[k].col) = kTileBuildable;
        Stage(run, "island-centres");
    } else {
        if (s.MountainsEnable == 1) {
            RaiseMountains(run);
            RepeatPainted(run, kTileCoast, kTileMountains);
            if (s.EnableSecretMountainPasses) RepeatMarks(run);
            Stage(run, "mountains");
            s.StageCount = EdgeMountains(run);
            Stage(run, "edge-mountains");
            run.Observer.SetProgress(40);
        }
        run.Observer.SetCaption("Buildable Land");
        PaintBuildableLand(run);
        RepeatPainted(run, kTileCoast, kTileBuildable);
        Stage(run, "buildable");
    }
    s.StageCount = EdgeBuildable(run);
    Stage(run, "edge-buildable");

    Show(run, 50, "Forest");
    if (!run.PlayerIslands && s.ForestEnable == 1) {
        PaintForest(run);
        RepeatPainted(run, kTileBuildable, kTileForest);
        Stage(run, "forest");
        s.StageCount = EdgeForest(run);
        Stage(run, "edge-forest");
    }

    Show(run, 60, "REGM");
    BuildRegionMap(run);
    Stage(run, "regm");

    Show(run, 70, "Gold / Units");
    BuildMoveMap(run);
    Stage(run, "sqm");
    run.MarkMap.fill(0);
    run.MineClaimMap.fill(0);
    s.StageCount = PlaceUnits(run) ? 1 : 0;
    Stage(run, "placement");

    Show(run, 80, "SQM");
    AskAboutUnplacedPlayers(run, answerer);
    if (s.AllPlayersPlaced != 1) return false;
    bytes = FinishMap(run);
    return true;
}

}  // namespace

std::vector<uint8_t> RunMapFileBytes(const TGenerationRun& run) {
    return MapFileBytes(run.Settings, run, run.UnitsInUse());
}

TMapOutcome GenerateMap(TGenerationRun& run, TUnplacedAnswerer& answerer) {
    TMapOutcome outcome;
    do {
        ++outcome.Attempts;
        outcome.Made = RunAttempt(run, answerer, outcome.Bytes);
    } while (run.Settings.RetryGeneration == 1);
    return outcome;
}

}  // namespace terrivox
