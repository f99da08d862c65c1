#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Assets.h"
#include "platform/core/Maths.h"

namespace platform {

// An image resource (PNG under Resources/), drawn at pixelsPerUnit pixels per world unit.
// Only its size is read here; backends that draw load the pixels themselves.
struct Sprite {
    std::string path; // resource path, no extension
    std::string file; // the file on disk
    int width = 0;    // pixels
    int height = 0;
    float pixelsPerUnit = 100;
    Vec2 pivot{0.5f, 0.5f}; // 0..1 of the size, from the bottom left
    Vec2 worldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};
using SpriteRef = std::shared_ptr<const Sprite>;

template <>
struct AssetLoader<Sprite> {
    static std::shared_ptr<const Sprite> load(std::string_view path);
};

} // namespace platform
