// A loaded record against the field table: the number fields whose values lie outside what the
// field may hold, so a front end can say so before the user works on such settings.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "settings/FieldTable.h"
#include "settings/MapSettings.h"

namespace terrivox {

// Every element of a number field whose value the field does not allow, in offset order. A flag
// is never out of range: any nonzero byte reads as on.
std::vector<TFieldRef> FieldsOutOfRange(const TMapSettings& settings);

// The first `shown` of them one a line, "ResGoldMine is 300 (0 to 127)", then "and 4 more"
// when there are more.
std::string OutOfRangeLines(const TMapSettings& settings, const std::vector<TFieldRef>& refs,
                            std::size_t shown);

}  // namespace terrivox
