/*
 * Paints one frame's draw list into an area of the SDL target: the background, then the world
 * sprites by draw order, then the UI in list order. render() sets the viewport and areaSize_
 * first, because the later steps place and cull by them. From there on, positions are pixels of
 * the area with y down, while the draw list measures y up. Sprites are copied from pictures made
 * at their drawn size where possible, and otherwise drawn from the full texture.
 */
#include "platform/sdl/DrawListRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "platform/core/WholeNumber.h"
#include "platform/sdl/RadialFill.h"
#include "platform/sdl/SdlColor.h"

namespace platform {
namespace {
// Points this far off the area are taken for broken data and not drawn.
constexpr float kFarPixels = 1e6f;

const std::vector<Vec2> kWholeSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// Shapes lie in a unit square with (0, 0) at the bottom left, their points listed around the edge.
// A fill of 0, below 0 or NaN gives no shape, and one above 1 counts as 1.
std::vector<Vec2> horizontalFill(float fill) {
    if (!(fill > 0)) return {};
    float f = std::min(fill, 1.0f);
    return {{0, 0}, {f, 0}, {f, 1}, {0, 1}};
}

SDL_Color opaque(Color c) { return toSdlColor({c.r, c.g, c.b, 1}); }
} // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), sprites_(renderer), sized_(renderer), texts_(renderer) {}

void DrawListRenderer::render(const DrawList& draws, const ScreenArea& area) {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // The area's background covers all that a full area would clear (a whole frame's fill).
    int targetWidth = 0, targetHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &targetWidth, &targetHeight);
    bool fillsTarget =
        area.x <= 0 && area.y <= 0 && area.x + area.width >= targetWidth && area.y + area.height >= targetHeight;
    // An empty area still clears the target, so the frame is plain black rather than what was
    // there before.
    if (!fillsTarget || area.width <= 0 || area.height <= 0) SDL_RenderClear(renderer_);
    if (area.width <= 0 || area.height <= 0) return;

    SDL_Rect viewport{area.x, area.y, area.width, area.height};
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_Rect clip{0, 0, area.width, area.height};
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_Color bg = opaque(draws.camera.background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    areaSize_ = area.size();
    drawWorld(draws);

    // UI rectangles are in pixels of draws.screen, which may differ from the area's size, and each
    // axis scales by itself.
    Vec2 scale{draws.screen.x > 0 ? areaSize_.x / draws.screen.x : 1,
               draws.screen.y > 0 ? areaSize_.y / draws.screen.y : 1};
    for (const UiDraw& d : draws.ui) {
        if (!(d.rect.width > 0) || !(d.rect.height > 0)) continue;
        // On a 1080 × 1920 screen shown in a 540 × 960 area, a rectangle at y = 100 with height
        // 200 has its bottom at 960 - 50 = 910. Its vertical axis is -100, so its top is at 810.
        float left = d.rect.x * scale.x, bottom = areaSize_.y - d.rect.y * scale.y;
        Placement at{{left, bottom}, {d.rect.width * scale.x, 0}, {0, -d.rect.height * scale.y}};
        if (d.kind == UiDraw::Kind::Text) drawText(d, at, scale.y);
        else drawImage(d, at, std::max(1.0f, d.outlineWidth * scale.y));
    }
}

void DrawListRenderer::drawWorld(const DrawList& draws) {
    const CameraView& cam = draws.camera;
    // Without a usable camera only the world is left out; the background and the UI are still
    // drawn.
    if (!cam.valid || !(cam.orthographicSize > 0) || !std::isfinite(cam.orthographicSize)) return;
    // The view's full height fills the area's height: size 5 in an area 960 high gives 96 pixels
    // per unit. The width only decides how much shows at the sides.
    float pixelsPerUnit = areaSize_.y / (2 * cam.orthographicSize);
    order_.resize(draws.world.size());
    std::iota(order_.begin(), order_.end(), size_t{0});
    // Equal orders by their place in the list (std::stable_sort would allocate every frame).
    std::sort(order_.begin(), order_.end(), [&](size_t a, size_t b) {
        int x = draws.world[a].order, y = draws.world[b].order;
        return x != y ? x < y : a < b;
    });
    for (size_t i : order_) drawWorldSprite(draws.world[i], cam.center, pixelsPerUnit);
}

void DrawListRenderer::drawWorldSprite(const WorldDraw& d, Vec2 center, float pixelsPerUnit) {
    // The camera's centre lands in the middle of the area, and y is subtracted because the world's
    // y runs up.
    Vec2 pixel{(d.position.x - center.x) * pixelsPerUnit + areaSize_.x / 2,
               areaSize_.y / 2 - (d.position.y - center.y) * pixelsPerUnit};
    if (!d.sprite) {
        // A plain square takes its tint straight into its colour.
        Color mixed = lerp(d.color, Color{d.tint.r, d.tint.g, d.tint.b, d.color.a}, clamp01(d.tint.a));
        mixed.a = d.color.a;
        float a = d.rotationDegrees * kDegToRad, c = std::cos(a), s = std::sin(a);
        // The sides of the square in pixels: at 0 degrees u points right and v points up the
        // screen. Going back half of each makes the position the square's middle.
        Vec2 u = Vec2{c, -s} * (d.scale.x * pixelsPerUnit), v = Vec2{-s, -c} * (d.scale.y * pixelsPerUnit);
        drawShape(nullptr, {pixel - u * 0.5f - v * 0.5f, u, v}, kWholeSquare, toSdlColor(mixed));
        return;
    }
    const SpriteTexture* tex = sprites_.get(*d.sprite);
    if (!tex) return;
    // Copied with RenderCopyEx rather than drawn as geometry: SDL's software renderer turns
    // upright textured quads into plain copies and so loses a quarter turn.
    Vec2 size = d.sprite->worldSize() * pixelsPerUnit;
    Vec2 extent{size.x * d.scale.x, size.y * d.scale.y};
    bool flipX = extent.x < 0, flipY = extent.y < 0;
    SDL_FRect dst{0, 0, std::abs(extent.x), std::abs(extent.y)};
    Vec2 pivot = d.sprite->pivot;
    // The pivot counts from the bottom left but the rectangle from the top left: pivot (0.5, 0) in
    // a 64 × 128 rectangle is (32, 128), the middle of its lower edge. A flip mirrors the picture
    // within the rectangle, so the pivot is mirrored too.
    SDL_FPoint pivotInRect{(flipX ? 1 - pivot.x : pivot.x) * dst.w, (flipY ? pivot.y : 1 - pivot.y) * dst.h};
    dst.x = pixel.x - pivotInRect.x;
    dst.y = pixel.y - pivotInRect.y;
    // For a pivot within the sprite, no corner is farther from it than width plus height, so the
    // culling below holds for every angle.
    float reach = dst.w + dst.h;
    // Written as a negated "less than" so that NaN is turned away along with huge values, before
    // anything is converted to int.
    if (!(std::abs(pixel.x) < kFarPixels && std::abs(pixel.y) < kFarPixels && reach < kFarPixels)) return;
    if (pixel.x + reach < 0 || pixel.y + reach < 0 || pixel.x - reach > areaSize_.x || pixel.y - reach > areaSize_.y)
        return;
    double angle = -double(d.rotationDegrees); // SDL turns clockwise on a y-down screen
    if (!std::isfinite(angle)) return;
    auto mirrored = static_cast<SDL_RendererFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
    // The software renderer copies whole pixels: the picture is made at that size, facing and
    // turn once.
    double turn = std::fmod(angle, 360.0);
    // Angles a full turn apart ask for the same picture: 90 and 450 degrees both end up as 270
    // here.
    if (turn < 0) turn += 360;
    // An upright picture spans the whole pixels between its rounded edges, so sprites that meet
    // (the ground's tiles) meet without a seam at any window size.
    const SDL_FRect edges = pixelEdges(d, center, pixelsPerUnit, flipX, flipY);
    SpriteLook look = turn == 0 ? SpriteLook{int(edges.w), int(edges.h), flipX, flipY, false, turn}
                                : SpriteLook{int(dst.w), int(dst.h), flipX, flipY, false, turn};
    // Draws either the image or its silhouette in one colour. A colour with alpha 0 is skipped, so
    // a sprite without a tint costs a single copy.
    auto copy = [&](bool silhouette, Color color) {
        SDL_Color c = toSdlColor(color);
        if (c.a == 0) return;
        look.silhouette = silhouette;
        if (SDL_Texture* t = sizedTexture(*tex, look, c)) {
            SDL_FRect at = turn == 0 ? edges : turnedPlace(t, pixel, look, pivotInRect);
            SDL_RenderCopyF(renderer_, t, nullptr, &at);
            return;
        }
        // The full texture is neither flipped nor turned, so both are left to SDL here, whereas
        // the sized picture already contains them.
        SDL_Texture* t = silhouette ? tex->silhouette.get() : tex->image.get();
        SDL_SetTextureColorMod(t, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(t, c.a);
        if (turn == 0) SDL_RenderCopyExF(renderer_, t, nullptr, &edges, 0, nullptr, mirrored);
        else SDL_RenderCopyExF(renderer_, t, nullptr, &dst, angle, &pivotInRect, mirrored);
    };
    copy(false, d.color);
    // The tint goes over the image, so it must come second. Its alpha is multiplied by the
    // sprite's: a tint of 0.5 on a sprite of 0.5 is drawn at 0.25, and a faded-out sprite shows no
    // flash.
    copy(true, {d.tint.r, d.tint.g, d.tint.b, d.tint.a * d.color.a});
}

void DrawListRenderer::drawImage(const UiDraw& d, const Placement& at, float outlinePixels) {
    const SpriteTexture* tex = nullptr;
    if (d.sprite) {
        tex = sprites_.get(*d.sprite);
        // A sprite whose texture is not to be had draws nothing; only an element without a sprite
        // becomes a plain rectangle.
        if (!tex) return;
    }
    // The copy draws nothing before it returns false, so going on to the shapes below never paints
    // an element twice.
    if (tex && !d.radialFill && d.fill >= 1 && copyWholeImage(d, *tex, at, outlinePixels)) return;
    std::vector<Vec2> shape = d.radialFill ? radialFillFan(d.fill) : horizontalFill(d.fill);
    if (shape.empty()) return;
    if (colorByte(d.outline.a) > 0) {
        SDL_Texture* silhouette = tex ? tex->silhouette.get() : nullptr;
        // The outline is four copies shifted along the diagonals, drawn first so that the image
        // covers their middle.
        for (Vec2 offset : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
            Placement shifted = at;
            shifted.origin += offset * outlinePixels;
            drawShape(silhouette, shifted, shape, toSdlColor(d.outline));
        }
    }
    drawShape(tex ? tex->image.get() : nullptr, at, shape, toSdlColor(d.color));
}

bool DrawListRenderer::copyWholeImage(const UiDraw& d, const SpriteTexture& tex, const Placement& at,
                                      float outlinePixels) {
    // The origin is the bottom left and axisV points up the screen, so adding it gives the top
    // edge SDL wants.
    SDL_FRect rect{at.origin.x, at.origin.y + at.axisV.y, at.axisU.x, -at.axisV.y};
    if (!(std::abs(rect.x) < kFarPixels && std::abs(rect.y) < kFarPixels && rect.w < kFarPixels && rect.h < kFarPixels))
        return false; // NaN fails too
    SpriteLook look{int(rect.w), int(rect.h)};
    SDL_Color color = toSdlColor(d.color), outline = toSdlColor(d.outline);
    SDL_Texture* image = color.a ? sizedTexture(tex, look, color) : nullptr;
    look.silhouette = true;
    SDL_Texture* silhouette = outline.a ? sizedTexture(tex, look, outline) : nullptr;
    // Null is a failure only for a colour that would show, since a colour with alpha 0 asked for
    // no picture. Both pictures are settled before the first copy is made.
    if ((color.a && !image) || (outline.a && !silhouette)) return false;
    // The fraction is dropped to match the look: a rectangle 100.7 wide is drawn 100 wide.
    rect.w = float(look.width);
    rect.h = float(look.height);
    if (silhouette) {
        for (Vec2 offset : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
            SDL_FRect shifted{rect.x + offset.x * outlinePixels, rect.y + offset.y * outlinePixels, rect.w, rect.h};
            SDL_RenderCopyF(renderer_, silhouette, nullptr, &shifted);
        }
    }
    if (image) SDL_RenderCopyF(renderer_, image, nullptr, &rect);
    return true;
}

SDL_FRect DrawListRenderer::pixelEdges(const WorldDraw& d, Vec2 center, float pixelsPerUnit, bool flipX,
                                       bool flipY) const {
    // Each edge is placed from its own world coordinate, so that two sprites meeting at one world
    // edge land on one pixel edge: from the sprite's own pixel centre, the rounding of a shared
    // edge that falls on half a pixel (a window of odd width) could go one way for one sprite and
    // the other way for its neighbour.
    const Vec2 size = d.sprite->worldSize();
    const float w = std::abs(size.x * d.scale.x), h = std::abs(size.y * d.scale.y);
    const float leftShare = flipX ? 1 - d.sprite->pivot.x : d.sprite->pivot.x;
    const float topShare = flipY ? d.sprite->pivot.y : 1 - d.sprite->pivot.y;
    const float left = d.position.x - leftShare * w, top = d.position.y + topShare * h;
    auto x = [&](float world) { return std::round((world - center.x) * pixelsPerUnit + areaSize_.x / 2); };
    auto y = [&](float world) { return std::round(areaSize_.y / 2 - (world - center.y) * pixelsPerUnit); };
    const float x0 = x(left), y0 = y(top);
    // The size is the difference of two rounded edges, not a rounded size. At 50.3 pixels per unit
    // with the camera at 0 in an area 540 wide, a tile from 0 to 1 covers pixels 270 to 320 and
    // the next one 320 to 371: widths 50 and 51, with no gap.
    return {x0, y0, x(left + w) - x0, y(top - h) - y0};
}

SDL_FRect DrawListRenderer::turnedPlace(SDL_Texture* picture, Vec2 pivot, const SpriteLook& look,
                                        SDL_FPoint pivotInRect) {
    int w = 0, h = 0;
    // The picture's real size is asked for, as a turned sprite's bounds differ from the size in
    // its look.
    SDL_QueryTexture(picture, nullptr, nullptr, &w, &h);
    // The sprite's centre turns about the pivot with it.
    double a = look.degrees * (std::numbers::pi / 180), c = std::cos(a), s = std::sin(a);
    double dx = look.width / 2.0 - pivotInRect.x, dy = look.height / 2.0 - pivotInRect.y;
    // A 100 × 40 sprite with its pivot at the middle of its left edge has its centre 50 to the
    // right. Turned by 90 degrees, clockwise on screen, the centre lies 50 below the pivot, and
    // the picture is centred there.
    double x = pivot.x + dx * c - dy * s, y = pivot.y + dx * s + dy * c;
    return {float(x - w / 2.0), float(y - h / 2.0), float(w), float(h)};
}

// The look holds no colour, so one picture can serve drawings of different colours; blending,
// colour and alpha are therefore set on every call. On null the callers fall back to the full
// texture.
SDL_Texture* DrawListRenderer::sizedTexture(const SpriteTexture& tex, SpriteLook look, SDL_Color color) {
    SDL_Texture* t = sized_.get(tex, look);
    if (!t) return nullptr;
    // An opaque picture drawn opaque needs no blending.
    SDL_SetTextureBlendMode(t, tex.opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(t, color.a);
    return t;
}

void DrawListRenderer::drawText(const UiDraw& d, const Placement& at, float fontScale) {
    float pixels = d.fontSize * fontScale;
    // Text under half a pixel would round to size 0; NaN is turned away here too.
    if (!(pixels >= 0.5f)) return;
    int size = wholeNumber(std::round(std::min(pixels, float(kMaxFontPixels))));
    const TextTexture* t = texts_.get(d.text, size, d.color, d.outline, d.align);
    if (!t) return;
    float left = at.origin.x, width = at.axisU.x, top = at.origin.y + at.axisV.y, height = -at.axisV.y;
    // In a box 300 wide at x = 100, a text 120 wide starts at 190 when centred and at 280 when
    // right-aligned. A centred text wider than its box sticks out equally on both sides.
    float x = left;
    if (d.align == TextAlign::Center) x = left + (width - t->width) / 2;
    else if (d.align == TextAlign::Right) x = left + width - t->width;
    float y = top + (height - t->height) / 2;
    if (!(std::abs(x) < kFarPixels && std::abs(y) < kFarPixels)) return;
    SDL_Rect dst{wholeNumber(std::round(x)), wholeNumber(std::round(y)), t->width, t->height};
    if (dst.x > areaSize_.x || dst.y > areaSize_.y || dst.x + dst.w < 0 || dst.y + dst.h < 0) return;
    SDL_SetTextureAlphaMod(t->texture.get(), colorByte(d.color.a));
    SDL_RenderCopy(renderer_, t->texture.get(), nullptr, &dst);
}

void DrawListRenderer::drawShape(SDL_Texture* texture, const Placement& at, const std::vector<Vec2>& fan,
                                 SDL_Color color) {
    if (fan.size() < 3 || color.a == 0) return;
    vertices_.clear();
    float minX = kMaxFloat, minY = kMaxFloat, maxX = -kMaxFloat, maxY = -kMaxFloat;
    for (Vec2 p : fan) {
        Vec2 pos = at.origin + at.axisU * p.x + at.axisV * p.y;
        // One broken point drops the whole shape, as the remaining points would form a different
        // one.
        if (!(std::abs(pos.x) < kFarPixels) || !(std::abs(pos.y) < kFarPixels)) return; // NaN fails too
        minX = std::min(minX, pos.x);
        maxX = std::max(maxX, pos.x);
        minY = std::min(minY, pos.y);
        maxY = std::max(maxY, pos.y);
        // Shape points count y from the bottom and texture coordinates from the top, hence 1 -
        // p.y.
        vertices_.push_back({{pos.x, pos.y}, color, {p.x, 1 - p.y}});
    }
    if (maxX < 0 || maxY < 0 || minX > areaSize_.x || minY > areaSize_.y) return;
    indices_.clear();
    // Every triangle starts at the first point: four points give (0, 1, 2) and (0, 2, 3). A shape
    // must therefore be listed in order around its edge, with straight lines from its first point
    // staying inside it.
    for (int i = 1; i + 1 < int(fan.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
}

} // namespace platform
