/*
 * Builds a constant table that lets callers read, write and look up the default of a unit
 * statistic without knowing its array or element type. One macro makes each row from a single
 * member name, pasted into the field name, the marker array and the three accessors. The accessors
 * take the member pointer as a template argument, so each instantiation is a plain function that
 * fits the row's function pointers.
 */
#include "settings/UnitStatistics.h"

#include <type_traits>

#include "settings/UnitTypes.h"

namespace terrivox {
namespace {

template <auto Values>
int32_t GetStatistic(const TMapSettings& s, int u) {
    return (s.*Values)[static_cast<std::size_t>(u)];
}

template <auto Values>
void SetStatistic(TMapSettings& s, int u, int32_t value) {
    auto& element = (s.*Values)[static_cast<std::size_t>(u)];
    // Cast to the array's own element type: 300 put into a uint8_t array is kept as 44.
    element = static_cast<std::remove_reference_t<decltype(element)>>(value);
}

template <auto Member>
int32_t DefaultStatistic(int u) {
    return UnitType(u).Stats.*Member;
}

#define STATISTIC(name, caption, scale)                                                         \
    TUnitStatistic {                                                                            \
        caption, "Unit" #name, scale, &TMapSettings::RandomUnit##name,                          \
            &GetStatistic<&TMapSettings::Unit##name>, &SetStatistic<&TMapSettings::Unit##name>, \
            &DefaultStatistic<&TUnitStats::name>                                                \
    }

}  // namespace

const std::array<TUnitStatistic, 11> kUnitStatistics = {
    STATISTIC(VisibleRange, "Visible Range", 1),
    STATISTIC(HitPoints, "Hit Points", 1),
    STATISTIC(MagicPoints, "Magic Points", 1),
    STATISTIC(BuildTime, "Build Time", 1),
    STATISTIC(GoldCost, "Gold Cost", 10),
    STATISTIC(LumberCost, "Lumber Cost", 10),
    STATISTIC(OilCost, "Oil Cost", 10),
    STATISTIC(AttackRange, "Attack Range", 1),
    STATISTIC(BasicDamage, "Basic Damage", 1),
    STATISTIC(PiercingDamage, "Piercing Damage", 1),
    STATISTIC(Armor, "Armor", 1),
};

#undef STATISTIC

}  // namespace terrivox
