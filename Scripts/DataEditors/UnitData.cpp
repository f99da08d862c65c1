/*
 * Finds and evaluates the property formulas of a unit record, and fits its property list to the
 * unit's type. GetValue asks GetValue_ for the entry, which builds a map from Properties at the
 * first lookup and answers later ones from that map. AddProperties works on the list itself and
 * reports the change through OnChange.
 */
#include "DataEditors/UnitData.h"

#include <algorithm>

#include "DataEditors/Core/FormulaEvaluator.h"
#include "platform/core/Log.h"

namespace {
bool listed(const std::vector<PropertyType>& types, PropertyType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}
} // namespace

const UnitProperty* UnitData::GetValue_(PropertyType type) {
    if (!dic) {
        // Filled apart from dic and moved in only when complete: a duplicate throws before that,
        // so dic stays empty and the next lookup builds, and fails, again.
        std::map<PropertyType, UnitProperty> built;
        for (const auto& property : Properties) {
            if (built.emplace(property.Type, property).second) continue;
            platform::Log::message(ID.value_or("") + ":" + Json::GetJson(*this));
            throw DataError("UnitData " + ID.value_or("") + ": property " +
                            std::string(NameOf(property.Type).value_or("?")) + " is listed twice");
        }
        dic = std::move(built);
    }
    auto found = dic->find(type);
    return found == dic->end() ? nullptr : &found->second;
}

float UnitData::GetValue(PropertyType type, int level) {
    const UnitProperty* property = GetValue_(type);
    if (!property) return DftAttribute::Get(type);
    try {
        return FormulaEvaluator::ParseFloat(property->FuncValue ? std::string_view(*property->FuncValue) : "", "lv",
                                            static_cast<float>(level));
    } catch (const FormulaError& e) {
        // The evaluator is given neither the record nor the property type, so both are put in
        // front of its message here.
        throw FormulaError("UnitData " + ID.value_or("") + " " + std::string(NameOf(type).value_or("?")) + ": " +
                           e.what());
    }
}

void UnitData::AddProperties() {
    static const std::vector<PropertyType> none;
    const auto* found = UnitTypeAttribute::Get(UnitType);
    // A unit type without a list allows nothing, and all its entries are dropped.
    const auto& allowed = found ? *found : none;

    std::vector<UnitProperty> kept;
    for (const auto& property : Properties)
        if (listed(allowed, property.Type)) kept.push_back(property);
    if (kept.size() < allowed.size()) {
        for (auto type : allowed) {
            bool present = std::any_of(kept.begin(), kept.end(), [&](const UnitProperty& p) { return p.Type == type; });
            if (!present) kept.push_back({type, std::nullopt});
        }
    }
    // The order is that of the enumeration's numbers, not of the names.
    std::stable_sort(kept.begin(), kept.end(), [](const UnitProperty& a, const UnitProperty& b) {
        return static_cast<std::int32_t>(a.Type) < static_cast<std::int32_t>(b.Type);
    });
    Properties = std::move(kept);
    OnChange();
}
