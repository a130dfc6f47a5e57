// The land masses of a map model, worked out once for all the players' measures: each cell's
// ground as rows of bits (land is what a land unit can stand on: walkable ground that no
// building covers), the land cut into runs (the land cells of a row between two others), runs
// that touch across rows joined into eight-connected masses, and per mass its buildable cells,
// whether forest touches it and whether it holds a town-hall site. Eight-connected because the
// game lets a unit step diagonally between two blocked cells: it checks only the destination.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "mapfile/MapModel.h"
#include "report/CellRows.h"

namespace terrivox {

// The land cells X0..X1 of a row, with land on neither side: a piece of a land mass.
struct TLandRun {
    int X0, X1;
    int Parent;         // a run of the same mass, earlier or itself; the first run has itself
    int Buildable;      // cells
    bool Lumber, Site;  // forest beside it, a town-hall site's corner on it
};

// The cells a building covers, corners included.
struct TFootprint {
    int X0, Y0, X1, Y1;
};

// The index the file's opening describes, made once per map for every player's measures.
struct TLandIndex {
    explicit TLandIndex(const TMapModel& map);

    // The mass cell (x, y) belongs to; -1 off land or off the map.
    int MassAt(int x, int y) const {
        if (x < 0 || y < 0 || x >= w || y >= h || !land.Test(x, y)) return -1;
        for (int r = rowFirst[std::size_t(y)]; r < rowFirst[std::size_t(y) + 1]; ++r)
            if (runs[std::size_t(r)].X1 >= x) return massOfRun[std::size_t(r)];
        return -1;
    }

    // The masses with a cell in the box x0..x1, y0..y1 (bounds included), each once.
    std::vector<int> MassesAround(int x0, int y0, int x1, int y1) const {
        std::vector<int> found;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const int m = MassAt(x, y);
                if (m >= 0 && std::find(found.begin(), found.end(), m) == found.end())
                    found.push_back(m);
            }
        return found;
    }

    // The masses walked to from a start: the one it stands on; under a building, every one
    // beside that building (its units leave by the cells around it); elsewhere off land (on
    // water, a shore, a rock), every one beside the start.
    std::vector<int> MassesOf(int x, int y) const {
        const int m = MassAt(x, y);
        if (m >= 0) return {m};
        std::vector<int> found;
        bool covered = false;
        for (const TFootprint& b : buildings) {
            if (x < b.X0 || x > b.X1 || y < b.Y0 || y > b.Y1) continue;
            covered = true;
            for (int around : MassesAround(b.X0 - 1, b.Y0 - 1, b.X1 + 1, b.Y1 + 1))
                if (std::find(found.begin(), found.end(), around) == found.end())
                    found.push_back(around);
        }
        return covered ? found : MassesAround(x - 1, y - 1, x + 1, y + 1);
    }

    // Whether forest is on or beside cell (x, y).
    bool ForestNear(int x, int y) const {
        for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny)
            for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx)
                if (forest.Test(nx, ny)) return true;
        return false;
    }

    int w, h;
    TCellRows land, buildableCells, forest;
    int counts[6] = {};  // cells per TGround
    std::vector<TLandRun> runs;
    std::vector<int> rowFirst;   // the runs of row y: rowFirst[y] up to rowFirst[y + 1]
    std::vector<int> massOfRun;  // 0..
    std::vector<int> buildable;  // per mass
    std::vector<uint8_t> lumber, site;
    std::vector<TFootprint> buildings;
};

}  // namespace terrivox
