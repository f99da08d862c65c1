#pragma once
#include "platform/sdl/LruCache.h"
#include "platform/sdl/SpriteTextures.h"

namespace platform {

// How a sprite's picture lands on the target: its size in whole pixels, mirrored or not, in
// its colours or as its silhouette, turned clockwise on the screen by degrees (0 to 360) about
// its centre after mirroring.
struct SpriteLook {
    int width = 0;
    int height = 0;
    bool flipX = false;
    bool flipY = false;
    bool silhouette = false;
    double degrees = 0;
    bool operator==(const SpriteLook&) const = default;
};

// Sprites' pictures made once at the size, facing and turn they are drawn at, so that drawing
// one is a plain copy. SDL's software renderer otherwise scales, mirrors and turns the picture
// again at every copy, into new surfaces each time. A turned picture is the smallest that holds
// the turned sprite, centred on the sprite's centre. Made for linearly scaled textures (the window's),
// as SDL scales them; nearest ones (the offscreen pictures') SDL samples while it blends, which
// a picture made beforehand matches only to a rounding, so they are left to SDL and those
// pictures stay exactly as they were. The least recently drawn are dropped beyond a budget of
// pixels.
class SizedSprites {
public:
    static constexpr size_t kDefaultBudgetPixels = size_t{16} << 20;
    explicit SizedSprites(SDL_Renderer* renderer, size_t budgetPixels = kDefaultBudgetPixels);

    // Nothing for a nearest-scaled texture, a look larger than a quarter of the budget or one
    // that cannot be made: the caller draws from the sprite's own texture then. The source is
    // known by its address, which must stay its own while this lives (SpriteTextures keeps
    // every sprite's for the renderer's life).
    SDL_Texture* get(const SpriteTexture& source, SpriteLook look);
    size_t size() const { return cache_.size(); }

private:
    struct Key {
        const SpriteTexture* source;
        SpriteLook look;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    TexturePtr make(const SpriteTexture& source, SpriteLook look) const;

    SDL_Renderer* renderer_;
    size_t budgetPixels_;
    LruCache<Key, TexturePtr, KeyHash> cache_;
};

} // namespace platform
