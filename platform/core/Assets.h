#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace platform {

class DataAsset;

// Specialise for each read-only asset type (templates, sprites, clips):
//   static std::shared_ptr<const T> load(std::string_view path);  // nullptr when absent
template <class T>
struct AssetLoader;

// The assets one engine has loaded, each once per path: read-only assets by type and path, and
// the editor data assets, one shared object per path that its users may change. The engine
// owns it, so an engine starts with none and takes its own along when it goes.
class AssetCache {
public:
    template <class T>
    std::shared_ptr<const T> load(std::string_view path) {
        // Found by the path as given: a lookup of a loaded asset allocates nothing.
        auto& byPath = assets_[std::type_index(typeid(T))];
        if (auto it = byPath.find(path); it != byPath.end()) return std::static_pointer_cast<const T>(it->second);
        std::shared_ptr<const T> loaded = AssetLoader<T>::load(path);
        if (loaded) byPath.emplace(std::string(path), loaded);
        return loaded;
    }
    std::shared_ptr<DataAsset> dataAsset(std::string_view path);
    // Forgets every asset, read-only and data alike (their users keep what they hold).
    void clear();

private:
    std::map<std::type_index, std::map<std::string, std::shared_ptr<const void>, std::less<>>> assets_;
    std::map<std::string, std::shared_ptr<DataAsset>, std::less<>> dataAssets_;
};

// The current engine's assets, as game code reaches them.
class Assets {
public:
    template <class T>
    static std::shared_ptr<const T> load(std::string_view path) {
        return current().load<T>(path);
    }
    // Nothing when the asset at the path is missing or of another type.
    template <class T>
    static std::shared_ptr<T> dataAsset(std::string_view path);

private:
    static AssetCache& current();
};

} // namespace platform
