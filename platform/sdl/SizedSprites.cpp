#include "platform/sdl/SizedSprites.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {
void mirror(SDL_Surface& argb, bool flipX, bool flipY) {
    auto row = [&](int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb.pixels) + y * argb.pitch); };
    if (flipX)
        for (int y = 0; y < argb.h; ++y) std::reverse(row(y), row(y) + argb.w);
    if (flipY)
        for (int y = 0; y < argb.h / 2; ++y) std::swap_ranges(row(y), row(y) + argb.w, row(argb.h - 1 - y));
}
} // namespace

size_t SizedSprites::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<std::string>()(k.file);
    size_t bits = size_t(k.look.flipX) | size_t(k.look.flipY) << 1 | size_t(k.look.silhouette) << 2;
    for (size_t v : {size_t(k.look.width), size_t(k.look.height), bits})
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

SizedSprites::SizedSprites(SDL_Renderer* renderer, size_t budgetPixels)
    : renderer_(renderer), budgetPixels_(budgetPixels), cache_(budgetPixels) {}

SDL_Texture* SizedSprites::get(const std::string& file, const SpriteTexture& source, SpriteLook look) {
    if (look.width <= 0 || look.height <= 0 || !source.pixels) return nullptr;
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(source.image.get(), &mode) != 0 || mode == SDL_ScaleModeNearest) return nullptr;
    size_t pixels = size_t(look.width) * size_t(look.height);
    if (pixels > budgetPixels_ / 4) return nullptr;
    Key key{file, look};
    if (TexturePtr* kept = cache_.find(key)) return kept->get();
    TexturePtr made = make(source, look);
    if (!made) return nullptr;
    return cache_.add(std::move(key), std::move(made), pixels).get();
}

TexturePtr SizedSprites::make(const SpriteTexture& source, SpriteLook look) const {
    SDL_Surface* from = source.pixels.get();
    SurfacePtr sized{SDL_CreateRGBSurfaceWithFormat(0, look.width, look.height, 32, SDL_PIXELFORMAT_ARGB8888)};
    if (!sized) return nullptr;
    SDL_Rect whole{0, 0, look.width, look.height};
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE); // the pixels as they are, alpha too
    int failed = look.width == from->w && look.height == from->h
                     ? SDL_BlitSurface(from, nullptr, sized.get(), &whole)
                     : SDL_SoftStretchLinear(from, nullptr, sized.get(), &whole);
    if (failed) return nullptr;
    mirror(*sized, look.flipX, look.flipY);
    if (look.silhouette) whiten(*sized);
    TexturePtr t{SDL_CreateTextureFromSurface(renderer_, sized.get())};
    if (t) SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    return t;
}

} // namespace platform
