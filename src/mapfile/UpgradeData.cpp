// The upgrade data section: research time and costs of the 52 upgrades from the record, then
// the game's own icon, group and flag of each. Costs are whole amounts here, unlike the units'.
#include "mapfile/MapSections.h"
#include "mapfile/RangeTable.h"

namespace terrivox {
namespace {

// The section is written column by column: one value for all 52 upgrades, then the next value for
// all of them, so an upgrade is known only by its position. Costs come from the record, while
// icons, groups and flags are fixed here. The length counts what follows the header: 2 for the
// leading word, 52 step-cost bytes, five word columns of 104 bytes and 208 bytes of flags, 782 in
// all. Adding or widening a column must change it too.
constexpr uint32_t kUpgradeDataLength = 782;

// Positions count from 0 while the record's arrays count from 1, so entry 0 belongs to upgrade 1.
constexpr std::array<uint32_t, kUpgrades> kUpgradeIcon = {
    117, 118, 120, 121, 125, 126, 128, 129, 165, 166, 168, 169, 145, 146, 148, 149, 154, 155,
    151, 152, 138, 139, 140, 141, 6,   132, 133, 134, 7,   135, 136, 137, 11,  10,  106, 107,
    110, 100, 101, 94,  95,  115, 105, 111, 112, 114, 103, 104, 96,  98,  97,  108};

// Each run is first position, last position and value, both ends included: {4, 7, 0} gives
// positions 4 to 7 group 0.
constexpr std::array<uint32_t, kUpgrades> kUpgradeGroup = ExpandRuns<kUpgrades>(
    {{0, 3, 1},    {4, 7, 0},    {8, 11, 2},   {12, 15, 3},  {16, 19, 4},  {20, 23, 6},
     {24, 24, 7},  {25, 25, 8},  {26, 26, 9},  {27, 27, 10}, {28, 28, 7},  {29, 29, 8},
     {30, 30, 9},  {31, 31, 10}, {32, 33, 20}, {34, 34, 0},  {35, 35, 1},  {36, 36, 3},
     {37, 37, 4},  {38, 38, 5},  {39, 39, 6},  {40, 40, 7},  {41, 41, 8},  {42, 42, 9},
     {43, 43, 10}, {44, 44, 11}, {45, 45, 13}, {46, 46, 14}, {47, 47, 15}, {48, 48, 16},
     {49, 49, 17}, {50, 50, 18}, {51, 51, 19}});

constexpr std::array<uint32_t, kUpgrades> kUpgradeFlags = ExpandRuns<kUpgrades>(
    {{0, 0, 0x4},        {1, 1, 0x8},       {2, 2, 0x4},       {3, 3, 0x8},       {4, 6, 0x1},
     {7, 7, 0x2},        {8, 8, 0x10},      {9, 9, 0x20},      {10, 10, 0x10},    {11, 11, 0x20},
     {12, 12, 0x40},     {13, 13, 0x80},    {14, 14, 0x40},    {15, 15, 0x80},    {16, 16, 0x100},
     {17, 17, 0x200},    {18, 18, 0x100},   {19, 19, 0x200},   {20, 20, 0x1000},  {21, 21, 0x2000},
     {22, 22, 0x1000},   {23, 23, 0x2000},  {24, 24, 0x10000}, {25, 25, 0x20000}, {26, 26, 0x40000},
     {27, 27, 0x80000},  {28, 28, 0x10000}, {29, 29, 0x20000}, {30, 30, 0x40000}, {31, 31, 0x80000},
     {32, 33, 0x100000}, {34, 34, 0x1},     {35, 35, 0x2},     {36, 36, 0x8},     {37, 37, 0x10},
     {38, 38, 0x20},     {39, 39, 0x40},    {40, 40, 0x80},    {41, 41, 0x100},   {42, 42, 0x200},
     {43, 43, 0x400},    {44, 44, 0x800},   {45, 45, 0x2000},  {46, 46, 0x4000},  {47, 47, 0x8000},
     {48, 48, 0x10000},  {49, 49, 0x20000}, {50, 50, 0x40000}, {51, 51, 0x80000}});

void PutCosts(TMapOutput& out, const OneBased<int32_t, kUpgrades>& costs) {
    // Only the low 16 bits fit the file's word, so 70000 would be written as 4464 and -1 as 65535.
    for (int g = 1; g <= kUpgrades; ++g) out.PutWord(static_cast<uint16_t>(costs[g] & 0xFFFF));
}

}  // namespace

void WriteUpgradeData(TMapOutput& out, const TMapSettings& s) {
    out.PutSectionHeader("UGRD", kUpgradeDataLength);
    out.PutWord(0);  // use the tables below, not the game's defaults
    for (int g = 1; g <= kUpgrades; ++g) out.PutBytes(s.UpgradeStepCost[g]);
    PutCosts(out, s.UpgradeGoldCost);
    PutCosts(out, s.UpgradeLumberCost);
    PutCosts(out, s.UpgradeOilCost);
    for (uint32_t v : kUpgradeIcon) out.PutWord(static_cast<uint16_t>(v));
    for (uint32_t v : kUpgradeGroup) out.PutWord(static_cast<uint16_t>(v));
    // Flags reach 0x100000, past 16 bits, so this column alone takes four bytes an entry.
    for (uint32_t v : kUpgradeFlags) out.PutDWord(v);
}

}  // namespace terrivox
