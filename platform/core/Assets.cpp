/*
 * Gives the engine's cache of data assets, filled on first request. A failed load is not stored,
 * so the next request for that path reads the resource again.
 */
#include "platform/core/Assets.h"

#include "platform/core/DataAsset.h"
#include "platform/core/Engine.h"

namespace platform {

std::shared_ptr<DataAsset> AssetCache::dataAsset(std::string_view path) {
    if (auto it = dataAssets_.find(path); it != dataAssets_.end()) return it->second;
    auto asset = loadDataAsset(path);
    if (asset) dataAssets_.emplace(std::string(path), asset);
    return asset;
}

void AssetCache::clear() {
    assets_.clear();
    dataAssets_.clear();
}

AssetCache& Assets::current() { return Engine::current().assets(); }

} // namespace platform
