/*
 * Turns one map model into a readable report or a JSON object, walking it in the same order both
 * times, from the seed and sections through slots and units to the balance. Nothing is kept
 * between calls, so each form works out the symmetry, the unit counts and the balance afresh from
 * the map. Bytes become names through functions that fall back to the number itself, so an unknown
 * value still shows. A field added to one form has to be added to the other by hand.
 */
#include "report/MapSummary.h"

#include <map>

#include "mapfile/GameUnits.h"
#include "report/Balance.h"
#include "report/SymmetryCheck.h"
#include "report/JsonWriter.h"
#include "settings/TextFormat.h"

namespace terrivox {

namespace {

// Widens whatever it is given, so a byte such as 74 prints as "74"; appended to a string directly
// it would become a character.
std::string Num(long long value) { return std::to_string(value); }

// Start locations are counted like any other unit. The ordered map makes both reports list types
// by ascending number, and a type with no units has no entry.
std::map<uint8_t, int> UnitCounts(const TMapModel& map) {
    std::map<uint8_t, int> counts;
    for (const TMapUnit& u : map.Units) ++counts[u.Type];
    return counts;
}

}  // namespace

// Bytes 1 and 4 share a name, so the name alone does not give the byte back; the JSON writes the
// number beside it.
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

// The known values are not contiguous: 2 to 24 take the default, so 2 gives "Strategy 2".
std::string StrategyName(uint8_t strategy) {
    switch (strategy) {
        case 0: return "Land Attack";
        case 1: return "Passive";
        case 25: return "Sea Attack";
        case 26: return "Air Attack";
        default: return "Strategy " + std::to_string(strategy);
    }
}

std::string MapSummaryText(const TMapModel& map, std::optional<uint32_t> seed) {
    std::string s;
    // Tests whether a seed is present, not its value: seed 0 still prints "Seed: 0".
    if (seed) s += "Seed: " + std::to_string(*seed) + "\n";
    if (!map.Sections.empty()) {
        s += "Sections:\n";
        for (const TMapSection& sec : map.Sections)
            s += "  \"" + sec.Tag + "\" " + PadLeft(Num(sec.Length), 8) + "\n";
    }
    s += "Map: " + Num(map.Width) + " by " + Num(map.Height) + ", " + EraName(map.Era) +
         ", version 0x" + HexDigits(map.Version, 4) + "\n";
    s += "Description: " + JsonString(map.Description) + "\n";
    s += "Symmetry: " + SymmetryText(FindSymmetry(map)) + "\n";
    s += "Slots:\n";
    s += "  slot  owner             race     strategy       gold  lumber     oil\n";
    for (int i = 0; i < kMapSlots; ++i) {
        // The widths must agree with the heading above. They fit the longest known names, "Rescue
        // (Passive)" at 16 and "Neutral" at 7, and "Strategy 255" at 12.
        s += "  " + PadLeft(Num(i + 1), 4) + "  " + PadRight(OwnerName(map.Owner[i]), 16) + "  " +
             PadRight(RaceName(map.Race[i]), 7) + "  " +
             PadRight(StrategyName(map.Strategy[i]), 12) + " " + PadLeft(Num(map.StartGold[i]), 6) +
             "  " + PadLeft(Num(map.StartLumber[i]), 6) + "  " + PadLeft(Num(map.StartOil[i]), 6) +
             "\n";
    }
    s += "Start locations:\n";
    bool anyStart = false;
    for (const TMapUnit& u : map.Units) {
        if (!IsStartLocation(u.Type)) continue;
        anyStart = true;
        // Owners count from 0 and are shown from 1, as the slots are, so owner 0 is Player 1 in
        // slot 1.
        s += "  Player " + Num(u.Owner + 1) + " (" + GameUnitName(u.Type) + "): x " + Num(u.X) +
             ", y " + Num(u.Y) + "\n";
    }
    if (!anyStart) s += "  none\n";
    s += "Units by type (" + Num(static_cast<long long>(map.Units.size())) + " units):\n";
    for (const auto& [type, count] : UnitCounts(map))
        s += "  " + PadLeft(Num(count), 5) + "  " + GameUnitName(type) + " (" + Num(type) + ")\n";
    s += BalanceText(BalanceReport(map));
    return s;
}

std::string MapSummaryJson(const TMapModel& map, std::optional<uint32_t> seed) {
    TJsonWriter json;
    json.BeginObject().Key("seed");
    // The key just written awaits its value, so exactly one must follow on either path.
    if (seed)
        json.Number(*seed);
    else
        json.Null();
    json.Key("sections").BeginArray();
    for (const TMapSection& sec : map.Sections)
        json.BeginObject().Key("tag").Text(sec.Tag).Key("length").Number(sec.Length).EndObject();
    json.EndArray().Key("width").Number(map.Width).Key("height").Number(map.Height);
    json.Key("era").Text(EraName(map.Era)).Key("version").Number(map.Version);
    // Found once and used for three fields, as the search compares the tiles under one kind of
    // symmetry after another.
    const TSymmetryFound symmetry = FindSymmetry(map);
    json.Key("description").Text(map.Description).Key("symmetry").BeginObject();
    json.Key("tiles").Text(SymmetryName(symmetry.Tiles));
    json.Key("tilesAndUnits").Text(SymmetryName(symmetry.TilesAndUnits));
    json.Key("text").Text(SymmetryText(symmetry)).EndObject();
    json.Key("slots").BeginArray();
    for (int i = 0; i < kMapSlots; ++i) {
        json.BeginObject().Key("slot").Number(i + 1);
        json.Key("owner").Number(map.Owner[i]).Key("ownerName").Text(OwnerName(map.Owner[i]));
        json.Key("race").Number(map.Race[i]).Key("raceName").Text(RaceName(map.Race[i]));
        json.Key("strategy").Number(map.Strategy[i]);
        json.Key("strategyName").Text(StrategyName(map.Strategy[i]));
        json.Key("gold").Number(map.StartGold[i]).Key("lumber").Number(map.StartLumber[i]);
        json.Key("oil").Number(map.StartOil[i]).EndObject();
    }
    json.EndArray().Key("startLocations").BeginArray();
    for (const TMapUnit& u : map.Units) {
        if (!IsStartLocation(u.Type)) continue;
        json.BeginObject().Key("player").Number(u.Owner + 1).Key("type").Number(u.Type);
        json.Key("x").Number(u.X).Key("y").Number(u.Y).EndObject();
    }
    json.EndArray().Key("units").BeginArray();
    for (const auto& [type, count] : UnitCounts(map)) {
        json.BeginObject().Key("type").Number(type).Key("name").Text(GameUnitName(type));
        json.Key("count").Number(count).EndObject();
    }
    // BalanceJson already returns JSON, so it goes in raw; as text it would become one quoted
    // string.
    json.EndArray().Key("balance").Raw(BalanceJson(BalanceReport(map))).EndObject();
    return json.Json();
}

}  // namespace terrivox
