#pragma once
#include <string>

#include "Unit/UnitInfo.h"
#include "Utilities/Pool.h"

// Copies of a unit template, handed out as their UnitInfo components, switched on while in use.
class UnitPool : public Pool<platform::Ref<UnitInfo>> {
public:
    UnitPool(const std::string& path, int presize, int ads);
    UnitPool(const UnitPool&) = delete;
    UnitPool& operator=(const UnitPool&) = delete;
    platform::TemplateRef prefab;
};
