#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "Unit/Property/PropertySet.h"
#include "Utilities/Singleton.h"

class UnitInfo;

// Hands every unit its property set, made on the first request. Sets are keyed by the unit's
// identity, which no later unit reuses, and are discarded when their unit is destroyed.
class PropertyManager : public SingletonNoMB<PropertyManager> {
public:
    PropertySet& GetProperty(const UnitInfo& unit);
    void Discard(const UnitInfo& unit);
    size_t Count() const { return PropertyMap.size(); }

private:
    std::unordered_map<std::uint64_t, std::unique_ptr<PropertySet>> PropertyMap;
};
