// The generation pipeline: one call turns a resolved, checked record into the bytes of a map
// file.
#pragma once

#include <cstdint>
#include <vector>

#include "generation/GenerationRun.h"
#include "generation/RunObserver.h"

namespace terrivox {

struct TMapOutcome {
    // A map was made (every player placed, or the answerer said Ignore); its file's bytes.
    bool Made = false;
    std::vector<uint8_t> Bytes;
    // Attempts made; more than one only when the answerer said Retry.
    int Attempts = 0;
};

// Runs attempts until one ends without Retry; `answerer` is asked only with warnings on.
// Throws nothing of its own (a map size the writer refuses is refused before, by the record
// check).
TMapOutcome GenerateMap(TGenerationRun& run, TUnplacedAnswerer& answerer);

// The map file of a run as it stands: its record, grids and unit records in use.
std::vector<uint8_t> RunMapFileBytes(const TGenerationRun& run);

}  // namespace terrivox
