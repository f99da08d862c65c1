/*
 * Loads a sprite's image on first request and keeps it by file name, together with a white
 * silhouette. A failed load is stored too, as an entry without an image, so later requests return
 * null without reading the file again. Pointers handed out stay valid as entries are added,
 * because an unordered_map does not move its elements.
 */
#include "platform/sdl/SpriteTextures.h"

#include <SDL_image.h>

#include "platform/core/Log.h"

namespace platform {
namespace {
TexturePtr makeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    TexturePtr t{SDL_CreateTextureFromSurface(renderer, surface)};
    if (t) SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    return t;
}

bool isOpaque(const SDL_Surface& argb) {
    for (int y = 0; y < argb.h; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb.pixels) + y * argb.pitch);
        for (int x = 0; x < argb.w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

SpriteTexture load(SDL_Renderer* renderer, const Sprite& sprite) {
    SurfacePtr loaded{IMG_Load(sprite.file.c_str())};
    SurfacePtr argb{loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr};
    if (!argb) {
        Log::error("The sprite '" + sprite.path + "' could not be loaded: " + SDL_GetError());
        return {};
    }
    SpriteTexture t;
    t.image = makeTexture(renderer, argb.get());
    // Whitened on a copy, as the coloured pixels themselves are kept in the result.
    SurfacePtr white{SDL_DuplicateSurface(argb.get())};
    if (white) {
        whiten(*white);
        t.silhouette = makeTexture(renderer, white.get());
    }
    // Both textures or neither: get tests only the image, so its callers can count on the
    // silhouette.
    if (!t.image || !t.silhouette) {
        Log::error("The sprite '" + sprite.path + "' could not be made a texture: " + SDL_GetError());
        return {};
    }
    t.opaque = isOpaque(*argb);
    t.pixels = std::move(argb);
    return t;
}
} // namespace

void whiten(SDL_Surface& argb) {
    for (int y = 0; y < argb.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb.pixels) + y * argb.pitch);
        // Sets the three colour bytes and leaves the top one, alpha: 0x80123456 becomes
        // 0x80FFFFFF.
        for (int x = 0; x < argb.w; ++x) row[x] |= 0x00FFFFFFu;
    }
}

const SpriteTexture* SpriteTextures::get(const Sprite& sprite) {
    auto it = textures_.find(sprite.file);
    if (it == textures_.end()) it = textures_.emplace(sprite.file, load(renderer_, sprite)).first;
    return it->second.image ? &it->second : nullptr;
}

} // namespace platform
