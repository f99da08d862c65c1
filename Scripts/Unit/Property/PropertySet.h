#pragma once
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "Unit/Property/Property.h"

class UnitInfo;

// A unit's properties by type and its five resources, each clamped to 0 and to the value of
// its maximum property (resource | 1024), with change callbacks.
class PropertySet {
public:
    static constexpr int kResourceSlots = static_cast<int>(ResourceType::Max);

    // Makes the properties of the unit's record and fills the resources below FillOnInit;
    // raises "UnitData [id] not exist!" without a record.
    explicit PropertySet(const UnitInfo& unit);

    const UnitInfo& Unit() const { return unit; }
    void InitResources();

    // The property of a type, made on first request; its base value is brought to the unit's
    // current level at every access.
    Property& operator[](PropertyType type);
    float operator[](ResourceType type) const { return valueMap[Slot(type)]; }
    // Clamps, stores, and runs the resource's callbacks when the stored value changes.
    void Set(ResourceType type, float v);

    void SetCallBack(ResourceType type, ResourceCallback fnc) {
        onResourceChanges[Slot(type)].push_back(std::move(fnc));
    }
    void RemoveCallBack(ResourceType type, const ResourceCallback& fnc) {
        RemoveLast(onResourceChanges[Slot(type)], fnc);
    }
    void SetCallBack(PropertyType type, PropertyCallback fnc) { (*this)[type].SetCallBack(std::move(fnc)); }
    void RemoveCallBack(PropertyType type, const PropertyCallback& fnc) { (*this)[type].RemoveCallBack(fnc); }

private:
    // The slot of a resource; anything outside the five slots is an error, not a stray read.
    static size_t Slot(ResourceType type);

    const UnitInfo& unit;
    std::map<PropertyType, std::unique_ptr<Property>> dic;
    std::array<float, kResourceSlots> valueMap{};
    std::array<std::vector<ResourceCallback>, kResourceSlots> onResourceChanges;
};
