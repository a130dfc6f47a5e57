#include "settings/FieldTable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <limits>

namespace terrivox {
namespace {

constexpr std::size_t ElementBytes(FieldType kind, std::size_t textCapacity) {
    switch (kind) {
        case FieldType::Signed32: return 4;
        case FieldType::Unsigned16: return 2;
        case FieldType::Text: return textCapacity + 1;
        default: return 1;
    }
}

constexpr std::array<TSettingsField, 100> kFields = {{
    {"RandomMethod", 0, FieldType::UnsignedByte, 1, 0},
    {"RandomExtremity", 1, FieldType::SignedByte, 1, 0},
    {"HumanControlled", 2, FieldType::SignedByte, 1, 0},
    {"NumberOfPlayers", 3, FieldType::SignedByte, 1, 0},
    {"LandWater", 4, FieldType::SignedByte, 1, 0},
    {"RandomLandWater", 5, FieldType::Flag, 1, 0},
    {"EnableIslands", 6, FieldType::Flag, 1, 0},
    {"BuildableLand", 7, FieldType::SignedByte, 1, 0},
    {"RandomBuildableLand", 8, FieldType::Flag, 1, 0},
    {"Rivers", 9, FieldType::SignedByte, 1, 0},
    {"MultipleRivers", 10, FieldType::Flag, 1, 0},
    {"RandomRivers", 11, FieldType::Flag, 1, 0},
    {"RiversEnable", 12, FieldType::Flag, 1, 0},
    {"Lakes", 13, FieldType::SignedByte, 1, 0},
    {"MultipleLakes", 14, FieldType::Flag, 1, 0},
    {"RandomLakes", 15, FieldType::Flag, 1, 0},
    {"LakesEnable", 16, FieldType::Flag, 1, 0},
    {"Forest", 17, FieldType::SignedByte, 1, 0},
    {"RandomForest", 18, FieldType::Flag, 1, 0},
    {"ForestEnable", 19, FieldType::Flag, 1, 0},
    {"Mountains", 20, FieldType::SignedByte, 1, 0},
    {"RandomMountains", 21, FieldType::Flag, 1, 0},
    {"MountainsEnable", 22, FieldType::Flag, 1, 0},
    {"EnableShallowWater", 23, FieldType::Flag, 1, 0},
    {"EnableImpassibleLand", 24, FieldType::Flag, 1, 0},
    {"ReverseLandAndWaterProperties", 25, FieldType::Flag, 1, 0},
    {"EnableSecretMountainPasses", 26, FieldType::Flag, 1, 0},
    {"AddWalls", 27, FieldType::Flag, 1, 0},
    {"BlankMap", 28, FieldType::Flag, 1, 0},
    {"MapDesc", 29, FieldType::Text, 1, 32},
    {"Race", 62, FieldType::UnsignedByte, 8, 0},
    {"Controller", 70, FieldType::UnsignedByte, 8, 0},
    {"AI", 78, FieldType::UnsignedByte, 8, 0},
    {"ResGoldMine", 86, FieldType::SignedByte, 1, 0},
    {"ResRanGoldMine", 87, FieldType::Flag, 1, 0},
    {"ResOilPat", 88, FieldType::SignedByte, 1, 0},
    {"ResRanOilPat", 89, FieldType::Flag, 1, 0},
    {"ResGoldAmt", 92, FieldType::Signed32, 1, 0},
    {"RandomResGoldAmt", 96, FieldType::Flag, 1, 0},
    {"ResOilAmt", 100, FieldType::Signed32, 1, 0},
    {"RandomResOilAmt", 104, FieldType::Flag, 1, 0},
    {"Diff", 105, FieldType::SignedByte, 8, 0},
    {"AllCompDiff", 113, FieldType::SignedByte, 1, 0},
    {"AllHumanDiff", 114, FieldType::SignedByte, 1, 0},
    {"AllComputerPlayers", 115, FieldType::Flag, 1, 0},
    {"AllHumanPlayers", 116, FieldType::Flag, 1, 0},
    {"DiffRandom", 117, FieldType::Flag, 8, 0},
    {"AllHumanPlayersRandom", 125, FieldType::Flag, 1, 0},
    {"AllCompPlayersRandom", 126, FieldType::Flag, 1, 0},
    {"AllPlayersPlaced", 127, FieldType::Flag, 1, 0},
    {"RetryGeneration", 128, FieldType::Flag, 1, 0},
    {"DecorationChance", 131, FieldType::UnsignedByte, 1, 0},
    {"Climate", 132, FieldType::Signed32, 1, 0},
    {"MapSize", 136, FieldType::Signed32, 1, 0},
    {"UnitVisibleRange", 141, FieldType::UnsignedByte, 79, 0},
    {"UnitHitPoints", 220, FieldType::Signed32, 79, 0},
    {"UnitMagicPoints", 536, FieldType::UnsignedByte, 79, 0},
    {"UnitBuildTime", 615, FieldType::UnsignedByte, 79, 0},
    {"UnitGoldCost", 694, FieldType::UnsignedByte, 79, 0},
    {"UnitLumberCost", 773, FieldType::UnsignedByte, 79, 0},
    {"UnitOilCost", 852, FieldType::UnsignedByte, 79, 0},
    {"UnitAttackRange", 931, FieldType::UnsignedByte, 79, 0},
    {"UnitArmor", 1010, FieldType::UnsignedByte, 79, 0},
    {"UnitBasicDamage", 1089, FieldType::UnsignedByte, 79, 0},
    {"UnitPiercingDamage", 1168, FieldType::UnsignedByte, 79, 0},
    {"UpgradeStepCost", 1247, FieldType::UnsignedByte, 52, 0},
    {"UpgradeGoldCost", 1300, FieldType::Signed32, 52, 0},
    {"UpgradeLumberCost", 1508, FieldType::Signed32, 52, 0},
    {"UpgradeOilCost", 1716, FieldType::Signed32, 52, 0},
    {"StartGold", 1924, FieldType::Signed32, 8, 0},
    {"StartLumber", 1956, FieldType::Signed32, 8, 0},
    {"StartOil", 1988, FieldType::Signed32, 8, 0},
    {"RandomStartGold", 2020, FieldType::Flag, 8, 0},
    {"RandomStartLumber", 2028, FieldType::Flag, 8, 0},
    {"RandomStartOil", 2036, FieldType::Flag, 8, 0},
    {"UnitRace", 2044, FieldType::Char, 79, 0},
    {"RandomUnitVisibleRange", 2123, FieldType::Flag, 79, 0},
    {"RandomUnitHitPoints", 2202, FieldType::Flag, 79, 0},
    {"RandomUnitMagicPoints", 2281, FieldType::Flag, 79, 0},
    {"RandomUnitBuildTime", 2360, FieldType::Flag, 79, 0},
    {"RandomUnitGoldCost", 2439, FieldType::Flag, 79, 0},
    {"RandomUnitLumberCost", 2518, FieldType::Flag, 79, 0},
    {"RandomUnitOilCost", 2597, FieldType::Flag, 79, 0},
    {"RandomUnitAttackRange", 2676, FieldType::Flag, 79, 0},
    {"RandomUnitArmor", 2755, FieldType::Flag, 79, 0},
    {"RandomUnitBasicDamage", 2834, FieldType::Flag, 79, 0},
    {"RandomUnitPiercingDamage", 2913, FieldType::Flag, 79, 0},
    {"RandomUpgradeStepCost", 2992, FieldType::Flag, 52, 0},
    {"RandomUpgradeGoldCost", 3044, FieldType::Flag, 52, 0},
    {"RandomUpgradeLumberCost", 3096, FieldType::Flag, 52, 0},
    {"RandomUpgradeOilCost", 3148, FieldType::Flag, 52, 0},
    {"StageCount", 3200, FieldType::Signed32, 1, 0},
    {"UnitListLength", 3204, FieldType::Signed32, 1, 0},
    {"UnitSectionLength", 3208, FieldType::Unsigned16, 1, 0},
    {"MapFileName", 3211, FieldType::Text, 1, 50},
    {"HalfWidth", 19654, FieldType::Unsigned16, 1, 0},
    {"BrushRadius", 19656, FieldType::Unsigned16, 1, 0},
    {"OnePercent", 19660, FieldType::Unsigned16, 1, 0},
    {"ShowWarnings", 19996, FieldType::Flag, 1, 0},
    {"Compensate", 19997, FieldType::Flag, 1, 0},
}};

// Each row must describe its record member exactly: same offset, same total width.
constexpr bool RowMatches(std::string_view name, std::size_t offset, std::size_t bytes) {
    for (const TSettingsField& f : kFields)
        if (name == f.Name) return f.Offset == offset && ElementBytes(f.Kind, f.TextCapacity) * f.Count == bytes;
    return false;
}
static_assert(RowMatches("RandomMethod", offsetof(TMapSettings, RandomMethod), sizeof(TMapSettings::RandomMethod)));
static_assert(RowMatches("RandomExtremity", offsetof(TMapSettings, RandomExtremity), sizeof(TMapSettings::RandomExtremity)));
static_assert(RowMatches("HumanControlled", offsetof(TMapSettings, HumanControlled), sizeof(TMapSettings::HumanControlled)));
static_assert(RowMatches("NumberOfPlayers", offsetof(TMapSettings, NumberOfPlayers), sizeof(TMapSettings::NumberOfPlayers)));
static_assert(RowMatches("LandWater", offsetof(TMapSettings, LandWater), sizeof(TMapSettings::LandWater)));
static_assert(RowMatches("RandomLandWater", offsetof(TMapSettings, RandomLandWater), sizeof(TMapSettings::RandomLandWater)));
static_assert(RowMatches("EnableIslands", offsetof(TMapSettings, EnableIslands), sizeof(TMapSettings::EnableIslands)));
static_assert(RowMatches("BuildableLand", offsetof(TMapSettings, BuildableLand), sizeof(TMapSettings::BuildableLand)));
static_assert(RowMatches("RandomBuildableLand", offsetof(TMapSettings, RandomBuildableLand), sizeof(TMapSettings::RandomBuildableLand)));
static_assert(RowMatches("Rivers", offsetof(TMapSettings, Rivers), sizeof(TMapSettings::Rivers)));
static_assert(RowMatches("MultipleRivers", offsetof(TMapSettings, MultipleRivers), sizeof(TMapSettings::MultipleRivers)));
static_assert(RowMatches("RandomRivers", offsetof(TMapSettings, RandomRivers), sizeof(TMapSettings::RandomRivers)));
static_assert(RowMatches("RiversEnable", offsetof(TMapSettings, RiversEnable), sizeof(TMapSettings::RiversEnable)));
static_assert(RowMatches("Lakes", offsetof(TMapSettings, Lakes), sizeof(TMapSettings::Lakes)));
static_assert(RowMatches("MultipleLakes", offsetof(TMapSettings, MultipleLakes), sizeof(TMapSettings::MultipleLakes)));
static_assert(RowMatches("RandomLakes", offsetof(TMapSettings, RandomLakes), sizeof(TMapSettings::RandomLakes)));
static_assert(RowMatches("LakesEnable", offsetof(TMapSettings, LakesEnable), sizeof(TMapSettings::LakesEnable)));
static_assert(RowMatches("Forest", offsetof(TMapSettings, Forest), sizeof(TMapSettings::Forest)));
static_assert(RowMatches("RandomForest", offsetof(TMapSettings, RandomForest), sizeof(TMapSettings::RandomForest)));
static_assert(RowMatches("ForestEnable", offsetof(TMapSettings, ForestEnable), sizeof(TMapSettings::ForestEnable)));
static_assert(RowMatches("Mountains", offsetof(TMapSettings, Mountains), sizeof(TMapSettings::Mountains)));
static_assert(RowMatches("RandomMountains", offsetof(TMapSettings, RandomMountains), sizeof(TMapSettings::RandomMountains)));
static_assert(RowMatches("MountainsEnable", offsetof(TMapSettings, MountainsEnable), sizeof(TMapSettings::MountainsEnable)));
static_assert(RowMatches("EnableShallowWater", offsetof(TMapSettings, EnableShallowWater), sizeof(TMapSettings::EnableShallowWater)));
static_assert(RowMatches("EnableImpassibleLand", offsetof(TMapSettings, EnableImpassibleLand), sizeof(TMapSettings::EnableImpassibleLand)));
static_assert(RowMatches("ReverseLandAndWaterProperties", offsetof(TMapSettings, ReverseLandAndWaterProperties), sizeof(TMapSettings::ReverseLandAndWaterProperties)));
static_assert(RowMatches("EnableSecretMountainPasses", offsetof(TMapSettings, EnableSecretMountainPasses), sizeof(TMapSettings::EnableSecretMountainPasses)));
static_assert(RowMatches("AddWalls", offsetof(TMapSettings, AddWalls), sizeof(TMapSettings::AddWalls)));
static_assert(RowMatches("BlankMap", offsetof(TMapSettings, BlankMap), sizeof(TMapSettings::BlankMap)));
static_assert(RowMatches("MapDesc", offsetof(TMapSettings, MapDesc), sizeof(TMapSettings::MapDesc)));
static_assert(RowMatches("Race", offsetof(TMapSettings, Race), sizeof(TMapSettings::Race)));
static_assert(RowMatches("Controller", offsetof(TMapSettings, Controller), sizeof(TMapSettings::Controller)));
static_assert(RowMatches("AI", offsetof(TMapSettings, AI), sizeof(TMapSettings::AI)));
static_assert(RowMatches("ResGoldMine", offsetof(TMapSettings, ResGoldMine), sizeof(TMapSettings::ResGoldMine)));
static_assert(RowMatches("ResRanGoldMine", offsetof(TMapSettings, ResRanGoldMine), sizeof(TMapSettings::ResRanGoldMine)));
static_assert(RowMatches("ResOilPat", offsetof(TMapSettings, ResOilPat), sizeof(TMapSettings::ResOilPat)));
static_assert(RowMatches("ResRanOilPat", offsetof(TMapSettings, ResRanOilPat), sizeof(TMapSettings::ResRanOilPat)));
static_assert(RowMatches("ResGoldAmt", offsetof(TMapSettings, ResGoldAmt), sizeof(TMapSettings::ResGoldAmt)));
static_assert(RowMatches("RandomResGoldAmt", offsetof(TMapSettings, RandomResGoldAmt), sizeof(TMapSettings::RandomResGoldAmt)));
static_assert(RowMatches("ResOilAmt", offsetof(TMapSettings, ResOilAmt), sizeof(TMapSettings::ResOilAmt)));
static_assert(RowMatches("RandomResOilAmt", offsetof(TMapSettings, RandomResOilAmt), sizeof(TMapSettings::RandomResOilAmt)));
static_assert(RowMatches("Diff", offsetof(TMapSettings, Diff), sizeof(TMapSettings::Diff)));
static_assert(RowMatches("AllCompDiff", offsetof(TMapSettings, AllCompDiff), sizeof(TMapSettings::AllCompDiff)));
static_assert(RowMatches("AllHumanDiff", offsetof(TMapSettings, AllHumanDiff), sizeof(TMapSettings::AllHumanDiff)));
static_assert(RowMatches("AllComputerPlayers", offsetof(TMapSettings, AllComputerPlayers), sizeof(TMapSettings::AllComputerPlayers)));
static_assert(RowMatches("AllHumanPlayers", offsetof(TMapSettings, AllHumanPlayers), sizeof(TMapSettings::AllHumanPlayers)));
static_assert(RowMatches("DiffRandom", offsetof(TMapSettings, DiffRandom), sizeof(TMapSettings::DiffRandom)));
static_assert(RowMatches("AllHumanPlayersRandom", offsetof(TMapSettings, AllHumanPlayersRandom), sizeof(TMapSettings::AllHumanPlayersRandom)));
static_assert(RowMatches("AllCompPlayersRandom", offsetof(TMapSettings, AllCompPlayersRandom), sizeof(TMapSettings::AllCompPlayersRandom)));
static_assert(RowMatches("AllPlayersPlaced", offsetof(TMapSettings, AllPlayersPlaced), sizeof(TMapSettings::AllPlayersPlaced)));
static_assert(RowMatches("RetryGeneration", offsetof(TMapSettings, RetryGeneration), sizeof(TMapSettings::RetryGeneration)));
static_assert(RowMatches("DecorationChance", offsetof(TMapSettings, DecorationChance), sizeof(TMapSettings::DecorationChance)));
static_assert(RowMatches("Climate", offsetof(TMapSettings, Climate), sizeof(TMapSettings::Climate)));
static_assert(RowMatches("MapSize", offsetof(TMapSettings, MapSize), sizeof(TMapSettings::MapSize)));
static_assert(RowMatches("UnitVisibleRange", offsetof(TMapSettings, UnitVisibleRange), sizeof(TMapSettings::UnitVisibleRange)));
static_assert(RowMatches("UnitHitPoints", offsetof(TMapSettings, UnitHitPoints), sizeof(TMapSettings::UnitHitPoints)));
static_assert(RowMatches("UnitMagicPoints", offsetof(TMapSettings, UnitMagicPoints), sizeof(TMapSettings::UnitMagicPoints)));
static_assert(RowMatches("UnitBuildTime", offsetof(TMapSettings, UnitBuildTime), sizeof(TMapSettings::UnitBuildTime)));
static_assert(RowMatches("UnitGoldCost", offsetof(TMapSettings, UnitGoldCost), sizeof(TMapSettings::UnitGoldCost)));
static_assert(RowMatches("UnitLumberCost", offsetof(TMapSettings, UnitLumberCost), sizeof(TMapSettings::UnitLumberCost)));
static_assert(RowMatches("UnitOilCost", offsetof(TMapSettings, UnitOilCost), sizeof(TMapSettings::UnitOilCost)));
static_assert(RowMatches("UnitAttackRange", offsetof(TMapSettings, UnitAttackRange), sizeof(TMapSettings::UnitAttackRange)));
static_assert(RowMatches("UnitArmor", offsetof(TMapSettings, UnitArmor), sizeof(TMapSettings::UnitArmor)));
static_assert(RowMatches("UnitBasicDamage", offsetof(TMapSettings, UnitBasicDamage), sizeof(TMapSettings::UnitBasicDamage)));
static_assert(RowMatches("UnitPiercingDamage", offsetof(TMapSettings, UnitPiercingDamage), sizeof(TMapSettings::UnitPiercingDamage)));
static_assert(RowMatches("UpgradeStepCost", offsetof(TMapSettings, UpgradeStepCost), sizeof(TMapSettings::UpgradeStepCost)));
static_assert(RowMatches("UpgradeGoldCost", offsetof(TMapSettings, UpgradeGoldCost), sizeof(TMapSettings::UpgradeGoldCost)));
static_assert(RowMatches("UpgradeLumberCost", offsetof(TMapSettings, UpgradeLumberCost), sizeof(TMapSettings::UpgradeLumberCost)));
static_assert(RowMatches("UpgradeOilCost", offsetof(TMapSettings, UpgradeOilCost), sizeof(TMapSettings::UpgradeOilCost)));
static_assert(RowMatches("StartGold", offsetof(TMapSettings, StartGold), sizeof(TMapSettings::StartGold)));
static_assert(RowMatches("StartLumber", offsetof(TMapSettings, StartLumber), sizeof(TMapSettings::StartLumber)));
static_assert(RowMatches("StartOil", offsetof(TMapSettings, StartOil), sizeof(TMapSettings::StartOil)));
static_assert(RowMatches("RandomStartGold", offsetof(TMapSettings, RandomStartGold), sizeof(TMapSettings::RandomStartGold)));
static_assert(RowMatches("RandomStartLumber", offsetof(TMapSettings, RandomStartLumber), sizeof(TMapSettings::RandomStartLumber)));
static_assert(RowMatches("RandomStartOil", offsetof(TMapSettings, RandomStartOil), sizeof(TMapSettings::RandomStartOil)));
static_assert(RowMatches("UnitRace", offsetof(TMapSettings, UnitRace), sizeof(TMapSettings::UnitRace)));
static_assert(RowMatches("RandomUnitVisibleRange", offsetof(TMapSettings, RandomUnitVisibleRange), sizeof(TMapSettings::RandomUnitVisibleRange)));
static_assert(RowMatches("RandomUnitHitPoints", offsetof(TMapSettings, RandomUnitHitPoints), sizeof(TMapSettings::RandomUnitHitPoints)));
static_assert(RowMatches("RandomUnitMagicPoints", offsetof(TMapSettings, RandomUnitMagicPoints), sizeof(TMapSettings::RandomUnitMagicPoints)));
static_assert(RowMatches("RandomUnitBuildTime", offsetof(TMapSettings, RandomUnitBuildTime), sizeof(TMapSettings::RandomUnitBuildTime)));
static_assert(RowMatches("RandomUnitGoldCost", offsetof(TMapSettings, RandomUnitGoldCost), sizeof(TMapSettings::RandomUnitGoldCost)));
static_assert(RowMatches("RandomUnitLumberCost", offsetof(TMapSettings, RandomUnitLumberCost), sizeof(TMapSettings::RandomUnitLumberCost)));
static_assert(RowMatches("RandomUnitOilCost", offsetof(TMapSettings, RandomUnitOilCost), sizeof(TMapSettings::RandomUnitOilCost)));
static_assert(RowMatches("RandomUnitAttackRange", offsetof(TMapSettings, RandomUnitAttackRange), sizeof(TMapSettings::RandomUnitAttackRange)));
static_assert(RowMatches("RandomUnitArmor", offsetof(TMapSettings, RandomUnitArmor), sizeof(TMapSettings::RandomUnitArmor)));
static_assert(RowMatches("RandomUnitBasicDamage", offsetof(TMapSettings, RandomUnitBasicDamage), sizeof(TMapSettings::RandomUnitBasicDamage)));
static_assert(RowMatches("RandomUnitPiercingDamage", offsetof(TMapSettings, RandomUnitPiercingDamage), sizeof(TMapSettings::RandomUnitPiercingDamage)));
static_assert(RowMatches("RandomUpgradeStepCost", offsetof(TMapSettings, RandomUpgradeStepCost), sizeof(TMapSettings::RandomUpgradeStepCost)));
static_assert(RowMatches("RandomUpgradeGoldCost", offsetof(TMapSettings, RandomUpgradeGoldCost), sizeof(TMapSettings::RandomUpgradeGoldCost)));
static_assert(RowMatches("RandomUpgradeLumberCost", offsetof(TMapSettings, RandomUpgradeLumberCost), sizeof(TMapSettings::RandomUpgradeLumberCost)));
static_assert(RowMatches("RandomUpgradeOilCost", offsetof(TMapSettings, RandomUpgradeOilCost), sizeof(TMapSettings::RandomUpgradeOilCost)));
static_assert(RowMatches("StageCount", offsetof(TMapSettings, StageCount), sizeof(TMapSettings::StageCount)));
static_assert(RowMatches("UnitListLength", offsetof(TMapSettings, UnitListLength), sizeof(TMapSettings::UnitListLength)));
static_assert(RowMatches("UnitSectionLength", offsetof(TMapSettings, UnitSectionLength), sizeof(TMapSettings::UnitSectionLength)));
static_assert(RowMatches("MapFileName", offsetof(TMapSettings, MapFileName), sizeof(TMapSettings::MapFileName)));
static_assert(RowMatches("HalfWidth", offsetof(TMapSettings, HalfWidth), sizeof(TMapSettings::HalfWidth)));
static_assert(RowMatches("BrushRadius", offsetof(TMapSettings, BrushRadius), sizeof(TMapSettings::BrushRadius)));
static_assert(RowMatches("OnePercent", offsetof(TMapSettings, OnePercent), sizeof(TMapSettings::OnePercent)));
static_assert(RowMatches("ShowWarnings", offsetof(TMapSettings, ShowWarnings), sizeof(TMapSettings::ShowWarnings)));
static_assert(RowMatches("Compensate", offsetof(TMapSettings, Compensate), sizeof(TMapSettings::Compensate)));

constexpr bool RowsAscendAndDoNotOverlap() {
    for (std::size_t i = 1; i < kFields.size(); ++i) {
        const TSettingsField& p = kFields[i - 1];
        if (p.Offset + ElementBytes(p.Kind, p.TextCapacity) * p.Count > kFields[i].Offset) return false;
    }
    const TSettingsField& last = kFields.back();
    return last.Offset + ElementBytes(last.Kind, last.TextCapacity) * last.Count <= kSettingsImageSize;
}
static_assert(RowsAscendAndDoNotOverlap());

struct TRange {
    long long Low;
    long long High;
    const char* TypeName;
};

TRange RangeOf(FieldType kind) {
    switch (kind) {
        case FieldType::UnsignedByte: return {0, 255, "an unsigned byte"};
        case FieldType::SignedByte: return {-128, 127, "a signed byte"};
        case FieldType::Flag: return {0, 1, "a flag"};
        case FieldType::Signed32:
            return {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), "a signed 32-bit number"};
        case FieldType::Unsigned16: return {0, 65535, "an unsigned 16-bit number"};
        default: return {0, 0, ""};
    }
}

unsigned char* ElementAt(TMapSettings& s, const TFieldRef& ref) {
    return reinterpret_cast<unsigned char*>(&s) + ref.Field->Offset + (ref.Index - 1) * ElementSize(*ref.Field);
}
const unsigned char* ElementAt(const TMapSettings& s, const TFieldRef& ref) {
    return reinterpret_cast<const unsigned char*>(&s) + ref.Field->Offset + (ref.Index - 1) * ElementSize(*ref.Field);
}

std::string Quoted(std::string_view text, char quote) {
    static const char* hex = "0123456789ABCDEF";
    std::string out(1, quote);
    for (char c : text) {
        auto b = static_cast<unsigned char>(c);
        if (c == quote || c == '\\') {
            out += '\\';
            out += c;
        } else if (b >= 0x20 && b < 0x7F) {
            out += c;
        } else {
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 15];
        }
    }
    out += quote;
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A value in the given quotes loses them and has its escapes undone; any other value is taken
// as it stands.
std::string Unquoted(std::string_view value, char quote, const std::string& culprit) {
    if (value.size() < 2 || value.front() != quote || value.back() != quote) return std::string(value);
    std::string out;
    std::string_view inner = value.substr(1, value.size() - 2);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        char c = inner[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i + 1 >= inner.size()) throw FieldError(culprit + ": the value ends in a lone backslash");
        char e = inner[++i];
        if (e == 'x') {
            int hi = i + 1 < inner.size() ? HexDigit(inner[i + 1]) : -1;
            int lo = i + 2 < inner.size() ? HexDigit(inner[i + 2]) : -1;
            if (hi < 0 || lo < 0) throw FieldError(culprit + ": \\x needs two hexadecimal digits");
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else if (e == '\\' || e == '"' || e == '\'') {
            out += e;
        } else {
            throw FieldError(culprit + ": unknown escape \\" + std::string(1, e));
        }
    }
    return out;
}

long long ParseWhole(std::string_view value, const TRange& range, const std::string& culprit) {
    std::string_view digits = value;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    const bool plusSign = digits.size() != value.size();
    const FieldError notWhole(culprit + ": \"" + std::string(value) + "\" is not a whole number");
    if (digits.empty() || (plusSign && digits.front() == '-')) throw notWhole;
    long long n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (end != digits.data() + digits.size()) throw notWhole;
    if (ec == std::errc::result_out_of_range || n < range.Low || n > range.High)
        throw FieldError(culprit + ": " + std::string(value) + " does not fit " + range.TypeName + " (" +
                         std::to_string(range.Low) + " to " + std::to_string(range.High) + ")");
    if (ec != std::errc()) throw notWhole;
    return n;
}

}  // namespace

std::size_t ElementSize(const TSettingsField& field) { return ElementBytes(field.Kind, field.TextCapacity); }

std::span<const TSettingsField> SettingsFields() { return kFields; }

const TSettingsField* FindSettingsField(std::string_view name) {
    for (const TSettingsField& f : kFields)
        if (name == f.Name) return &f;
    return nullptr;
}

TFieldRef ParseFieldRef(std::string_view text) {
    std::string_view name = text;
    std::string_view index;
    bool indexed = false;
    if (auto open = text.find('['); open != std::string_view::npos) {
        if (text.back() != ']') throw FieldError("\"" + std::string(text) + "\" is not a field name like Controller[3]");
        name = text.substr(0, open);
        index = text.substr(open + 1, text.size() - open - 2);
        indexed = true;
    }
    const TSettingsField* field = FindSettingsField(name);
    if (!field) throw FieldError("\"" + std::string(name) + "\" is not a settings field");
    std::string fieldName = field->Name;
    if (!indexed) {
        if (field->Count > 1)
            throw FieldError(fieldName + " is an array of " + std::to_string(field->Count) + "; name one element, " +
                             fieldName + "[1] to " + fieldName + "[" + std::to_string(field->Count) + "]");
        return {field, 1};
    }
    if (field->Count == 1) throw FieldError(fieldName + " is a single value and takes no index");
    std::size_t k = 0;
    auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), k);
    if (index.empty() || end != index.data() + index.size())
        throw FieldError(std::string(text) + ": the index is not a whole number");
    if (ec != std::errc() || k < 1 || k > field->Count)
        throw FieldError(std::string(text) + ": index out of range (" + fieldName + " runs from 1 to " +
                         std::to_string(field->Count) + ")");
    return {field, k};
}

std::string FieldRefName(const TFieldRef& ref) {
    std::string name = ref.Field->Name;
    if (ref.Field->Count > 1) name += "[" + std::to_string(ref.Index) + "]";
    return name;
}

std::string GetFieldText(const TMapSettings& settings, const TFieldRef& ref) {
    const unsigned char* p = ElementAt(settings, ref);
    switch (ref.Field->Kind) {
        case FieldType::UnsignedByte:
        case FieldType::Flag: return std::to_string(p[0]);
        case FieldType::SignedByte: return std::to_string(static_cast<int8_t>(p[0]));
        case FieldType::Signed32: {
            int32_t v;
            std::memcpy(&v, p, sizeof v);
            return std::to_string(v);
        }
        case FieldType::Unsigned16: {
            uint16_t v;
            std::memcpy(&v, p, sizeof v);
            return std::to_string(v);
        }
        case FieldType::Char: return Quoted(std::string_view(reinterpret_cast<const char*>(p), 1), '\'');
        case FieldType::Text: {
            // A stored length above the capacity (only a hand-made file holds one) reads as the capacity.
            std::size_t len = std::min<std::size_t>(p[0], ref.Field->TextCapacity);
            return Quoted(std::string_view(reinterpret_cast<const char*>(p + 1), len), '"');
        }
    }
    return {};
}

void SetFieldText(TMapSettings& settings, const TFieldRef& ref, std::string_view value) {
    const std::string culprit = FieldRefName(ref);
    unsigned char* p = ElementAt(settings, ref);
    switch (ref.Field->Kind) {
        case FieldType::UnsignedByte:
        case FieldType::SignedByte:
        case FieldType::Flag: {
            long long n = ParseWhole(value, RangeOf(ref.Field->Kind), culprit);
            p[0] = static_cast<unsigned char>(n & 0xFF);
            return;
        }
        case FieldType::Signed32: {
            auto v = static_cast<int32_t>(ParseWhole(value, RangeOf(ref.Field->Kind), culprit));
            std::memcpy(p, &v, sizeof v);
            return;
        }
        case FieldType::Unsigned16: {
            auto v = static_cast<uint16_t>(ParseWhole(value, RangeOf(ref.Field->Kind), culprit));
            std::memcpy(p, &v, sizeof v);
            return;
        }
        case FieldType::Char: {
            std::string c = Unquoted(value, '\'', culprit);
            if (c.size() != 1)
                throw FieldError(culprit + ": \"" + std::string(value) + "\" is not a single character");
            p[0] = static_cast<unsigned char>(c[0]);
            return;
        }
        case FieldType::Text: {
            std::string text = Unquoted(value, '"', culprit);
            if (text.size() > ref.Field->TextCapacity)
                throw FieldError(culprit + ": a text of " + std::to_string(text.size()) +
                                 " characters does not fit (at most " + std::to_string(ref.Field->TextCapacity) + ")");
            p[0] = static_cast<unsigned char>(text.size());
            std::memcpy(p + 1, text.data(), text.size());
            return;
        }
    }
}

void ApplyFieldAssignment(TMapSettings& settings, std::string_view assignment) {
    auto eq = assignment.find('=');
    if (eq == std::string_view::npos)
        throw FieldError("\"" + std::string(assignment) + "\" is not an assignment Name=Value");
    SetFieldText(settings, ParseFieldRef(assignment.substr(0, eq)), assignment.substr(eq + 1));
}

}  // namespace terrivox
