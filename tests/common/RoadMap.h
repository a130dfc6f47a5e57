// The map the Generate Map road makes of a record, for the tests that judge many generated maps:
// warnings on, every unplaced-players question answered Ignore.
#pragma once

#include <cstdint>
#include <optional>

#include "generation/CheckRecord.h"
#include "generation/RunObserver.h"
#include "pipeline/GenerateMapRoad.h"
#include "settings/Random.h"

namespace terrivox::testkit {

// Nothing when generation refuses the record or writes no map.
inline std::optional<TRoadResult> RoadMapOf(const TMapSettings& record, uint32_t seed) {
    TRandom random(seed);
    TSilentObserver observer;
    TFixedAnswer ignore(TUnplacedAnswer::Ignore);
    TRunOptions options;
    options.ShowWarnings = true;
    try {
        TRoadResult road = GenerateMapRoad(record, random, options, observer, ignore);
        if (road.Written()) return road;
    } catch (const TRecordError&) {
    }
    return std::nullopt;
}

}  // namespace terrivox::testkit
