// The painted stages of an attempt, in the order the pipeline runs them. Each reads the run's
// record, draws from its generator and leaves its result in Settings.StageCount.
#pragma once

#include "generation/GenerationRun.h"

namespace terrivox {

// Raw land over raw water up to the LandWater share, all land from 99 percent on, or the
// player-islands layout below 5 percent (without "Reverse Physics").
void LayIslandMass(TGenerationRun& run);
// Lake blobs until all water covers the Lakes share.
void DigLakes(TGenerationRun& run);
// Mountain blobs and ranges on coast up to the Mountains share of the free room.
void RaiseMountains(TGenerationRun& run);
// Buildable land on coast up to the BuildableLand share of the room.
void PaintBuildableLand(TGenerationRun& run);
// Forest on buildable land up to the Forest share of the room.
void PaintForest(TGenerationRun& run);

}  // namespace terrivox
