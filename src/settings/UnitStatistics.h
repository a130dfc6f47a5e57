// The eleven unit statistics, listed once: each with its Units page label, its array in the
// record, its Random markers and its first-run value. The first-run defaults, the Mayhem
// preset, resolution and the Units page all go through this list.
#pragma once

#include <array>
#include <cstdint>

#include "settings/MapSettings.h"

namespace terrivox {

struct TUnitStatistic {
    const char* Caption;  // the Units page's label: "Visible Range"
    const char* Field;    // the record's array, as the field table names it: "UnitVisibleRange"
    int Scale;            // shown times this: the costs are stored divided by 10
    OneBased<uint8_t, kUnitTypes> TMapSettings::*Marker;
    int32_t (*Get)(const TMapSettings& settings, int unit);
    // A byte statistic keeps the low 8 bits of the value.
    void (*Set)(TMapSettings& settings, int unit, int32_t value);
    int32_t (*Default)(int unit);  // the first-run value
};

// In the Units page's order, which is also the order resolution draws them in (armor last,
// although the record stores it before the damages).
extern const std::array<TUnitStatistic, 11> kUnitStatistics;

}  // namespace terrivox
