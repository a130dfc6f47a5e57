// The balance report: how each player's start compares with the others' (gold, building land,
// lumber, who can walk to whom), the map's make-up, and a one-line verdict on fairness.
#pragma once

#include <string>
#include <vector>

#include "mapfile/MapModel.h"

namespace terrivox {

struct TPlayerBalance {
    int Player = 0;  // 1..8
    int X = 0;       // start location, zero-based column and row as the file stores them
    int Y = 0;
    // Cells (king's moves, ignoring terrain) to the nearest cell of the nearest gold mine;
    // -1 when the map has no gold mine.
    int NearestMineDistance = -1;
    int NearestMineX = -1;
    int NearestMineY = -1;
    // Whether that nearest mine can be walked to over land from the start.
    bool NearestMineReachable = false;
    // Cells of buildable land (light and dark ground) reachable over land.
    int ReachableBuildable = 0;
    // Whether forest touches the land reachable from the start.
    bool LumberReachable = false;
    // Other players whose start can be walked to; the rest meet only by sea or air.
    std::vector<int> ReachablePlayers;
};

struct TBalanceReport {
    std::vector<TPlayerBalance> Players;
    // Percent of all cells.
    double WaterShare = 0;
    double LandShare = 0;
    double ForestShare = 0;
    double MountainShare = 0;
    // Largest minus smallest nearest-mine distance; -1 when fewer than two players have a mine.
    int MineDistanceSpread = -1;
    // Smallest over largest reachable buildable land, 0..1 (1 when all are equal).
    double BuildableRatio = 1;
    std::string Verdict;
};

TBalanceReport BalanceReport(const TMapModel& map);

std::string BalanceText(const TBalanceReport& report);
std::string BalanceJson(const TBalanceReport& report);

}  // namespace terrivox
