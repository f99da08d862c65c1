/*
 * Builds a unit's properties from its data record and keeps its resources within their maxima.
 * Property access goes through one operator that creates what is missing and refreshes the level,
 * and both filling and clamping read the maxima through it.
 */
#include "Unit/Property/PropertySet.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "DataEditors/UnitData.h"
#include "Unit/UnitInfo.h"

PropertySet::PropertySet(const UnitInfo& u) : unit(u) {
    auto record = JsonAsset<UnitData>::Get(unit.ID());
    if (!record) throw std::runtime_error("UnitData [" + unit.ID() + "] not exist!");
    for (const auto& entry : record->Properties)
        dic[entry.Type] = Property::Create(entry.Type, unit.ID(), unit.Level());
    InitResources();
}

size_t PropertySet::Slot(ResourceType type) {
    auto i = static_cast<int>(type);
    if (i < 0 || i >= kResourceSlots)
        throw std::out_of_range("Resource " + std::to_string(i) + " is not one of the five resource slots");
    return static_cast<size_t>(i);
}

void PropertySet::InitResources() {
    // Covers slots 0 to 2, so Exp (4) keeps its 0. Values are written directly, so no callbacks
    // run.
    for (int r = 0; r < static_cast<int>(ResourceType::FillOnInit); ++r)
        valueMap[r] = std::trunc((*this)[MaxPropertyOf(static_cast<ResourceType>(r))].Value());
}

Property& PropertySet::operator[](PropertyType type) {
    auto& slot = dic[type];
    if (!slot) slot = Property::Create(type, unit.ID(), unit.Level());
    slot->CheckLevel(type, unit);
    return *slot;
}

void PropertySet::Set(ResourceType type, float v) {
    size_t r = Slot(type);
    float max = (*this)[MaxPropertyOf(type)].Value();
    float c = v < 0 ? 0 : v;
    if (c > max) c = max;
    // Setting 150 on a full 100 clamps to 100 and ends here, without callbacks.
    if (c == valueMap[r]) return;
    valueMap[r] = c;
    CallAll(onResourceChanges[r], c);
}
