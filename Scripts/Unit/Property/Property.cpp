/*
 * Computes a unit's stat from its four parts, loads the base part from the unit's record by level,
 * and tells listeners when a part changes.
 */
#include "Unit/Property/Property.h"

#include <stdexcept>

#include "DataEditors/UnitData.h"
#include "Unit/UnitInfo.h"

namespace {
std::shared_ptr<UnitData> RecordOf(const std::string& id) {
    auto record = JsonAsset<UnitData>::Get(id);
    if (!record) throw std::runtime_error("UnitData [" + id + "] not exist!");
    return record;
}
} // namespace

// With base 100, add 20, mult 0.5 and aftAdd 10 the result is 10 + 120 * 1.5 = 190; aftAddValue is
// not multiplied.
float Property::Value() const {
    float s = baseValue + addValue;
    float m = multValue + 1;
    return aftAddValue + s * m;
}

void Property::Write(float& part, float v) {
    if (part == v) return;
    // Read before the part is overwritten, as the value is not stored anywhere.
    float old = Value();
    part = v;
    if (onChange.empty()) return;
    CallAll(onChange, old, Value());
}

void Property::CheckLevel(PropertyType type, const UnitInfo& unit) {
    if (currentLevel == unit.Level()) return;
    currentLevel = unit.Level();
    SetBaseValue(RecordOf(unit.ID())->GetValue(type, currentLevel));
}

std::unique_ptr<Property> Property::Create(PropertyType type, const std::string& id, int level,
                                           PropertyCallback onChange) {
    auto p = std::make_unique<Property>();
    p->baseValue = RecordOf(id)->GetValue(type, level);
    if (onChange) p->onChange.push_back(std::move(onChange));
    return p;
}
