// The players' colours in player order, as the pages name their rows and controls.
#pragma once

#include "settings/MapSettings.h"

namespace terrivox::ui {

inline constexpr const char* kPlayerColours[kPlayers] = {"Red",    "Blue",  "Green", "Violet",
                                                         "Orange", "Black", "White", "Yellow"};

}  // namespace terrivox::ui
