/*
 * Builds sprite textures at their drawn size and caches them. A request is checked against the
 * source's pixels, its scale mode and the budget, then looked up; a miss is built in software on
 * surfaces and uploaded as a texture. The build scales, mirrors, turns and whitens in that order,
 * on ARGB8888 pixels read as 32-bit values. An entry's cost is its size before turning. Failures
 * are not cached, so they are tried again at the next request.
 */
#include "platform/sdl/SizedSprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform {
namespace {
// Works in place, finding rows by pitch because they may be padded beyond the width. The vertical
// flip swaps rows from the outside inwards and leaves an odd middle row alone: with h = 5, rows 0
// and 4 swap, then 1 and 3.
void mirror(SDL_Surface& argb, bool flipX, bool flipY) {
    auto row = [&](int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb.pixels) + y * argb.pitch); };
    if (flipX)
        for (int y = 0; y < argb.h; ++y) std::reverse(row(y), row(y) + argb.w);
    if (flipY)
        for (int y = 0; y < argb.h / 2; ++y) std::swap_ranges(row(y), row(y) + argb.w, row(argb.h - 1 - y));
}
Uint32 pixelAt(const SDL_Surface& argb, int x, int y) {
    // Lets sample ask for neighbours just beyond the picture; they read as the nearest edge pixel.
    x = std::clamp(x, 0, argb.w - 1);
    y = std::clamp(y, 0, argb.h - 1);
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb.pixels) + y * argb.pitch)[x];
}

// The colour at a point between pixel centres, each channel mixed linearly; the edge pixels
// reach out to the picture's border.
Uint32 sample(const SDL_Surface& argb, double x, double y) {
    // Floor, not truncation: a point at -0.5 must give x0 = -1 and fx = 0.5, where truncation
    // would give 0 and a negative fraction.
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    double fx = x - x0, fy = y - y0;
    Uint32 p00 = pixelAt(argb, x0, y0), p10 = pixelAt(argb, x0 + 1, y0), p01 = pixelAt(argb, x0, y0 + 1),
           p11 = pixelAt(argb, x0 + 1, y0 + 1);
    Uint32 mixed = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        auto c = [&](Uint32 p) { return double(p >> shift & 0xFF); };
        // Mixes along the upper and lower pair, then between the two. Bytes 100 and 200 in both
        // rows at fx = 0.25 give 125. The result stays between its inputs, so it fits its byte.
        double top = c(p00) + (c(p10) - c(p00)) * fx, bottom = c(p01) + (c(p11) - c(p01)) * fx;
        mixed |= Uint32(std::lround(top + (bottom - top) * fy)) << shift;
    }
    return mixed;
}

// The picture turned clockwise (y down) about its centre into the smallest picture that holds
// it; what lies outside the source is clear.
SurfacePtr turned(const SDL_Surface& from, double degrees) {
    double a = degrees * (std::numbers::pi / 180), c = std::cos(a), s = std::sin(a);
    // The bounding box of the turned rectangle. The small amount taken off before rounding up
    // keeps floating-point noise from adding an empty column: 20.0000000001 stays 20.
    int w = std::max(1, int(std::ceil(std::abs(from.w * c) + std::abs(from.h * s) - 1e-6)));
    int h = std::max(1, int(std::ceil(std::abs(from.w * s) + std::abs(from.h * c) - 1e-6)));
    SurfacePtr to{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)};
    if (!to) return nullptr;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to->pixels) + y * to->pitch);
        for (int x = 0; x < w; ++x) {
            double dx = x + 0.5 - w / 2.0, dy = y + 0.5 - h / 2.0;
            // Turns each target pixel's centre back into the source, so that no target pixel is
            // left unset. At 90 degrees (c = 0, s = 1) the point one right of the centre reads the
            // source one above its centre: the top ends up on the right, which is clockwise.
            double sx = dx * c + dy * s + from.w / 2.0, sy = -dx * s + dy * c + from.h / 2.0;
            bool inside = sx >= 0 && sx < from.w && sy >= 0 && sy < from.h;
            // sample counts from pixel centres, with the first at 0, hence the half taken off.
            row[x] = inside ? sample(from, sx - 0.5, sy - 0.5) : 0;
        }
    }
    return to;
}
} // namespace

size_t SizedSprites::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const SpriteTexture*>()(k.source);
    size_t bits = size_t(k.look.flipX) | size_t(k.look.flipY) << 1 | size_t(k.look.silhouette) << 2;
    for (size_t v : {size_t(k.look.width), size_t(k.look.height), bits, std::hash<double>()(k.look.degrees)})
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

SizedSprites::SizedSprites(SDL_Renderer* renderer, size_t budgetPixels)
    : renderer_(renderer), budgetPixels_(budgetPixels), cache_(budgetPixels) {}

SDL_Texture* SizedSprites::get(const SpriteTexture& source, SpriteLook look) {
    if (look.width <= 0 || look.height <= 0 || !source.pixels) return nullptr;
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    if (SDL_GetTextureScaleMode(source.image.get(), &mode) != 0 || mode == SDL_ScaleModeNearest) return nullptr;
    size_t pixels = size_t(look.width) * size_t(look.height);
    // The default budget is 16777216 pixels, so a look of 2048 by 2048 (4194304) is just allowed.
    if (pixels > budgetPixels_ / 4) return nullptr;
    Key key{&source, look};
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
    // The stretch needs both surfaces in one format, which holds because the source's pixels are
    // ARGB8888 as well.
    int failed = look.width == from->w && look.height == from->h
                     ? SDL_BlitSurface(from, nullptr, sized.get(), &whole)
                     : SDL_SoftStretchLinear(from, nullptr, sized.get(), &whole);
    if (failed) return nullptr;
    mirror(*sized, look.flipX, look.flipY);
    // Turned after mirroring, since a single mirroring done afterwards would reverse the direction
    // of the turn.
    if (look.degrees != 0) sized = turned(*sized, look.degrees);
    if (!sized) return nullptr;
    if (look.silhouette) whiten(*sized);
    TexturePtr t{SDL_CreateTextureFromSurface(renderer_, sized.get())};
    if (t) SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    return t;
}

} // namespace platform
