// A symmetric layout applied to the terrain as it is made. Every stage runs as it always does, over
// the whole map and with its own draws; after each painting stage the domain's classes are written
// onto the other copies, before any boundary pass looks at them (the island mass, rivers and lakes,
// which all paint raw land and water, share one such step before the coastline). The boundary
// passes need no help: a cell's boundary tile follows from its eight neighbours alone (see
// Coastline.cpp), so on a symmetric map of classes the image of a cell gets the moved quarter
// pattern of the cell. Decorations are drawn over the whole map too, and then the domain's tiles
// are moved onto the other copies with their variations.
#pragma once

#include <cstdint>

#include "generation/GenerationRun.h"

namespace terrivox {

// The run is made in a symmetric layout.
inline bool Symmetric(const TGenerationRun& run) { return run.Options.Symmetry != TSymmetry::None; }

// Player k's copy and the first-copy player whose images it holds (k itself for the first
// copy's players), by the dealing of PlayerCopies over the record's NumberOfPlayers.
struct TPlayerCopy {
    TSquareMap map = kIdentity;
    int source = 0;
};
TPlayerCopy PlayerCopyOf(const TGenerationRun& run, int k);

// The centre of player k's island in the player-islands layout, as row and column: a first-copy
// player draws it (two draws, as without a layout) and moves it into the domain, off its axes;
// any other player takes the image of its first-copy player's centre.
void SymmetricIslandStart(TGenerationRun& run, int k, int& r, int& q);

// While placement keeps to the domain (PlaceWithin set, in a symmetric layout): moves a size by
// size footprint with its top-left cell at (r, q) to its image whose top-left cell lies in the
// domain, so that a random spot anywhere on the map stands for a spot of the first copy.
void IntoDomain(const TGenerationRun& run, int& r, int& q, int size);

// Every cell holding `from` or `to` takes the class of its image in the domain. For a painting
// stage that turned `from` into `to` on a map that was symmetric before it: the cells of other
// classes are already their images' own.
void RepeatPainted(TGenerationRun& run, uint16_t from, uint16_t to);
// Every cell takes the mark of its image in the domain (the secret passes of mountain ranges).
void RepeatMarks(TGenerationRun& run);
// Every cell takes the moved tile of its image in the domain (MapTile).
void RepeatTiles(TGenerationRun& run);

}  // namespace terrivox
