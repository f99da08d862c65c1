#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "Utilities/Singleton.h"
#include "platform/core/Callback.h"

// Loads an asset from the game's resources by path, at once or in a later frame; a template of
// scene objects comes back as a fresh instance in the current scene. Persistent, wherever a
// scene places it.
class ResourceManager : public Singleton<ResourceManager> {
public:
    // What a load gives: a made object for a template, else the asset; empty when nothing is there.
    template <class T>
    using Loaded =
        std::conditional_t<std::is_same_v<T, platform::SceneObject>, platform::SceneObject*, std::shared_ptr<const T>>;

    template <class T>
    Loaded<T> Load(const std::string& asssetName) {
        if constexpr (std::is_same_v<T, platform::SceneObject>) {
            auto templ = platform::Assets::load<platform::Document>(asssetName);
            return templ ? platform::Engine::current().instantiate(*templ) : nullptr;
        } else {
            return platform::Assets::load<T>(asssetName);
        }
    }

    // Loads in the background; the callback gets the result on the main thread in a later frame.
    template <class T>
    void LoadAsync(const std::string& assetName, platform::Callback<Loaded<T>> callback) {
        startRoutine(LoadInBackground<T>(assetName, std::move(callback)));
    }

private:
    template <class T>
    platform::Routine LoadInBackground(std::string assetName, platform::Callback<Loaded<T>> callback) {
        co_await platform::nextFrame();
        Loaded<T> result = Load<T>(assetName);
        if (!callback(result))
            platform::Log::error("ResourceManager: the load of '" + assetName + "' has nobody to hand its result to");
    }
};
