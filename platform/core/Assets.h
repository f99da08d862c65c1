#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace platform {

// Specialise for each read-only asset type (templates, sprites, clips):
//   static std::shared_ptr<const T> load(std::string_view path);  // nullptr when absent
template <class T>
struct AssetLoader;

// Loaded assets by path, each loaded once.
class Assets {
public:
    template <class T>
    static std::shared_ptr<const T> load(std::string_view path) {
        auto key = std::make_pair(std::type_index(typeid(T)), std::string(path));
        auto& c = cache();
        if (auto it = c.find(key); it != c.end()) return std::static_pointer_cast<const T>(it->second);
        std::shared_ptr<const T> loaded = AssetLoader<T>::load(path);
        if (loaded) c.emplace(std::move(key), loaded);
        return loaded;
    }
    // Editor data assets are shared objects: every user of a path sees the same one.
    template <class T>
    static std::shared_ptr<T> dataAsset(std::string_view path);
    static void clear() { cache().clear(); }

private:
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>>& cache() {
        static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> c;
        return c;
    }
};

} // namespace platform
