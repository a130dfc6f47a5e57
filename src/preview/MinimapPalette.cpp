#include "preview/MinimapPalette.h"

#include <array>

namespace terrivox {

namespace {

using TPalette = std::array<TRgb, kTerrainCount>;

// In TTerrain order: blank, light and dark water, light and dark coast, light and dark ground,
// forest, mountains, human wall, orc wall.
constexpr std::array<TPalette, 4> kPalettes = {{
    // Forest
    {{{0, 0, 0},
      {40, 84, 180},
      {24, 56, 140},
      {184, 156, 100},
      {150, 122, 76},
      {76, 140, 44},
      {56, 112, 32},
      {16, 68, 16},
      {112, 100, 88},
      {176, 176, 176},
      {128, 108, 96}}},
    // Winter
    {{{0, 0, 0},
      {56, 96, 176},
      {34, 64, 136},
      {164, 172, 194},
      {136, 144, 170},
      {234, 238, 246},
      {204, 212, 228},
      {28, 76, 60},
      {116, 120, 138},
      {176, 176, 176},
      {128, 108, 96}}},
    // Wasteland
    {{{0, 0, 0},
      {60, 84, 132},
      {40, 60, 104},
      {134, 94, 62},
      {110, 78, 50},
      {180, 124, 66},
      {154, 102, 54},
      {92, 78, 30},
      {92, 70, 58},
      {176, 176, 176},
      {128, 108, 96}}},
    // Swamp
    {{{0, 0, 0},
      {48, 96, 100},
      {30, 70, 74},
      {124, 110, 74},
      {98, 90, 58},
      {98, 124, 58},
      {78, 102, 44},
      {38, 62, 26},
      {96, 92, 80},
      {176, 176, 176},
      {128, 108, 96}}},
}};

constexpr std::array<TRgb, 8> kPlayerColours = {{
    {200, 0, 0},      // Red
    {0, 64, 220},     // Blue
    {40, 184, 150},   // Green
    {156, 72, 184},   // Violet
    {248, 136, 16},   // Orange
    {48, 48, 64},     // Black
    {228, 228, 228},  // White
    {252, 248, 60},   // Yellow
}};

}  // namespace

TRgb TerrainColour(TEra era, TTerrain terrain) {
    return kPalettes[static_cast<std::size_t>(era) & 3][static_cast<std::size_t>(terrain)];
}

TRgb PlayerColour(int owner) {
    if (owner >= 0 && owner < 8) return kPlayerColours[static_cast<std::size_t>(owner)];
    return kNeutralUnitColour;
}

}  // namespace terrivox
