/*
 * Sorts the property table into one list per unit type, built once on first use.
 */
#include "Unit/UnitType.h"

#include <map>

#include "Unit/Property/PropertyType.h"

namespace {
bool belongsTo(const PropertyTypeInfo& info, UnitType unit) {
    if (!info.Units) return true;
    // No bit of the unit may lie outside the mask: for mask 3, Player gives 2 & ~3 = 0, Train
    // gives 4.
    return (static_cast<std::int32_t>(unit) & ~static_cast<std::int32_t>(info.Units->Type)) == 0;
}

std::map<UnitType, std::vector<PropertyType>> buildMasks() {
    std::map<UnitType, std::vector<PropertyType>> lists;
    for (const auto& unit : kUnitTypeNames) lists[unit.Value];
    for (const auto& info : kPropertyTypes)
        for (auto& [unit, list] : lists)
            if (belongsTo(info, unit)) list.push_back(info.Member.Value);
    return lists;
}
} // namespace

const std::vector<PropertyType>* UnitTypeAttribute::Get(::UnitType type) {
    // Static, so the returned pointers stay valid between calls.
    static const auto masks = buildMasks();
    auto found = masks.find(type);
    return found == masks.end() ? nullptr : &found->second;
}
