#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Assets.h"

namespace platform {

// An editor data asset: a typed object of editor values stored as a resource
// ({"type": name, "fields": {...}}). Game types derive from it and register their fields.
class DataAsset {
public:
    virtual ~DataAsset() = default;
    const std::string& assetPath() const { return assetPath_; }

private:
    friend std::shared_ptr<DataAsset> loadDataAsset(std::string_view path);
    std::string assetPath_;
};

// Reads a data asset resource; logs and yields nothing when it is missing or malformed.
std::shared_ptr<DataAsset> loadDataAsset(std::string_view path);

template <class T>
std::shared_ptr<T> Assets::dataAsset(std::string_view path) {
    return std::dynamic_pointer_cast<T>(current().dataAsset(path));
}

} // namespace platform
