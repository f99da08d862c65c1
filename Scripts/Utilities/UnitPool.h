#pragma once
#include <string>

#include "Unit/UnitInfo.h"
#include "Utilities/TemplatePool.h"

// Copies of a unit template, handed out as their UnitInfo components.
class UnitPool : public TemplatePool<UnitInfo> {
public:
    UnitPool(const std::string& path, int presize, int ads) : TemplatePool("UnitPool " + path, path, presize, ads) {}
};
