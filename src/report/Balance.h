// The balance report: how each player's start compares with the others' (gold, building land,
// room for a town hall, lumber, who can walk to whom, how near the next start is), the map's
// make-up, a one-line verdict on fairness, and the score that ranks maps by fairness.
#pragma once

#include <optional>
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
    // Whether a land unit can walk from the start to a cell beside that nearest mine.
    bool NearestMineReachable = false;
    // Cells of buildable land (light and dark ground, no building on it) reachable over land.
    int ReachableBuildable = 0;
    // Whether forest touches the land reachable from the start.
    bool LumberReachable = false;
    // Other players whose start can be walked to (the land their units start on); the rest meet
    // only by sea or air.
    std::vector<int> ReachablePlayers;
    // Whether the player owns a town hall (or keep, or castle), and whether a legal town-hall
    // site (see TownHallSites.h) can be walked to from the start.
    bool TownHall = false;
    bool TownHallSite = false;
    // Cells (king's moves, ignoring terrain) to the nearest other start; -1 when alone.
    int NearestStartDistance = -1;
};

// The figures maps are ranked by, in the order they count: the first that differs decides.
//  1. every present player placed;
//  2. every player's nearest gold mine reachable over land;
//  3. every player with a town hall or a reachable town-hall site;
//  4. every two starts at least an eighth of the map's width apart;
//  5. the verdict: Fair over Somewhat uneven over the rest;
//  6. the smaller spread of nearest-mine distances;
//  7. the larger ratio of least to most reachable buildable land, in whole percent;
//  8. the larger smallest distance between two starts, up to a quarter of the map's width
//     (beyond that it counts as equal).
// Equal scores rank equal; among candidates the earlier one is kept.
struct TBalanceScore {
    bool AllPlaced = false;
    bool AllMinesReachable = false;
    bool AllTownHalls = false;
    // True also when fewer than two start.
    bool StartsApart = false;
    // 2 for "Fair", 1 for "Somewhat uneven", 0 for any other verdict.
    int VerdictRank = 0;
    // 0 when fewer than two players have a nearest mine.
    int MineDistanceSpread = 0;
    int BuildablePercent = 0;
    // The smallest start distance, capped; the cap when fewer than two start.
    int StartDistance = 0;
};

bool operator==(const TBalanceScore& a, const TBalanceScore& b);
// Whether `a` is the fairer of the two.
bool FairerThan(const TBalanceScore& a, const TBalanceScore& b);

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
    // Smallest NearestStartDistance; -1 when fewer than two players start.
    int SmallestStartDistance = -1;
    // An eighth of the map's width, rounded up: starts nearer than this are too near.
    int StartDistanceMinimum = 0;
    // A quarter of the map's width: starts this far apart are far enough.
    int StartDistanceCap = 0;
    // Players meant to be on the map, and start locations found on it.
    int PlayersPresent = 0;
    int PlayersPlaced = 0;
    std::string Verdict;
    TBalanceScore Score;
};

// `playersPresent` is the number of players the map was made for, when its maker knows it; a
// map file does not say, so by default every player slot whose owner is not "None" counts.
// Throws std::invalid_argument for a map whose tiles do not match its dimensions.
TBalanceReport BalanceReport(const TMapModel& map,
                             std::optional<int> playersPresent = std::nullopt);

std::string BalanceText(const TBalanceReport& report);
std::string BalanceJson(const TBalanceReport& report);
// The score's parts in one line: "4 of 4 placed; mines reachable: yes; ...".
std::string ScoreText(const TBalanceReport& report);
// The score's parts, as the JSON object "score" of BalanceJson.
std::string ScoreJson(const TBalanceScore& score);
// The short form of a verdict: "Fair", "Somewhat uneven", "Unfair", ...
std::string VerdictWord(const std::string& verdict);

}  // namespace terrivox
