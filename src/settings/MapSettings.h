// The settings record: everything a user chooses for a map, in one fixed 20000-byte layout
// whose raw image is the ".vxp" configuration file. Every offset is part of that file format,
// so each one is checked below at compile time.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <string>
#include <string_view>

namespace terrivox {

// The image is copied to and from disk byte for byte; multi-byte fields are little-endian on
// disk, which holds only because the host is little-endian too.
static_assert(std::endian::native == std::endian::little,
              "the settings image is stored in host byte order and must be little-endian");

// An array indexed from 1, as the per-player, per-unit-type and per-upgrade fields are.
// Same size and layout as T[N].
template <typename T, std::size_t N>
struct OneBased {
    T v[N];
    static constexpr std::size_t size() { return N; }
    // k runs from 1 to N and is not checked: with N = 8, k = 8 reaches v[7], while k = 0 would
    // wrap to a huge unsigned index outside the array.
    constexpr T& operator[](std::size_t k) { return v[k - 1]; }
    constexpr const T& operator[](std::size_t k) const { return v[k - 1]; }
};

// A length-prefixed text of at most N characters: one length byte, then N character bytes of
// which only the first `len` count.
template <std::size_t N>
struct ShortString {
    // One byte bounds the count at 255, so N must not exceed that. The whole text takes N + 1
    // bytes in the record.
    uint8_t len;
    // No terminating zero is stored, so these bytes must not be handed to C string functions;
    // str() builds its result from the length instead.
    char chars[N];
    static constexpr std::size_t capacity() { return N; }
    // A stored length above N (only a hand-made file can hold one) reads as N.
    std::string str() const { return std::string(chars, len > N ? N : len); }
    // Keeps the first N characters of `s`.
    void assign(std::string_view s) {
        // The cut to N comes before the narrowing: 300 characters with N = 32 store a length of
        // 32, whereas narrowing first would turn 300 into 44.
        len = static_cast<uint8_t>(s.size() > N ? N : s.size());
        // Characters past the new length keep what an earlier, longer text left there, so two
        // records with equal texts can still differ byte for byte.
        for (std::size_t i = 0; i < len; ++i) chars[i] = s[i];
    }
};

// Fields stand in file order, and the gaps that alignment would open are spelled out as Reserved
// members named after their offset. No member has an initializer, so a plain local record starts
// with indeterminate contents; ZeroSettings gives a defined one.
struct TMapSettings {
    uint8_t RandomMethod;
    int8_t RandomExtremity;
    int8_t HumanControlled;
    // Besides being a setting, this is the center around which resolution draws the numbers of
    // gold mines and oil patches when those are marked Random.
    int8_t NumberOfPlayers;
    // The land amounts are drawn from 0 to 100 when their marker is set, which fits a signed byte.
    // A nonzero marker means Random.
    int8_t LandWater;
    uint8_t RandomLandWater;
    uint8_t EnableIslands;
    int8_t BuildableLand;
    uint8_t RandomBuildableLand;
    int8_t Rivers;
    uint8_t MultipleRivers;
    uint8_t RandomRivers;
    // PrepareGeneration derives this switch, like those for lakes, forest and mountains, from its
    // amount being above 0, so whatever a loaded file holds here is overwritten before generation.
    uint8_t RiversEnable;
    int8_t Lakes;
    uint8_t MultipleLakes;
    uint8_t RandomLakes;
    uint8_t LakesEnable;
    int8_t Forest;
    uint8_t RandomForest;
    uint8_t ForestEnable;
    int8_t Mountains;
    uint8_t RandomMountains;
    uint8_t MountainsEnable;
    uint8_t EnableShallowWater;
    uint8_t EnableImpassibleLand;
    uint8_t ReverseLandAndWaterProperties;
    uint8_t EnableSecretMountainPasses;
    uint8_t AddWalls;
    uint8_t BlankMap;
    ShortString<32> MapDesc;
    OneBased<uint8_t, 8> Race;
    // Zero is a meaningful code here: an all-zero record has eight players with a random rescue
    // controller, not eight empty places. An unused player needs ControllerNone.
    OneBased<uint8_t, 8> Controller;
    OneBased<uint8_t, 8> AI;
    int8_t ResGoldMine;
    uint8_t ResRanGoldMine;
    // When marked Random, the count is also the upper bound of its own draw. Resolving the same
    // record again would therefore draw under the previous result, which is why the user's copy
    // has to be put back between runs.
    int8_t ResOilPat;
    uint8_t ResRanOilPat;
    // Bytes 90 and 91 bring the following int32_t to offset 92, a multiple of 4.
    uint8_t Reserved90[2];
    int32_t ResGoldAmt;
    uint8_t RandomResGoldAmt;
    uint8_t Reserved97[3];
    int32_t ResOilAmt;
    uint8_t RandomResOilAmt;
    // A player's level, drawn from 1 to 10 when its DiffRandom entry is set, unless one of the
    // group switches below applies first.
    OneBased<int8_t, 8> Diff;
    int8_t AllCompDiff;
    int8_t AllHumanDiff;
    // This switch takes precedence over DiffRandom and gives AllCompDiff to every player that is
    // neither human nor ControllerNone, rescue players included.
    uint8_t AllComputerPlayers;
    uint8_t AllHumanPlayers;
    OneBased<uint8_t, 8> DiffRandom;
    uint8_t AllHumanPlayersRandom;
    uint8_t AllCompPlayersRandom;
    uint8_t AllPlayersPlaced;
    uint8_t RetryGeneration;
    uint8_t Reserved129[2];
    // PrepareGeneration sets this to 7 on each call, so a stored value does not survive into
    // generation.
    uint8_t DecorationChance;
    int32_t Climate;
    // Zero is itself the Random marker, with no separate flag; resolution replaces it with 32, 64,
    // 96 or 128.
    int32_t MapSize;
    // Byte tables may start anywhere, so the next one sits at the odd offset 141. Its 79 entries
    // end at 220, just where the four-byte hit points need a multiple of 4.
    uint8_t Reserved140[1];
    OneBased<uint8_t, 79> UnitVisibleRange;
    OneBased<int32_t, 79> UnitHitPoints;
    OneBased<uint8_t, 79> UnitMagicPoints;
    OneBased<uint8_t, 79> UnitBuildTime;
    OneBased<uint8_t, 79> UnitGoldCost;
    OneBased<uint8_t, 79> UnitLumberCost;
    OneBased<uint8_t, 79> UnitOilCost;
    OneBased<uint8_t, 79> UnitAttackRange;
    OneBased<uint8_t, 79> UnitArmor;
    OneBased<uint8_t, 79> UnitBasicDamage;
    OneBased<uint8_t, 79> UnitPiercingDamage;
    OneBased<uint8_t, 52> UpgradeStepCost;
    uint8_t Reserved1299[1];
    // Costs are four bytes wide although a random draw is bounded by 255; an unmarked cost keeps
    // its full value.
    OneBased<int32_t, 52> UpgradeGoldCost;
    OneBased<int32_t, 52> UpgradeLumberCost;
    OneBased<int32_t, 52> UpgradeOilCost;
    OneBased<int32_t, 8> StartGold;
    OneBased<int32_t, 8> StartLumber;
    OneBased<int32_t, 8> StartOil;
    OneBased<uint8_t, 8> RandomStartGold;
    OneBased<uint8_t, 8> RandomStartLumber;
    OneBased<uint8_t, 8> RandomStartOil;
    OneBased<char, 79> UnitRace;
    // The marker tables run parallel to the value tables: a nonzero entry u makes resolution
    // redraw entry u of the matching statistic and leaves the other entries alone.
    OneBased<uint8_t, 79> RandomUnitVisibleRange;
    OneBased<uint8_t, 79> RandomUnitHitPoints;
    OneBased<uint8_t, 79> RandomUnitMagicPoints;
    OneBased<uint8_t, 79> RandomUnitBuildTime;
    OneBased<uint8_t, 79> RandomUnitGoldCost;
    OneBased<uint8_t, 79> RandomUnitLumberCost;
    OneBased<uint8_t, 79> RandomUnitOilCost;
    OneBased<uint8_t, 79> RandomUnitAttackRange;
    OneBased<uint8_t, 79> RandomUnitArmor;
    OneBased<uint8_t, 79> RandomUnitBasicDamage;
    OneBased<uint8_t, 79> RandomUnitPiercingDamage;
    OneBased<uint8_t, 52> RandomUpgradeStepCost;
    OneBased<uint8_t, 52> RandomUpgradeGoldCost;
    OneBased<uint8_t, 52> RandomUpgradeLumberCost;
    OneBased<uint8_t, 52> RandomUpgradeOilCost;
    int32_t StageCount;
    int32_t UnitListLength;
    uint16_t UnitSectionLength;
    uint8_t Reserved3210[1];
    ShortString<50> MapFileName;
    // Holds the distance between the file name, which ends at 3262, and HalfWidth: 3262 + 16392 =
    // 19654. A new field carved out of it must shrink it by the same number of bytes.
    uint8_t Reserved3262[16392];
    uint16_t HalfWidth;
    uint16_t BrushRadius;
    uint8_t Reserved19658[2];
    uint16_t OnePercent;
    uint8_t Reserved19662[2];
    uint8_t MapFileState[332];
    uint8_t ShowWarnings;
    uint8_t Compensate;
    // Closes the record at 20000 bytes, already a multiple of its four-byte alignment, so no
    // hidden tail padding is added.
    uint8_t Reserved19998[2];
};

static_assert(sizeof(TMapSettings) == 20000);
// Copying the record as raw bytes, and filling it with memset, is only defined for a trivially
// copyable type; a std::string member, for instance, would stop the build here.
static_assert(std::is_trivially_copyable_v<TMapSettings>);
// offsetof is only guaranteed for standard-layout types, so the checks below lean on this one.
static_assert(std::is_standard_layout_v<TMapSettings>);
// The size check alone would miss two swapped fields of equal size; these catch it. A byte
// inserted ahead of Rivers would fail every check from offset 9 until a reserved gap absorbed it.
static_assert(offsetof(TMapSettings, RandomMethod) == 0);
static_assert(offsetof(TMapSettings, RandomExtremity) == 1);
static_assert(offsetof(TMapSettings, HumanControlled) == 2);
static_assert(offsetof(TMapSettings, NumberOfPlayers) == 3);
static_assert(offsetof(TMapSettings, LandWater) == 4);
static_assert(offsetof(TMapSettings, RandomLandWater) == 5);
static_assert(offsetof(TMapSettings, EnableIslands) == 6);
static_assert(offsetof(TMapSettings, BuildableLand) == 7);
static_assert(offsetof(TMapSettings, RandomBuildableLand) == 8);
static_assert(offsetof(TMapSettings, Rivers) == 9);
static_assert(offsetof(TMapSettings, MultipleRivers) == 10);
static_assert(offsetof(TMapSettings, RandomRivers) == 11);
static_assert(offsetof(TMapSettings, RiversEnable) == 12);
static_assert(offsetof(TMapSettings, Lakes) == 13);
static_assert(offsetof(TMapSettings, MultipleLakes) == 14);
static_assert(offsetof(TMapSettings, RandomLakes) == 15);
static_assert(offsetof(TMapSettings, LakesEnable) == 16);
static_assert(offsetof(TMapSettings, Forest) == 17);
static_assert(offsetof(TMapSettings, RandomForest) == 18);
static_assert(offsetof(TMapSettings, ForestEnable) == 19);
static_assert(offsetof(TMapSettings, Mountains) == 20);
static_assert(offsetof(TMapSettings, RandomMountains) == 21);
static_assert(offsetof(TMapSettings, MountainsEnable) == 22);
static_assert(offsetof(TMapSettings, EnableShallowWater) == 23);
static_assert(offsetof(TMapSettings, EnableImpassibleLand) == 24);
static_assert(offsetof(TMapSettings, ReverseLandAndWaterProperties) == 25);
static_assert(offsetof(TMapSettings, EnableSecretMountainPasses) == 26);
static_assert(offsetof(TMapSettings, AddWalls) == 27);
static_assert(offsetof(TMapSettings, BlankMap) == 28);
static_assert(offsetof(TMapSettings, MapDesc) == 29);
static_assert(offsetof(TMapSettings, Race) == 62);
static_assert(offsetof(TMapSettings, Controller) == 70);
static_assert(offsetof(TMapSettings, AI) == 78);
static_assert(offsetof(TMapSettings, ResGoldMine) == 86);
static_assert(offsetof(TMapSettings, ResRanGoldMine) == 87);
static_assert(offsetof(TMapSettings, ResOilPat) == 88);
static_assert(offsetof(TMapSettings, ResRanOilPat) == 89);
static_assert(offsetof(TMapSettings, ResGoldAmt) == 92);
static_assert(offsetof(TMapSettings, RandomResGoldAmt) == 96);
static_assert(offsetof(TMapSettings, ResOilAmt) == 100);
static_assert(offsetof(TMapSettings, RandomResOilAmt) == 104);
static_assert(offsetof(TMapSettings, Diff) == 105);
static_assert(offsetof(TMapSettings, AllCompDiff) == 113);
static_assert(offsetof(TMapSettings, AllHumanDiff) == 114);
static_assert(offsetof(TMapSettings, AllComputerPlayers) == 115);
static_assert(offsetof(TMapSettings, AllHumanPlayers) == 116);
static_assert(offsetof(TMapSettings, DiffRandom) == 117);
static_assert(offsetof(TMapSettings, AllHumanPlayersRandom) == 125);
static_assert(offsetof(TMapSettings, AllCompPlayersRandom) == 126);
static_assert(offsetof(TMapSettings, AllPlayersPlaced) == 127);
static_assert(offsetof(TMapSettings, RetryGeneration) == 128);
static_assert(offsetof(TMapSettings, DecorationChance) == 131);
static_assert(offsetof(TMapSettings, Climate) == 132);
static_assert(offsetof(TMapSettings, MapSize) == 136);
static_assert(offsetof(TMapSettings, UnitVisibleRange) == 141);
static_assert(offsetof(TMapSettings, UnitHitPoints) == 220);
static_assert(offsetof(TMapSettings, UnitMagicPoints) == 536);
static_assert(offsetof(TMapSettings, UnitBuildTime) == 615);
static_assert(offsetof(TMapSettings, UnitGoldCost) == 694);
static_assert(offsetof(TMapSettings, UnitLumberCost) == 773);
static_assert(offsetof(TMapSettings, UnitOilCost) == 852);
static_assert(offsetof(TMapSettings, UnitAttackRange) == 931);
static_assert(offsetof(TMapSettings, UnitArmor) == 1010);
static_assert(offsetof(TMapSettings, UnitBasicDamage) == 1089);
static_assert(offsetof(TMapSettings, UnitPiercingDamage) == 1168);
static_assert(offsetof(TMapSettings, UpgradeStepCost) == 1247);
static_assert(offsetof(TMapSettings, UpgradeGoldCost) == 1300);
static_assert(offsetof(TMapSettings, UpgradeLumberCost) == 1508);
static_assert(offsetof(TMapSettings, UpgradeOilCost) == 1716);
static_assert(offsetof(TMapSettings, StartGold) == 1924);
static_assert(offsetof(TMapSettings, StartLumber) == 1956);
static_assert(offsetof(TMapSettings, StartOil) == 1988);
static_assert(offsetof(TMapSettings, RandomStartGold) == 2020);
static_assert(offsetof(TMapSettings, RandomStartLumber) == 2028);
static_assert(offsetof(TMapSettings, RandomStartOil) == 2036);
static_assert(offsetof(TMapSettings, UnitRace) == 2044);
static_assert(offsetof(TMapSettings, RandomUnitVisibleRange) == 2123);
static_assert(offsetof(TMapSettings, RandomUnitHitPoints) == 2202);
static_assert(offsetof(TMapSettings, RandomUnitMagicPoints) == 2281);
static_assert(offsetof(TMapSettings, RandomUnitBuildTime) == 2360);
static_assert(offsetof(TMapSettings, RandomUnitGoldCost) == 2439);
static_assert(offsetof(TMapSettings, RandomUnitLumberCost) == 2518);
static_assert(offsetof(TMapSettings, RandomUnitOilCost) == 2597);
static_assert(offsetof(TMapSettings, RandomUnitAttackRange) == 2676);
static_assert(offsetof(TMapSettings, RandomUnitArmor) == 2755);
static_assert(offsetof(TMapSettings, RandomUnitBasicDamage) == 2834);
static_assert(offsetof(TMapSettings, RandomUnitPiercingDamage) == 2913);
static_assert(offsetof(TMapSettings, RandomUpgradeStepCost) == 2992);
static_assert(offsetof(TMapSettings, RandomUpgradeGoldCost) == 3044);
static_assert(offsetof(TMapSettings, RandomUpgradeLumberCost) == 3096);
static_assert(offsetof(TMapSettings, RandomUpgradeOilCost) == 3148);
static_assert(offsetof(TMapSettings, StageCount) == 3200);
static_assert(offsetof(TMapSettings, UnitListLength) == 3204);
static_assert(offsetof(TMapSettings, UnitSectionLength) == 3208);
static_assert(offsetof(TMapSettings, MapFileName) == 3211);
static_assert(offsetof(TMapSettings, HalfWidth) == 19654);
static_assert(offsetof(TMapSettings, BrushRadius) == 19656);
static_assert(offsetof(TMapSettings, OnePercent) == 19660);
static_assert(offsetof(TMapSettings, MapFileState) == 19664);
static_assert(offsetof(TMapSettings, ShowWarnings) == 19996);
static_assert(offsetof(TMapSettings, Compensate) == 19997);
constexpr std::size_t kSettingsImageSize = sizeof(TMapSettings);

// Code tables of the record's fields.
enum RandomMethodCode : uint8_t {
    RangedMethod = 0,
    WeightedMethod = 1,
    RawMethod = 2,
    RandomOfThree = 3
};
// The numbers are stored in the file and cannot be reassigned. The two concrete rescue codes must
// also stay adjacent, since resolution adds 0 or 1 to ControllerRescuePassive.
enum ControllerCode : uint8_t {
    ControllerRescueRandom = 0,
    ControllerNone = 3,
    ControllerComputer = 4,
    ControllerHuman = 5,
    ControllerRescuePassive = 6,
    ControllerRescueActive = 7,
};
// The codes are not contiguous, so a random strategy is picked from a table of the four concrete
// ones rather than by drawing a number directly.
enum AICode : uint8_t {
    AILandAttack = 0,
    AIPassive = 1,
    AISeaAttack = 25,
    AIAirAttack = 26,
    AIRandom = 255
};
// A random climate resolves to 0, 1 or 2.
constexpr int kClimateRandom = 4;
constexpr int kRaceRandom = 2;
// This and the two counts below must equal the array sizes written out in the record: loops run up
// to them, and OneBased would not stop an index past the end.
constexpr int kPlayers = 8;
constexpr int kUnitTypes = 79;
constexpr int kUpgrades = 52;

// A zero-filled record, as the program holds before anything fills it.
inline TMapSettings ZeroSettings() {
    TMapSettings s;
    // Clears every byte, reserved ones included, so an image written from this record holds no
    // leftover memory.
    std::memset(&s, 0, sizeof s);
    return s;
}

}  // namespace terrivox
