/*
 * Renders texts through SDL_ttf and keeps them in a least-recently-used cache. A request becomes a
 * key; on a miss the font is opened if need be, the text is rendered once in white and then
 * stamped in colour onto a picture, outline first and fill on top. All renderings share one font
 * object, so size and alignment are set on it each time. A text that fails to render is cached
 * without a texture, while a missing font is remembered by a flag instead.
 */
#include "platform/sdl/TextTextures.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/sdl/SdlColor.h"

namespace platform {
namespace {
constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::string fontFile() {
    const char* env = std::getenv("SHARDLINE_FONT");
    // A variable that is set but empty counts as unset.
    return env && *env ? env : kDefaultFont;
}

// Bytes 1, 2 and 3 pack to 0x010203. Alpha is left out, so texts that differ only in the opacity
// of their fill share a key.
uint32_t packRgb(Color c) { return colorByte(c.r) << 16 | colorByte(c.g) << 8 | colorByte(c.b); }
uint32_t packRgba(Color c) { return packRgb(c) << 8 | colorByte(c.a); }

int ttfAlign(TextAlign align) {
    switch (align) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    case TextAlign::Center: break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

// Copies the white text into the picture in a colour (alpha scaling its opacity).
void stamp(SDL_Surface* white, SDL_Surface* picture, Color color, int x, int y) {
    // Modulation multiplies, so on white it yields exactly the wanted colour. The settings stay on
    // the surface, which is why each stamp sets colour and alpha anew.
    SDL_SetSurfaceColorMod(white, colorByte(color.r), colorByte(color.g), colorByte(color.b));
    SDL_SetSurfaceAlphaMod(white, colorByte(color.a));
    SDL_Rect at{x, y, white->w, white->h};
    SDL_BlitSurface(white, nullptr, picture, &at);
}
} // namespace

size_t TextTextures::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<std::string>()(k.text);
    for (size_t v : {size_t(k.size), size_t(k.color), size_t(k.outline), size_t(k.align)})
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

TextTextures::TextTextures(SDL_Renderer* renderer, size_t capacity) : renderer_(renderer), cache_(capacity) {}

TextTextures::~TextTextures() {
    cache_.clear();
    // The font has to be closed before TTF_Quit; left to the member's own destructor it would be
    // closed after it.
    font_.reset();
    if (ttfReady_) TTF_Quit();
}

// A twelfth of the size, rounded, but at least 1: size 36 gives 42 / 12 = 3, and size 5 gives 11 /
// 12 = 0, raised to 1.
int TextTextures::outlinePixels(int sizePixels) { return std::max(1, (sizePixels + 6) / 12); }

TTF_Font* TextTextures::font() {
    if (font_ || fontFailed_) return font_.get();
    std::string file = fontFile();
    // SDL_ttf counts its initialisations, so the flag keeps this to one success, matched by the
    // one TTF_Quit in the destructor.
    if (!ttfReady_ && TTF_Init() == 0) ttfReady_ = true;
    if (ttfReady_) font_.reset(TTF_OpenFont(file.c_str(), 36));
    if (!font_) {
        fontFailed_ = true;
        Log::error("The font '" + file + "' could not be opened: " + TTF_GetError() + "; texts are not drawn");
    }
    return font_.get();
}

const TextTexture* TextTextures::get(const std::string& text, int sizePixels, Color color, Color outline,
                                     TextAlign align) {
    if (text.empty() || sizePixels <= 0) return nullptr;
    bool outlined = colorByte(outline.a) > 0;
    // An outline whose alpha rounds to 0 is keyed as none, whatever its colour. A visible one
    // cannot pack to 0, since its alpha byte is not 0.
    Key key{text, sizePixels, packRgb(color), outlined ? packRgba(outline) : 0, align};
    if (const TextTexture* kept = cache_.find(key)) return kept->texture ? kept : nullptr;
    if (!font()) return nullptr;
    // Rendered in its own statement, as render reads the key that the next one moves into the
    // cache.
    TextTexture rendered = render(key, color, outlined ? outline : Color::clear());
    const TextTexture& made = cache_.add(std::move(key), std::move(rendered));
    return made.texture ? &made : nullptr;
}

TextTexture TextTextures::render(const Key& key, Color color, Color outline) {
    TTF_Font* f = font_.get();
    TTF_SetFontSize(f, key.size);
    TTF_SetFontWrappedAlign(f, ttfAlign(key.align));
    // Text that renders to nothing (only line breaks, say) is kept as an empty entry.
    SurfacePtr white{TTF_RenderUTF8_Blended_Wrapped(f, key.text.c_str(), SDL_Color{255, 255, 255, 255}, 0)};
    if (!white) return {};
    // Room for the outline on every side: at size 36 the pad is 3, so the picture grows by 6 in
    // width and height.
    int pad = outline.a > 0 ? outlinePixels(key.size) : 0;
    SurfacePtr picture{
        SDL_CreateRGBSurfaceWithFormat(0, white->w + 2 * pad, white->h + 2 * pad, 32, SDL_PIXELFORMAT_ARGB8888)};
    if (!picture) return {};
    // Transparent pixels carry the colour drawn over them, so soft edges keep their hue.
    Color under = pad ? outline : color;
    SDL_FillRect(picture.get(), nullptr,
                 SDL_MapRGBA(picture->format, colorByte(under.r), colorByte(under.g), colorByte(under.b), 0));
    SDL_SetSurfaceBlendMode(white.get(), SDL_BLENDMODE_BLEND);
    if (pad) {
        // Eight copies around the fill's place form the outline; with a pad of 3 they land at
        // offsets 0, 3 and 6. The centre is skipped because the fill goes there.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx || dy) stamp(white.get(), picture.get(), outline, pad + dx * pad, pad + dy * pad);
    }
    // Drawn opaque whatever alpha was asked for: the key does not hold it, so a baked-in alpha
    // would reach later requests with another one.
    stamp(white.get(), picture.get(), Color{color.r, color.g, color.b, 1}, pad, pad);
    TextTexture t;
    t.texture.reset(SDL_CreateTextureFromSurface(renderer_, picture.get()));
    if (!t.texture) return {};
    SDL_SetTextureBlendMode(t.texture.get(), SDL_BLENDMODE_BLEND);
    t.width = picture->w;
    t.height = picture->h;
    return t;
}

} // namespace platform
