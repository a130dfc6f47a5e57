/*
 * Turns a unit type byte into a display name and a footprint side, each looked up in its own
 * constant table. Both lookups accept the whole byte range: a type without a name gets a numbered
 * one, and a type past the size table counts as one cell.
 */
#include "mapfile/GameUnits.h"

#include <array>

namespace terrivox {

namespace {

// Also the length of kNames, which is indexed by type. An entry added or dropped in the middle
// would shift the name of every type after it.
constexpr int kGameUnitTypes = 110;

// Types the game leaves empty have no name.
const std::array<const char*, kGameUnitTypes> kNames = {{
    "Footman",
    "Grunt",
    "Peasant",
    "Peon",
    "Ballista",
    "Catapult",
    "Knight",
    "Ogre",
    "Elven Archer",
    "Troll Axethrower",
    "Mage",
    "Death Knight",
    "Paladin",
    "Ogre Mage",
    "Dwarven Demolition Squad",
    "Goblin Sappers",
    "Attack Peasant",
    "Attack Peon",
    "Ranger",
    "Berserker",
    "Alleria",
    "Teron Gorefiend",
    "Kurdan and Sky'ree",
    "Dentarg",
    "Khadgar",
    "Grom Hellscream",
    "Human Oil Tanker",
    "Orc Oil Tanker",
    "Human Transport",
    "Orc Transport",
    "Elven Destroyer",
    "Troll Destroyer",
    "Battleship",
    "Ogre Juggernaught",
    nullptr,
    "Deathwing",
    nullptr,
    nullptr,
    "Gnomish Submarine",
    "Giant Turtle",
    "Gnomish Flying Machine",
    "Goblin Zeppelin",
    "Gryphon Rider",
    "Dragon",
    "Turalyon",
    "Eye of Kilrogg",
    "Danath",
    "Korgath Bladefist",
    nullptr,
    "Cho'gall",
    "Lothar",
    "Gul'dan",
    "Uther Lightbringer",
    "Zuljin",
    nullptr,
    "Skeleton",
    "Daemon",
    "Critter",
    "Farm",
    "Pig Farm",
    "Human Barracks",
    "Orc Barracks",
    "Church",
    "Altar of Storms",
    "Human Scout Tower",
    "Orc Scout Tower",
    "Stables",
    "Ogre Mound",
    "Gnomish Inventor",
    "Goblin Alchemist",
    "Gryphon Aviary",
    "Dragon Roost",
    "Human Shipyard",
    "Orc Shipyard",
    "Town Hall",
    "Great Hall",
    "Elven Lumber Mill",
    "Troll Lumber Mill",
    "Human Foundry",
    "Orc Foundry",
    "Mage Tower",
    "Temple of the Damned",
    "Human Blacksmith",
    "Orc Blacksmith",
    "Human Refinery",
    "Orc Refinery",
    "Human Oil Platform",
    "Orc Oil Platform",
    "Keep",
    "Stronghold",
    "Castle",
    "Fortress",
    "Gold Mine",
    "Oil Patch",
    "Human Start Location",
    "Orc Start Location",
    "Human Guard Tower",
    "Orc Guard Tower",
    "Human Cannon Tower",
    "Orc Cannon Tower",
    "Circle of Power",
    "Dark Portal",
    "Runestone",
    "Human Wall",
    "Orc Wall",
    "Dead Body",
    "1x1 Destroyed Place",
    "2x2 Destroyed Place",
    "3x3 Destroyed Place",
    "4x4 Destroyed Place",
}};

// The game's unit size table, as runs of (last type, size).
struct TSizeRun {
    // Inclusive; a run begins one past the Last of the entry before it.
    int Last;
    int Size;
};
// Must stay ascending by Last, because the lookup takes the first run that reaches the type. {57,
// 1}, {59, 2} gives types 0 to 57 a side of 1 and types 58 and 59 a side of 2.
constexpr TSizeRun kSizes[] = {
    {57, 1}, {59, 2},  {63, 3},  {65, 2},  {73, 3},  {75, 4},  {87, 3},  {91, 4},  {93, 3},
    {95, 1}, {100, 2}, {101, 4}, {102, 2}, {106, 1}, {107, 2}, {108, 3}, {109, 4},
};

}  // namespace

int UnitFootprint(uint8_t type) {
    // Type 92 is past {91, 4} and stops at {93, 3}, so its side is 3.
    for (const TSizeRun& run : kSizes)
        if (type <= run.Last) return run.Size;
    // Reached only by types 110 to 255, since the last run ends at 109.
    return 1;
}

std::string GameUnitName(uint8_t type) {
    // The range test guards the index, so it has to come first. Type 34 is in range but has a null
    // entry and becomes "Unit 34".
    if (type < kGameUnitTypes && kNames[type] != nullptr) return kNames[type];
    return "Unit " + std::to_string(type);
}

}  // namespace terrivox
