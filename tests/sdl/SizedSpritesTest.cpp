/*
 * Checks that sprites drawn at various scales look exactly as if SDL had scaled them, that tiles
 * meet without gaps, and that the scaled textures kept for reuse stay within a budget. The picture
 * tests set up draws, render them and look at the pixels, the first against a reference made by
 * SDL's software renderer. The other tests call SizedSprites and LruCache directly.
 */
#include <SDL_image.h>

#include <cstring>

#include "Pictures.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/SdlColor.h"
#include "platform/sdl/SizedSprites.h"

using namespace platform;

namespace {
// Linear scaling, as the window scales its textures.
class SizedSpritesTest : public PictureTest {
protected:
    // SDL reads this hint when a texture is created, so it has to be set before the first sprite
    // is loaded. The destructor resets it, as hints are shared by the whole process.
    SizedSpritesTest() { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear"); }
    ~SizedSpritesTest() override { SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY); }

    // Colours that change across the sprite in both directions, so that every scaling shows.
    SpriteRef gradient() {
        // Alpha runs from 0.4 in the first row to 0.4 + 9/15 = 1 in the last, so blending is
        // compared too.
        return sprite(20, 10, [](int x, int y) { return Color{x / 19.0f, y / 9.0f, 1 - x / 19.0f, 0.4f + y / 15.0f}; });
    }

    // What SDL's software renderer draws itself when it scales the sprite's own texture.
    SurfacePtr drawnBySdl(const Sprite& s, SDL_FRect dst, SDL_RendererFlip flip) {
        SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
        RendererPtr renderer{SDL_CreateSoftwareRenderer(target.get())};
        SurfacePtr loaded{IMG_Load(s.file.c_str())};
        SurfacePtr argb{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0)};
        TexturePtr texture{SDL_CreateTextureFromSurface(renderer.get(), argb.get())};
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_Color bg = toSdlColor(kBackground);
        SDL_SetRenderDrawColor(renderer.get(), bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(renderer.get());
        SDL_FPoint centre{dst.w / 2, dst.h / 2};
        SDL_RenderCopyExF(renderer.get(), texture.get(), nullptr, &dst, 0, &centre, flip);
        // SDL may queue its drawing; the flush puts it into the surface before that is handed
        // back.
        SDL_RenderFlush(renderer.get());
        return target;
    }
};

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
    // Compares row by row, since a pitch may be larger than the 4 bytes per pixel of the row
    // itself. Both surfaces must have the same size and a 32-bit format.
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch, static_cast<Uint8*>(b->pixels) + y * b->pitch,
                        size_t(a->w) * 4) != 0)
            return false;
    return true;
}
} // namespace

TEST_F(SizedSpritesTest, DrawsThePixelsThatSdlScalingTheSpriteWould) {
    struct Case {
        const char* what;
        Vec2 scale;
        // The sprite's 20 x 10 pixels about the camera centre (50, 100), spanning the whole
        // pixels between its rounded edges.
        SDL_FRect dst;
        int flip;
    };
    // Edges round to the nearest pixel, halves up: 87.5 and 112.5 become 88 and 113, still 25
    // high, while 97.25 and 102.75 become 97 and 103, so 5.5 pixels turn into 6.
    const Case cases[] = {
        {"as drawn", {1, 1}, {40, 95, 20, 10}, SDL_FLIP_NONE},
        {"larger", {2.5f, 2.5f}, {25, 88, 50, 25}, SDL_FLIP_NONE},                       // 87.5 .. 112.5 high
        {"smaller, to part of a pixel", {0.55f, 0.55f}, {45, 97, 11, 6}, SDL_FLIP_NONE}, // 97.25 .. 102.75
        {"mirrored and larger", {-1.5f, 1.5f}, {35, 93, 30, 15}, SDL_FLIP_HORIZONTAL},
        {"upside down", {1, -1}, {40, 95, 20, 10}, SDL_FLIP_VERTICAL},
    };
    SpriteRef s = gradient();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorldDraw d;
        d.sprite = s;
        d.scale = c.scale;
        draws.world = {d};
        render();
        SurfacePtr expected = drawnBySdl(*s, c.dst, static_cast<SDL_RendererFlip>(c.flip));
        EXPECT_TRUE(samePixels(render(), expected.get()));
    }
}

// Tiles 21.5 pixels wide: cut to 21 at each one's own place, some edges left a column
// of background between two tiles.
TEST_F(SizedSpritesTest, SpritesThatMeetAtPartOfAPixelLeaveNoSeam) {
    SpriteRef tile = plain(kRed);
    draws.world.clear();
    // Rounding the shared edges gives 2, 24, 45, 67 and 88, so the tiles are 22, 21, 22 and 21
    // pixels wide and each starts where the last one ended.
    for (float centre : {-3.7f, -1.55f, 0.6f, 2.75f}) { // left edges at 2.25, 23.75, 45.25, 66.75 px
        WorldDraw d;
        d.sprite = tile;
        d.scale = {1.075f, 1.075f};
        d.position = {centre, 0, 0};
        draws.world.push_back(d);
    }
    render();
    for (int x = 3; x < 88; ++x) EXPECT_TRUE(near(at(x, 100), rgba(kRed))) << "column " << x;
}

TEST_F(SizedSpritesTest, MakesOnlyLinearLooksWithinItsBudgetAndDropsTheLeastRecentlyDrawn) {
    SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888)};
    RendererPtr renderer{SDL_CreateSoftwareRenderer(target.get())};
    SpriteRef s = gradient();
    SpriteTextures textures(renderer.get());
    const SpriteTexture* linear = textures.get(*s);
    ASSERT_NE(linear, nullptr);
    SizedSprites sized(renderer.get(), 400);

    EXPECT_EQ(sized.get(*linear, {11, 10}), nullptr) << "over a quarter of the budget";
    EXPECT_EQ(sized.get(*linear, {0, 10}), nullptr);
    SDL_Texture* first = sized.get(*linear, {10, 10});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(sized.get(*linear, {10, 10}), first) << "made once";
    for (int w : {9, 8, 7}) EXPECT_NE(sized.get(*linear, {w, 10}), nullptr);
    sized.get(*linear, {10, 10}); // drawn again: now the most recent
    // The kept looks take 100 + 90 + 80 + 70 = 340 pixels. Another 100 would exceed 400, so the 9
    // x 10 one, now the least recent, goes.
    EXPECT_NE(sized.get(*linear, {10, 10, true}), nullptr) << "mirrored is another look";
    EXPECT_EQ(sized.size(), 4u) << "100 + 70 + 80 + 100 pixels after 90 went, within 400";

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // The hint only affects textures made from now on, and the first SpriteTextures already holds
    // a linear one for this sprite.
    SpriteTextures nearestTextures(renderer.get());
    const SpriteTexture* nearest = nearestTextures.get(*s);
    ASSERT_NE(nearest, nullptr);
    EXPECT_EQ(sized.get(*nearest, {10, 10}), nullptr) << "left to SDL";
}

TEST(LruCache, DropsTheLeastRecentlyUsedBeyondItsCapacityButNeverTheNewest) {
    LruCache<int, int> cache(10);
    cache.add(1, 10, 4);
    cache.add(2, 20, 4);
    ASSERT_NE(cache.find(1), nullptr); // 2 is now the least recent
    // Three weights of 4 make 12, over the capacity of 10, so one entry has to go.
    cache.add(3, 30, 4);
    EXPECT_EQ(cache.find(2), nullptr);
    EXPECT_EQ(*cache.find(1), 10);
    EXPECT_EQ(*cache.find(3), 30);
    cache.add(4, 40, 25);
    EXPECT_EQ(cache.size(), 1u) << "over the capacity alone, it still stays";
    EXPECT_EQ(*cache.find(4), 40);
}
