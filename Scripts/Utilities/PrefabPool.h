#pragma once
#include <string>

#include "Utilities/Pool.h"
#include "platform/core/Engine.h"

// Copies of a template, switched on while in use and off while free. The pool holds handles:
// the objects belong to their scene (or to the kept set), and ones destroyed with a scene
// drop out of the pool.
class PrefabPool : public Pool<platform::Ref<platform::SceneObject>> {
public:
    PrefabPool(const std::string& path, int presize, int ads);
    PrefabPool(const PrefabPool&) = delete;
    PrefabPool& operator=(const PrefabPool&) = delete;
    platform::TemplateRef prefab;
};
