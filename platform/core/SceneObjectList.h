#pragma once
#include <memory>
#include <memory_resource>
#include <vector>

namespace platform {

class SceneObject;
class Component;

// An object's children and components, and a scene's roots: lists that come and go with the
// objects, so they take their memory from reusedMemory() as the objects do.
using SceneObjectList = std::pmr::vector<std::unique_ptr<SceneObject>>;
using ComponentList = std::pmr::vector<std::unique_ptr<Component>>;

} // namespace platform
