// The map model of a finished generation run, holding what its map file holds (or will hold):
// the same tiles, slots and units, so a preview of the run and of its file look the same.
#pragma once

#include "generation/GenerationRun.h"
#include "mapfile/MapModel.h"

namespace terrivox {

TMapModel MapModelFromRun(const TGenerationRun& run);

}  // namespace terrivox
