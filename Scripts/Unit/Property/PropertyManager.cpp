/*
 * Builds a unit's property set on first request and keeps it under the unit's serial until it is
 * discarded.
 */
#include "Unit/Property/PropertyManager.h"

#include "Unit/UnitInfo.h"

PropertySet& PropertyManager::GetProperty(const UnitInfo& unit) {
    auto& slot = PropertyMap[unit.serial()];
    if (!slot) {
        try {
            slot = std::make_unique<PropertySet>(unit);
        } catch (...) {
            // The lookup above already inserted an empty slot, which Count() would otherwise
            // include.
            PropertyMap.erase(unit.serial());
            throw;
        }
    }
    return *slot;
}

void PropertyManager::Discard(const UnitInfo& unit) { PropertyMap.erase(unit.serial()); }
