#pragma once
#include <string>
#include <unordered_map>

#include "platform/render/Sprite.h"
#include "platform/sdl/SdlHandles.h"

namespace platform {

// A sprite's image on one renderer, and its silhouette: the same alpha in plain white, which
// drawn in a colour paints the sprite's shape (flashes, outlines). The loaded pixels stay for
// the pictures made from them at other sizes.
struct SpriteTexture {
    TexturePtr image;
    TexturePtr silhouette;
    SurfacePtr pixels;   // ARGB8888
    bool opaque = false; // no pixel is see-through
};

// The textures of the sprites drawn so far, by image file. A file that fails to load is
// logged once and then drawn as nothing.
class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    // Nothing when the image cannot be loaded.
    const SpriteTexture* get(const Sprite& sprite);

private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, SpriteTexture> textures_;
};

// Paints a picture's colours white, keeping its alpha.
void whiten(SDL_Surface& argb);

} // namespace platform
