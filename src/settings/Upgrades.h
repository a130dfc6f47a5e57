// The game's 52 upgrades in the settings' order: the index order of every per-upgrade array of
// the record, of the Upgrade Costs page's list and of the map file's upgrade data. Names are
// shown exactly as they stand here ("Soell Healing" included).
#pragma once

#include <array>
#include <cstdint>

#include "settings/MapSettings.h"

namespace terrivox {

// One upgrade with its default research time and costs (stored whole, not divided).
struct TUpgrade {
    const char* Name;
    uint8_t StepCost;
    int32_t GoldCost;
    int32_t LumberCost;
    int32_t OilCost;
};

// Zero-based storage; use Upgrade(g) for the one-based numbering of the record.
extern const std::array<TUpgrade, kUpgrades> kUpgradeTable;

// Upgrade g, 1..52.
inline const TUpgrade& Upgrade(int g) { return kUpgradeTable[static_cast<std::size_t>(g - 1)]; }

}  // namespace terrivox
