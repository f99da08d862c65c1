#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Unit/Property/Callback.h"
#include "Unit/Property/PropertyType.h"

class UnitInfo;

// One stat of a unit: value = AftAddValue + (BaseValue + AddValue) * (MultValue + 1), computed
// on every read. BaseValue follows the unit's level through the unit record's formula.
class Property {
public:
    float Value() const;

    float BaseValue() const { return baseValue; }
    float AddValue() const { return addValue; }
    float MultValue() const { return multValue; }
    float AftAddValue() const { return aftAddValue; }
    // Writing a part with a different value runs the callbacks with the old and new value.
    void SetBaseValue(float v) { Write(baseValue, v); }
    void SetAddValue(float v) { Write(addValue, v); }
    void SetMultValue(float v) { Write(multValue, v); }
    void SetAftAddValue(float v) { Write(aftAddValue, v); }

    // Brings the base value to the unit's level.
    void CheckLevel(PropertyType type, const UnitInfo& unit);

    void SetCallBack(PropertyCallback fnc) { onChange.push_back(std::move(fnc)); }
    void RemoveCallBack(const PropertyCallback& fnc) { RemoveLast(onChange, fnc); }

    // A property of the unit record id at level; raises "UnitData [id] not exist!" without one.
    static std::unique_ptr<Property> Create(PropertyType type, const std::string& id, int level,
                                            PropertyCallback onChange = {});

private:
    void Write(float& part, float v);

    int currentLevel = 0;
    float baseValue = 0;
    float addValue = 0;
    float multValue = 0;
    float aftAddValue = 0;
    std::vector<PropertyCallback> onChange;
};
