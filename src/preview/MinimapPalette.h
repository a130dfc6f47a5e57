// The colours of a preview: one terrain palette per era, the eight player colours and the
// marks for gold mines, oil patches, neutral units and start locations.
#pragma once

#include "mapfile/MapModel.h"
#include "preview/RgbaImage.h"
#include "preview/TileTerrain.h"

namespace terrivox {

TRgb TerrainColour(TEra era, TTerrain terrain);

// Owner 0..7: Red, Blue, Green, Violet, Orange, Black, White, Yellow; any other owner gets the
// neutral colour.
TRgb PlayerColour(int owner);

// The rim of a unit's footprint: its colour at half brightness.
constexpr TRgb UnitRimColour(TRgb fill) {
    return {uint8_t(fill.R / 2), uint8_t(fill.G / 2), uint8_t(fill.B / 2)};
}

inline constexpr TRgb kGoldMineColour{255, 204, 0};
inline constexpr TRgb kGoldMineRimColour{110, 70, 0};
inline constexpr TRgb kOilPatchColour{0, 0, 0};
inline constexpr TRgb kNeutralUnitColour{150, 150, 150};
// The start location frame: a white ring with a black ring inside it, one cell out.
inline constexpr TRgb kStartFrameOuter{255, 255, 255};
inline constexpr TRgb kStartFrameInner{0, 0, 0};

}  // namespace terrivox
