#pragma once
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <vector>

#include "platform/core/SlotList.h"

namespace platform {

class SceneObject;
class Component;

// Where an object stands in its parent's children or its scene's roots.
struct SceneObjectSlot {
    static std::size_t& of(SceneObject& object);
    static std::size_t of(const SceneObject& object);
};

// An object's children and components, and a scene's roots: lists that come and go with the
// objects, so they take their memory from reusedMemory() as the objects do. An object leaves
// its children or roots list at once however long it is (a pool's thousands of free objects
// under the pool manager).
using SceneObjectList = SlotList<std::unique_ptr<SceneObject>, SceneObjectSlot>;
using ComponentList = std::pmr::vector<std::unique_ptr<Component>>;

} // namespace platform
