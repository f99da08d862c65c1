#pragma once
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/sdl/ScreenArea.h"
#include "platform/sdl/SizedSprites.h"
#include "platform/sdl/SpriteTextures.h"
#include "platform/sdl/TextTextures.h"

namespace platform {

// Draws a DrawList with an SDL_Renderer: the window's and the offscreen one.
//
// World: an orthographic view of the camera, orthographicSize world units from the centre to
// the top of the area, sprites sorted by order and then by list position, placed by their
// pivot and pixelsPerUnit, rotated, scaled (a negative scale mirrors), modulated by their
// colour and with their tint painted over in their shape by the tint's alpha. A draw without
// a sprite is a filled square of `scale` world units centred on its position. Nothing of the
// world is drawn without a valid camera.
// UI, in list order above the world: rects are laid out for DrawList::screen and scaled to
// the area. Images fill from the left, or radially clockwise from the top; an outline colour
// draws the image's shape behind it at four diagonal offsets. Text is centred vertically in
// its rect, aligned horizontally, sized in pixels (scaled with the area's height).
class DrawListRenderer {
public:
    explicit DrawListRenderer(SDL_Renderer* renderer);

    // Draws a frame into the area of the render target; the rest of the target is black.
    void render(const DrawList& draws, const ScreenArea& area);

    static constexpr int kMaxFontPixels = 512;

private:
    // Where the unit square of an image lands: origin + u * axisU + v * axisV, in area pixels
    // (y down); u runs right and v up across the image.
    struct Placement {
        Vec2 origin, axisU, axisV;
    };

    void drawWorld(const DrawList& draws);
    void drawWorldSprite(const WorldDraw& d, Vec2 center, float pixelsPerUnit);
    void drawImage(const UiDraw& d, const Placement& at, float outlinePixels);
    void drawText(const UiDraw& d, const Placement& at, float fontScale);
    // A whole sprite image and its outline as plain copies of pictures made at their size;
    // false, with nothing drawn, when there are none.
    bool copyWholeImage(const UiDraw& d, const SpriteTexture& tex, const Placement& at, float outlinePixels);
    // Where an upright sprite lands, in whole pixels.
    SDL_FRect pixelEdges(const WorldDraw& d, Vec2 center, float pixelsPerUnit, bool flipX, bool flipY) const;
    // Where a turned picture lands: the sprite's centre turned about its pivot, at `pivot`.
    static SDL_FRect turnedPlace(SDL_Texture* picture, Vec2 pivot, const SpriteLook& look, SDL_FPoint pivotInRect);
    // The sprite's picture made for a look, modulated by the colour; none when there is none.
    SDL_Texture* sizedTexture(const SpriteTexture& tex, SpriteLook look, SDL_Color color);
    // Fills a convex polygon of unit-square points (a fan from its first point), texturing it
    // from the same place of the texture. Skips what lies off the area or is not finite.
    void drawShape(SDL_Texture* texture, const Placement& at, const std::vector<Vec2>& fan, SDL_Color color);

    SDL_Renderer* renderer_;
    SpriteTextures sprites_;
    SizedSprites sized_;
    TextTextures texts_;
    Vec2 areaSize_; // of the frame being drawn, pixels
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<size_t> order_;
};

} // namespace platform
