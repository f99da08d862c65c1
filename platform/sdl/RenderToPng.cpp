/*
 * Paints a draw list into a surface in memory through a software renderer that lives only for the
 * call, then hands the surface to the caller or to the PNG writer. A failure is logged where it
 * occurs and ends in null or false.
 */
#include "platform/sdl/RenderToPng.h"

#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/core/WholeNumber.h"
#include "platform/sdl/DrawListRenderer.h"

namespace platform {
namespace {
constexpr float kMaxSide = 8192;
}

SurfacePtr renderToSurface(const DrawList& draws, Vec2 size) {
    // Stated as what must hold and then negated, so a NaN side is refused too.
    if (!(size.x >= 1 && size.x <= kMaxSide && size.y >= 1 && size.y <= kMaxSide)) {
        Log::error("An offscreen picture needs a size of 1 to 8192 pixels a side, not " + std::to_string(size.x) +
                   " x " + std::to_string(size.y));
        return nullptr;
    }
    int w = wholeNumber(size.x), h = wholeNumber(size.y);
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)};
    RendererPtr renderer{surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr};
    if (!renderer) {
        Log::error(std::string("No offscreen renderer: ") + SDL_GetError());
        return nullptr;
    }
    {
        // The painter's textures belong to the renderer, so the painter goes first, at the end of
        // this block.
        DrawListRenderer painter(renderer.get());
        painter.render(draws, {0, 0, w, h});
        // SDL may queue draw calls; flushing puts the pixels in the surface before it is returned.
        SDL_RenderFlush(renderer.get());
    }
    return surface;
}

bool renderToPng(const DrawList& draws, Vec2 size, const std::string& path) {
    SurfacePtr picture = renderToSurface(draws, size);
    if (!picture) return false;
    if (IMG_SavePNG(picture.get(), path.c_str()) != 0) {
        Log::error("The picture could not be written to '" + path + "': " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace platform
