// Rivers and mountain ranges.
//
// Both are strips that cross the map from one edge to the opposite one. A strip walks W steps;
// at each step it covers a run of cells from pos to pos + width across its direction, and both
// pos and width wander a little at random. A north-to-south strip covers row t at step t, a
// west-to-east strip column t.
//
// Rivers cut water (0) into the raw land and water, whatever lies there, so they can split
// islands and join seas. With "Enable Multiple Rivers" every river starts three percent wide and
// there are Rivers div 5 of them; otherwise one river is Rivers div 2 percent wide. A later river
// starts from the width the previous one ended with and turns it into cells once more (kept so
// that every seed gives the same rivers): the percent-to-cells step is applied to a width already
// in cells, so later rivers start thin (never below 3).
//
// Ranges raise mountains (0x80) on coast (0x30) after the coastline pass, and only on coast cells
// whose neighbours are all coast or mountains, so boundary tiles fit in later. Their width drifts
// down more often than up, so ranges thin out and break off. A range crossing a band of three map
// rows leaves a secret pass there when the switch is on: the cells are marked in MarkMap, with one
// more cell on each side in the row, and the movement map makes them walkable.
#include "generation/Rivers.h"

#include <algorithm>

#include "generation/StageLoop.h"
#include "mapfile/TileKind.h"

namespace terrivox {

namespace {

struct TStrip {
    bool westToEast = false;
    // The cell at step t, index j.
    int Row(int t, int j) const { return westToEast ? j : t; }
    int Col(int t, int j) const { return westToEast ? t : j; }
};

TStrip DrawOrientation(TGenerationRun& run) {
    TStrip strip;
    strip.westToEast = run.Random.RandInt(100) > 50;
    return strip;
}

void DriftPosition(TGenerationRun& run, int& pos, int width) {
    int w = run.W();
    int d = run.Random.RandInt(4);
    if (d == 1)
        ++pos;
    else if (d == 2)
        --pos;
    if (pos < 0) pos = 1;
    if (pos > w - width - 4) pos = w - width - 4;
}

void ClampWidth(const TGenerationRun& run, int& width) {
    if (width < 1) width = 0;
    if (width > run.W() - 10) width = run.W() - 10;
}

}  // namespace

int32_t CarveRivers(TGenerationRun& run) {
    TMapSettings& s = run.Settings;
    const int w = run.W();
    int width = 0;
    int rivers = 0;
    if (s.MultipleRivers != 0) {
        width = 3;
        rivers = s.Rivers / 5;
    } else {
        width = s.Rivers / 2;
        rivers = 1;
    }
    for (int river = 1; river <= rivers; ++river) {
        width = width * w / 100;
        if (width < 3) width = 3;
        int pos = run.Random.RandInt(w - 10) + 5;
        TStrip strip = DrawOrientation(run);
        for (int t = 1; t <= w; ++t) {
            DriftPosition(run, pos, width);
            int d = run.Random.RandInt(8);
            if (d == 1)
                ++width;
            else if (d == 5)
                --width;
            ClampWidth(run, width);
            if (width <= 0) continue;
            for (int j = pos; j <= pos + width; ++j) {
                int r = strip.Row(t, j), q = strip.Col(t, j);
                if (run.OnMap(r, q)) run.Tile(r, q) = kRawWater;
            }
        }
    }
    return 1;
}

int32_t RaiseRange(TGenerationRun& run) {
    TMapSettings& s = run.Settings;
    const int w = run.W();
    const uint8_t passRow = uint8_t(run.Random.RandInt(w - 5) + 1);
    int width = run.Random.RandInt(3);
    if (width < 1) width = 1;
    int pos = run.Random.RandInt(w - 10) + 5;
    TStrip strip = DrawOrientation(run);
    // Inside the mountain loop the neighbour rule's answers are the loop's (see StageLoop.h).
    const uint8_t* allowed =
        run.Loop != nullptr ? run.Loop->AllowedCells(kTileCoast, kTileMountains) : nullptr;
    for (int t = 1; t <= w; ++t) {
        DriftPosition(run, pos, width);
        int d = run.Random.RandInt(8);
        if (d == 1)
            ++width;
        else if (d == 4 || d == 5)
            --width;
        ClampWidth(run, width);
        if (width <= 0) continue;
        // Step t always lies on the map; of the run across it only j in 1..W does. Its cells lie
        // a row or a column apart in the tile map.
        const int first = std::max(pos, 1), last = std::min(pos + width, w);
        const int apart = strip.westToEast ? kGridStride : 1;
        int at = TGenerationRun::Index(strip.Row(t, first), strip.Col(t, first));
        for (int j = first; j <= last; ++j, at += apart) {
            if (run.TileMap[size_t(at)] != kTileCoast) continue;
            const int r = strip.Row(t, j), q = strip.Col(t, j);
            if (!(allowed != nullptr ? allowed[at] != 0
                                     : NeighboursAllow(run, r, q, kTileCoast, kTileMountains)))
                continue;
            run.SetTile(r, q, kTileMountains);
            if (s.EnableSecretMountainPasses && r >= passRow && r <= passRow + 2) {
                run.Mark(r, q) = 1;
                if (q < w) run.Mark(r, q + 1) = 1;
                if (q > 1) run.Mark(r, q - 1) = 1;
            }
        }
    }
    return CountTiles(run, kTileMountains);
}

}  // namespace terrivox
