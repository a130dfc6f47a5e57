#include "report/MapSummary.h"

#include <cstdio>
#include <map>

#include "report/Balance.h"
#include "mapfile/GameUnits.h"
#include "report/JsonText.h"

namespace terrivox {

namespace {

std::string Printf(const char* format, auto... args) {
    char text[256];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

std::map<uint8_t, int> UnitCounts(const TMapModel& map) {
    std::map<uint8_t, int> counts;
    for (const TMapUnit& u : map.Units) ++counts[u.Type];
    return counts;
}

}  // namespace

std::string OwnerName(uint8_t owner) {
    switch (owner) {
        case 0: return "Passive Computer";
        case 1: return "Computer";
        case 2: return "Neutral";
        case 3: return "None";
        case 4: return "Computer";
        case 5: return "Human";
        case 6: return "Rescue (Passive)";
        case 7: return "Rescue (Active)";
        default: return "Owner " + std::to_string(owner);
    }
}

std::string RaceName(uint8_t race) {
    switch (race) {
        case 0: return "Human";
        case 1: return "Orc";
        case 2: return "Neutral";
        default: return "Race " + std::to_string(race);
    }
}

std::string StrategyName(uint8_t strategy) {
    switch (strategy) {
        case 0: return "Land Attack";
        case 1: return "Passive";
        case 25: return "Sea Attack";
        case 26: return "Air Attack";
        default: return "Strategy " + std::to_string(strategy);
    }
}

std::string MapSummaryText(const TMapModel& map) {
    std::string s;
    if (!map.Sections.empty()) {
        s += "Sections:\n";
        for (const TMapSection& sec : map.Sections) s += Printf("  \"%s\" %8u\n", sec.Tag.c_str(), sec.Length);
    }
    s += Printf("Map: %d by %d, %s, version 0x%04X\n", map.Width, map.Height, EraName(map.Era), map.Version);
    s += "Description: " + JsonString(map.Description) + "\n";
    s += "Slots:\n";
    s += "  slot  owner             race     strategy       gold  lumber     oil\n";
    for (int i = 0; i < kMapSlots; ++i) {
        s += Printf("  %4d  %-16s  %-7s  %-12s %6u  %6u  %6u\n", i + 1, OwnerName(map.Owner[i]).c_str(),
                    RaceName(map.Race[i]).c_str(), StrategyName(map.Strategy[i]).c_str(),
                    unsigned(map.StartGold[i]), unsigned(map.StartLumber[i]), unsigned(map.StartOil[i]));
    }
    s += "Start locations:\n";
    bool anyStart = false;
    for (const TMapUnit& u : map.Units) {
        if (!IsStartLocation(u.Type)) continue;
        anyStart = true;
        s += Printf("  Player %d (%s): x %u, y %u\n", u.Owner + 1, GameUnitName(u.Type).c_str(),
                    unsigned(u.X), unsigned(u.Y));
    }
    if (!anyStart) s += "  none\n";
    s += Printf("Units by type (%zu units):\n", map.Units.size());
    for (const auto& [type, count] : UnitCounts(map))
        s += Printf("  %5d  %s (%d)\n", count, GameUnitName(type).c_str(), int(type));
    s += BalanceText(BalanceReport(map));
    return s;
}

std::string MapSummaryJson(const TMapModel& map) {
    std::string s = "{\"sections\": [";
    for (std::size_t i = 0; i < map.Sections.size(); ++i) {
        if (i > 0) s += ", ";
        s += "{\"tag\": " + JsonString(map.Sections[i].Tag) +
             ", \"length\": " + std::to_string(map.Sections[i].Length) + "}";
    }
    s += "], \"width\": " + std::to_string(map.Width) + ", \"height\": " + std::to_string(map.Height) +
         ", \"era\": " + JsonString(EraName(map.Era)) + ", \"version\": " + std::to_string(map.Version) +
         ", \"description\": " + JsonString(map.Description) + ", \"slots\": [";
    for (int i = 0; i < kMapSlots; ++i) {
        if (i > 0) s += ", ";
        s += Printf("{\"slot\": %d, \"owner\": %d, \"ownerName\": ", i + 1, map.Owner[i]) +
             JsonString(OwnerName(map.Owner[i])) + Printf(", \"race\": %d, \"raceName\": ", map.Race[i]) +
             JsonString(RaceName(map.Race[i])) + Printf(", \"strategy\": %d, \"strategyName\": ", map.Strategy[i]) +
             JsonString(StrategyName(map.Strategy[i])) +
             Printf(", \"gold\": %u, \"lumber\": %u, \"oil\": %u}", unsigned(map.StartGold[i]),
                    unsigned(map.StartLumber[i]), unsigned(map.StartOil[i]));
    }
    s += "], \"startLocations\": [";
    bool first = true;
    for (const TMapUnit& u : map.Units) {
        if (!IsStartLocation(u.Type)) continue;
        if (!first) s += ", ";
        first = false;
        s += Printf("{\"player\": %d, \"type\": %d, \"x\": %u, \"y\": %u}", u.Owner + 1, u.Type, unsigned(u.X),
                    unsigned(u.Y));
    }
    s += "], \"units\": [";
    first = true;
    for (const auto& [type, count] : UnitCounts(map)) {
        if (!first) s += ", ";
        first = false;
        s += Printf("{\"type\": %d, \"name\": ", type) + JsonString(GameUnitName(type)) +
             Printf(", \"count\": %d}", count);
    }
    s += "], \"balance\": " + BalanceJson(BalanceReport(map)) + "}";
    return s;
}

}  // namespace terrivox
