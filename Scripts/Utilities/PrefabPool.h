#pragma once
#include <string>

#include "Utilities/TemplatePool.h"

// Copies of a named template (bullets, pickups, shards, missiles, navigation agents).
class PrefabPool : public TemplatePool<platform::SceneObject> {
public:
    PrefabPool(const std::string& path, int presize, int ads) : TemplatePool("PrefabPool" + path, path, presize, ads) {}
};
