// Small hand-made maps for the preview tests: one tile everywhere, changed cell by cell.
#pragma once

#include <cstdint>

#include "mapfile/MapModel.h"
#include "preview/MinimapPalette.h"

namespace terrivox::testkit {

inline TMapModel Filled(int w, int h, uint16_t tile, TEra era = TEra::Forest) {
    TMapModel m;
    m.Width = w;
    m.Height = h;
    m.Era = era;
    m.Tiles.assign(std::size_t(w) * h, tile);
    return m;
}

inline void SetTile(TMapModel& m, int x, int y, uint16_t tile) {
    m.Tiles[std::size_t(y) * m.Width + x] = tile;
}

inline TRgb Colour(TTerrain t, TEra era = TEra::Forest) { return TerrainColour(era, t); }

}  // namespace terrivox::testkit
