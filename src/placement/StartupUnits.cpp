// Startup units go down level first: every player's town hall, then every player's level 2
// units, and so on, so no player's army crowds out another player's buildings around nearby
// starts. Every unit of a player searches around the same start location and the units fill
// outward as the near cells are taken. A unit that finds no room is added to the player's
// compensation sums at its full cost (the record keeps costs in tens); the sums are paid out
// only when "Compensate for Unplaced Units" is on, and that payout also brings every starting
// resource above 65000 down to 65000. The land layout keeps its sums in 16 bits (a sum
// past 65535 wraps, and existing maps depend on it); the player-islands layout in 32.
#include "placement/StartupUnits.h"

#include <array>

#include "mapfile/UnitDataTables.h"
#include "placement/PlaceNear.h"
#include "placement/StartLocations.h"
#include "placement/SymmetricPlacement.h"

namespace terrivox {

namespace {

constexpr TStartupUnit kLandUnits[] = {
    {1, 1, 74, 75, 4, 10},                                             // Town Hall / Great Hall
    {2, 1, 2, 3, 1, 3},                                                // Peasant / Peon
    {2, 1, 58, 59, 2, 8},                                              // Farm / Pig Farm
    {2, 1, 2, 3, 1, 3},     {2, 1, 58, 59, 2, 8}, {3, 1, 0, 1, 1, 4},  // Footman / Grunt
    {3, 1, 60, 61, 3, 8},                                              // Barracks
    {4, 4, 8, 9, 1, 5},      // Elven Archer / Troll Axethrower
    {5, 2, 0, 1, 2, 6},      // Footman / Grunt
    {5, 1, 58, 59, 2, 8},    // Farm / Pig Farm
    {6, 1, 76, 77, 3, 10},   // Lumber Mill
    {7, 1, 82, 83, 3, 10},   // Blacksmith
    {8, 8, 6, 7, 1, 12},     // Knight / Ogre
    {9, 1, 4, 5, 2, 11},     // Ballista / Catapult
    {10, 2, 10, 11, 1, 10},  // Mage / Death Knight
};

constexpr TStartupUnit kIslandUnits[] = {
    {1, 1, 30, 31, 4, 4},  // Destroyer
    {2, 1, 26, 27, 1, 4},  // Oil Tanker
    {2, 1, 30, 31, 2, 4},  // Destroyer
    {2, 1, 26, 27, 1, 4},   {2, 1, 30, 31, 2, 4}, {3, 1, 30, 31, 1, 4}, {4, 4, 30, 31, 1, 6},
    {5, 2, 30, 31, 2, 6},   {6, 1, 30, 31, 3, 8}, {7, 6, 32, 33, 3, 8},  // Battleship / Ogre
                                                                         // Juggernaught
    {8, 4, 38, 39, 1, 8},    // Gnomish Submarine / Giant Turtle
    {9, 1, 28, 29, 2, 8},    // Transport
    {10, 2, 40, 41, 1, 10},  // Gnomish Flying Machine / Goblin Zeppelin
};

constexpr int32_t kResourceCap = 65000;
constexpr int kLevels = 10;

template <typename Sum>
struct TCompensation {
    std::array<Sum, kPlayers + 1> gold{}, lumber{}, oil{};
};

void PayOut(int32_t& resource, int64_t sum) {
    int64_t value = int64_t(resource) + sum;
    if (value > kResourceCap) value = kResourceCap;
    resource = static_cast<int32_t>(value);
}

template <typename Sum>
void PlaceTable(TGenerationRun& run, std::span<const TStartupUnit> table, TUnitImages* images) {
    TCompensation<Sum> owed;
    TMapSettings& s = run.Settings;
    TNearResume resume;  // every player's units search around the same start again and again
    for (int level = 1; level <= kLevels; ++level) {
        for (int k = 1; k <= kPlayers; ++k) {
            if (!IsPresent(run, k) || run.Players.GenDiff[k] < level) continue;
            const TStartLocation at = run.StartLocations[k];
            const bool orc = run.Players.GenRace[k] != 0;
            for (size_t line = 0; line < table.size(); ++line) {
                const TStartupUnit& entry = table[line];
                if (entry.level != level) continue;
                const int type = orc ? entry.orcType : entry.humanType;
                for (int n = 0; n < entry.count; ++n) {
                    const bool placed =
                        images != nullptr
                            ? images->PlaceStartupUnit(run, k, {line, n}, entry, type, resume)
                            : PlaceNear(run, at.row, at.col, entry.radius, k, type, entry.size,
                                        &resume);
                    if (placed) continue;
                    const int u = SettingsUnitOfType(type);
                    if (u == 0) continue;
                    owed.gold[k] = static_cast<Sum>(owed.gold[k] + 10 * s.UnitGoldCost[u]);
                    owed.lumber[k] = static_cast<Sum>(owed.lumber[k] + 10 * s.UnitLumberCost[u]);
                    owed.oil[k] = static_cast<Sum>(owed.oil[k] + 10 * s.UnitOilCost[u]);
                }
            }
        }
    }
    if (!run.Options.Compensate) return;
    for (int k = 1; k <= kPlayers; ++k) {
        PayOut(s.StartGold[k], owed.gold[k]);
        PayOut(s.StartLumber[k], owed.lumber[k]);
        PayOut(s.StartOil[k], owed.oil[k]);
    }
}

}  // namespace

std::span<const TStartupUnit> LandStartupUnits() { return kLandUnits; }
std::span<const TStartupUnit> IslandStartupUnits() { return kIslandUnits; }

bool PlaceStartupUnits(TGenerationRun& run, TUnitImages* images) {
    PlaceTable<uint16_t>(run, LandStartupUnits(), images);
    return true;
}

void PlaceIslandStartupUnits(TGenerationRun& run, TUnitImages* images) {
    PlaceTable<uint32_t>(run, IslandStartupUnits(), images);
}

}  // namespace terrivox
