// Renders a map to an RGBA preview: every cell as scale by scale pixels, so a boundary tile
// shows each quarter in its own terrain's colour; units over the terrain with their footprints;
// start locations framed so they stand out.
#pragma once

#include "mapfile/MapModel.h"
#include "preview/RgbaImage.h"

namespace terrivox {

constexpr int kDefaultMinimapScale = 4;
constexpr int kMaxMinimapScale = 32;

// Throws std::invalid_argument for a scale outside 1..kMaxMinimapScale.
TRgbaImage RenderMinimap(const TMapModel& map, int scale = kDefaultMinimapScale);

}  // namespace terrivox
