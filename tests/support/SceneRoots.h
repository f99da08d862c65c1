#pragma once
#include <string>

#include "platform/core/Engine.h"

// The first root object of the active scene with that name; none when there is no such object.
inline platform::SceneObject* rootNamed(const std::string& name) {
    for (const auto& root : platform::Engine::current().activeScene()->roots)
        if (root->name() == name) return root.get();
    return nullptr;
}
