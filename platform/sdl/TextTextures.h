#pragma once
#include <cstdint>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlHandles.h"

namespace platform {

struct TextTexture {
    TexturePtr texture;
    int width = 0;
    int height = 0;
};

// Rendered texts (SDL_ttf) kept as textures by text, size, colours and alignment; the least
// recently drawn are dropped beyond the capacity. The font is DejaVuSans, or the file named
// by SHARDLINE_FONT; when it cannot be opened that is logged once and no text is drawn.
// Colours are baked in except the text colour's alpha, which the drawer applies, so fading
// text reuses its texture.
class TextTextures {
public:
    static constexpr size_t kDefaultCapacity = 256;
    explicit TextTextures(SDL_Renderer* renderer, size_t capacity = kDefaultCapacity);
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // Nothing for empty text, without a font, or when the text cannot be rendered.
    // Lines break only at '\n'; the lines are aligned among themselves.
    const TextTexture* get(const std::string& text, int sizePixels, Color color, Color outline, TextAlign align);
    size_t size() const { return cache_.size(); }
    // Outline thickness in pixels for a font size.
    static int outlinePixels(int sizePixels);

private:
    struct Key {
        std::string text;
        int size;
        uint32_t color;   // RGB
        uint32_t outline; // RGBA, 0 without outline
        TextAlign align;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };

    TTF_Font* font();
    TextTexture render(const Key& key, Color color, Color outline);

    SDL_Renderer* renderer_;
    bool ttfReady_ = false;
    bool fontFailed_ = false;
    FontPtr font_;
    LruCache<Key, TextTexture, KeyHash> cache_;
};

} // namespace platform
