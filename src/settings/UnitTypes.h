// The game's 79 unit types in the settings' order: the index order of every per-unit array of
// the record, of the Units page's list and of the map file's unit data. Names are shown to the
// user exactly as they stand here, quirks included ("Ogre " with its trailing blank).
#pragma once

#include <array>
#include <cstdint>

#include "settings/MapSettings.h"

namespace terrivox {

// The eleven statistics of a unit type, in the record's storage order. Costs are the stored
// values: divided by 10. The map writer gives the game types that no settings unit stands for
// the same shape.
struct TUnitStats {
    uint8_t VisibleRange;
    int32_t HitPoints;
    uint8_t MagicPoints;
    uint8_t BuildTime;
    uint8_t GoldCost;
    uint8_t LumberCost;
    uint8_t OilCost;
    uint8_t AttackRange;
    uint8_t Armor;
    uint8_t BasicDamage;
    uint8_t PiercingDamage;
};

// One unit type with its default statistics.
struct TUnitType {
    const char* Name;
    char Side;  // 'H' human, 'O' orc, '.' neither
    TUnitStats Stats;
};

// Zero-based storage; use UnitType(u) for the one-based numbering of the record.
extern const std::array<TUnitType, kUnitTypes> kUnitTypeTable;

// Unit type u, 1..79.
inline const TUnitType& UnitType(int u) { return kUnitTypeTable[static_cast<std::size_t>(u - 1)]; }

}  // namespace terrivox
