/*
 * Draws short lists of sprites and quads and checks single pixels of the picture that results. The
 * parameterised tests work on the draw list of their fixture: a test fills it, render() makes the
 * picture and at() reads it, with y counted upwards. The list keeps its contents between renders,
 * so a later step changes one field, undoes what the step before had set, and renders again before
 * it reads. One test drives DrawListRenderer on a surface of its own instead, because it chooses
 * the area to be painted.
 */
#include <cmath>

#include "Pictures.h"
#include "platform/core/Log.h"
#include "platform/sdl/DrawListRenderer.h"

using namespace platform;

namespace {
// With the defaults the sprite sits at the world origin, which most tests here see at pixel (50,
// 100), the middle of the picture.
WorldDraw drawOf(SpriteRef sprite, Vec2 position = {}, int order = 0) {
    WorldDraw d;
    d.sprite = std::move(sprite);
    d.position = Vec3(position);
    d.order = order;
    return d;
}
} // namespace

using WorldDrawTest = ScalingPictureTest;
// Runs each TEST_P of this suite once per value, so an expected pixel has to hold under both.
INSTANTIATE_TEST_SUITE_P(Scaling, WorldDrawTest, ::testing::Values("nearest", "linear"));

TEST_P(WorldDrawTest, ClearsWithTheCameraBackground) {
    render();
    for (auto [x, y] : {std::pair{0, 0}, {99, 199}, {50, 100}, {0, 199}})
        EXPECT_TRUE(near(at(x, y), rgba(kBackground)));
}

TEST_P(WorldDrawTest, PlacesASpriteByThePivotThroughTheCamera) {
    // 2 x 1 world units at 10 pixels per unit; the camera centre (5, 0) is pixel (50, 100).
    draws.camera.center = {5, 0};
    draws.world.push_back(drawOf(plain(kGreen, 20, 10), {7, 3}));
    render();
    // (7 - 5) * 10 + 50 = 70 and 3 * 10 + 100 = 130, so the sprite covers columns 60 to 80 and
    // rows 125 to 135. The samples lie just inside two corners and then just outside the left and
    // top edges.
    EXPECT_TRUE(near(at(70, 130), rgba(kGreen)));
    EXPECT_TRUE(near(at(61, 126), rgba(kGreen)));
    EXPECT_TRUE(near(at(78, 134), rgba(kGreen)));
    EXPECT_TRUE(near(at(58, 130), rgba(kBackground)));
    EXPECT_TRUE(near(at(70, 137), rgba(kBackground)));

    // With the pivot at the bottom left the sprite grows up and right from its position.
    draws.world[0].sprite = sprite(20, 10, [](int, int) { return kGreen; }, 10, {0, 0});
    render();
    // The pivot stays at (70, 130), and the sprite now covers columns 70 to 90 and rows 130 to
    // 140.
    EXPECT_TRUE(near(at(71, 131), rgba(kGreen)));
    EXPECT_TRUE(near(at(88, 138), rgba(kGreen)));
    EXPECT_TRUE(near(at(68, 128), rgba(kBackground)));

    // Turning and mirroring happen about the pivot.
    draws.world[0].rotationDegrees = 90;
    render();
    // A quarter turn anticlockwise swings the sprite to columns 60 to 70 and rows 130 to 150, left
    // of the pivot.
    EXPECT_TRUE(near(at(65, 145), rgba(kGreen)));
    EXPECT_TRUE(near(at(75, 135), rgba(kBackground)));
    draws.world[0].rotationDegrees = 0;
    // The rotation is back at 0, so the mirror acts alone and the sprite covers columns 50 to 70.
    draws.world[0].scale = {-1, 1};
    render();
    EXPECT_TRUE(near(at(55, 135), rgba(kGreen)));
    EXPECT_TRUE(near(at(75, 135), rgba(kBackground)));
}

TEST_P(WorldDrawTest, ScalesRotatesAndMirrors) {
    struct Case {
        const char* what;
        Vec2 scale;
        float degrees;
        Rgba left, right, below, above; // about 7 pixels from the centre
    };
    const Rgba red = rgba(kRed), blue = rgba(kBlue), bg = rgba(kBackground);
    const Case cases[] = {
        {"as drawn", {1, 1}, 0, red, blue, bg, bg},
        {"mirrored by a negative x scale", {-1, 1}, 0, blue, red, bg, bg},
        {"turned a quarter anticlockwise", {1, 1}, 90, bg, bg, red, blue},
        {"turned half round", {1, 1}, 180, blue, red, bg, bg},
        {"twice the size", {2, 2}, 0, red, blue, red, red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draws.world = {drawOf(redBlue())};
        draws.world[0].scale = c.scale;
        draws.world[0].rotationDegrees = c.degrees;
        render();
        EXPECT_TRUE(near(at(43, 100), c.left));
        EXPECT_TRUE(near(at(56, 100), c.right));
        // Column 47 is left of the centre. Both points miss the sprite at its own size, and at
        // twice the size they land on its red half rather than on the seam.
        EXPECT_TRUE(near(at(47, 93), c.below));
        EXPECT_TRUE(near(at(47, 106), c.above));
    }
}

TEST_P(WorldDrawTest, DrawsByOrderThenByListPosition) {
    struct Case {
        int firstOrder, secondOrder;
        Color expected;
    };
    // The draw painted last is the one seen: 1 and 0 put red on top although it comes first in the
    // list, while 0 and 0 leave blue on top.
    for (Case c : {Case{0, 0, kBlue}, Case{1, 0, kRed}, Case{-1, 5, kBlue}, Case{3, 3, kBlue}}) {
        SCOPED_TRACE(testing::Message() << c.firstOrder << " then " << c.secondOrder);
        draws.world = {drawOf(plain(kRed), {}, c.firstOrder), drawOf(plain(kBlue), {}, c.secondOrder)};
        render();
        EXPECT_TRUE(near(at(50, 100), rgba(c.expected)));
    }
    // Sorting keeps the list order among equal orders around other draws.
    draws.world = {drawOf(plain(kRed), {}, 2), drawOf(plain(kGreen), {}, 1), drawOf(plain(kBlue), {}, 2)};
    render();
    EXPECT_TRUE(near(at(50, 100), rgba(kBlue)));
}

TEST_P(WorldDrawTest, ModulatesBySpriteColour) {
    draws.world = {drawOf(plain(kWhite))};
    draws.world[0].color = {0, 1, 0, 1};
    render();
    EXPECT_TRUE(near(at(50, 100), rgba(kGreen)));

    draws.world[0].color = {1, 1, 1, 0.5f};
    render();
    // Half of white over half of the background: 0.5 * 255 + 0.5 * 51 = 153 for red.
    EXPECT_TRUE(near(at(50, 100), {153, 178, 204}));
}

TEST_P(WorldDrawTest, TintPaintsOverTheSpriteShapeByItsAlpha) {
    // Red on its left half, transparent on its right.
    auto halfRed = sprite(20, 20, [](int x, int) { return x < 10 ? kRed : Color::clear(); });
    struct Case {
        Color tint;
        Rgba opaquePart;
    };
    // The tint's alpha is its share of the mix. White at 0.5 over red keeps red at 255 and lifts
    // green and blue to 0.5 * 255, about 128; alpha 0 leaves the sprite as it is.
    for (Case c : {Case{{1, 1, 1, 0}, {255, 0, 0}}, Case{{1, 1, 1, 1}, {255, 255, 255}},
                   Case{{1, 1, 1, 0.5f}, {255, 128, 128}}, Case{{0, 0, 1, 1}, {0, 0, 255}}}) {
        SCOPED_TRACE(testing::Message() << "tint alpha " << c.tint.a);
        draws.world = {drawOf(halfRed)};
        draws.world[0].tint = c.tint;
        render();
        EXPECT_TRUE(near(at(45, 100), c.opaquePart));
        EXPECT_TRUE(near(at(55, 100), rgba(kBackground))) << "the transparent part stays clear";
    }
}

TEST_P(WorldDrawTest, DrawsAQuadOfScaleWorldUnitsWithoutASprite) {
    WorldDraw quad;
    quad.position = {1, -2};
    quad.scale = {2, 4};
    quad.color = kGreen;
    draws.world = {quad};
    render();
    // 20 x 40 pixels centred on (60, 80).
    EXPECT_TRUE(near(at(51, 61), rgba(kGreen)));
    EXPECT_TRUE(near(at(69, 99), rgba(kGreen)));
    EXPECT_TRUE(near(at(48, 80), rgba(kBackground)));
    EXPECT_TRUE(near(at(60, 102), rgba(kBackground)));

    // An opaque tint hides the quad's own green, as it does a sprite's colours.
    draws.world[0].tint = {1, 0, 0, 1};
    render();
    EXPECT_TRUE(near(at(60, 80), rgba(kRed)));
}

TEST_P(WorldDrawTest, DrawsNoWorldWithoutACamera) {
    draws.camera.valid = false;
    draws.world = {drawOf(plain(kRed))};
    render();
    EXPECT_TRUE(near(at(50, 100), rgba(kBackground)));
}

TEST_P(WorldDrawTest, SkipsBrokenDrawsAndKeepsTheRest) {
    auto missing = std::make_shared<Sprite>();
    missing->path = "Img/Missing";
    missing->file = (folder() / "missing.png").string();
    missing->width = missing->height = 10;

    LogCapture log;
    // The broken draws have higher orders than the green one, so any that did paint over the
    // centre would hide it.
    draws.world = {drawOf(plain(kGreen)), drawOf(missing, {0, 0}, 1), drawOf(missing, {0, 0}, 2),
                   drawOf(plain(kRed), {std::nanf(""), 0}, 3), drawOf(plain(kRed), {1e30f, 0}, 3)};
    WorldDraw huge;
    huge.scale = {std::numeric_limits<float>::infinity(), 1};
    huge.color = kRed;
    huge.order = 4;
    draws.world.push_back(huge);
    ASSERT_NE(render(), nullptr);
    EXPECT_TRUE(near(at(50, 100), rgba(kGreen)));
    // Two draws share the missing sprite but only one error is logged, and the draws with NaN,
    // huge or infinite numbers add none.
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.contains(LogLevel::Error, "The sprite 'Img/Missing' could not be loaded"));
}

TEST(DrawListRendererTest, LetterboxBarsAreBlackAndAFullAreaLeavesNothingOfTheFrameBefore) {
    SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, 100, 200, 32, SDL_PIXELFORMAT_ARGB8888)};
    RendererPtr renderer{SDL_CreateSoftwareRenderer(target.get())};
    // White is neither the bar colour nor the background, so a pixel that was not painted fails
    // the check.
    SDL_FillRect(target.get(), nullptr, 0xFFFFFFFF); // what was there before
    DrawList draws;
    draws.camera.background = {0.2f, 0.4f, 0.6f, 1};
    const Rgba background = rgba(draws.camera.background);
    DrawListRenderer painter(renderer.get());
    painter.render(draws, {10, 20, 80, 160});
    // SDL may queue drawing commands; the flush carries them out before the surface is read
    // directly.
    SDL_RenderFlush(renderer.get());
    // The area spans columns 10 to 90 and rows 20 to 180, so these two points fall in a side bar
    // and an end bar. The tolerance of 0 asks for exact colours.
    EXPECT_TRUE(near(pixel(target.get(), 5, 100), {0, 0, 0}, 0));
    EXPECT_TRUE(near(pixel(target.get(), 50, 190), {0, 0, 0}, 0));
    EXPECT_TRUE(near(pixel(target.get(), 50, 100), background, 0));

    SDL_FillRect(target.get(), nullptr, 0xFFFFFFFF);
    painter.render(draws, {0, 0, 100, 200});
    SDL_RenderFlush(renderer.get());
    for (auto [x, y] : {std::pair{0, 0}, {99, 199}, {50, 100}})
        EXPECT_TRUE(near(pixel(target.get(), x, y), background, 0));
}

// The prototype's floor in a 1053 x 1872 window: 31.2 pixels per unit about a centre half a
// pixel off the grid, so that its tiles, 4 units wide, meet on half pixels (x = -2 at column
// 838.5). No column of sky shows between two tiles, with the pictures made at their size (the
// window's) or left to SDL (the offscreen pictures') alike.
TEST_P(WorldDrawTest, TilesShowNoSeamInAWindowOfOddWidth) {
    const Vec2 window{1053, 1872};
    draws.screen = window;
    // Half the height is 30 units, so 1872 / 60 = 31.2 pixels per unit.
    draws.camera.orthographicSize = 30;
    draws.camera.center = {-12, 12};
    auto green = [](int, int) { return kGreen; };
    SpriteRef tile = sprite(128, 32, green, 32); // 4 x 1 units
    for (float x = -16; x <= 16; x += 4) draws.world.push_back(drawOf(tile, {x, -2}));
    SurfacePtr picture = renderToSurface(draws, window);
    ASSERT_TRUE(picture);
    // (-2 - 12) * 31.2 + 936 = 499.2, so row 500 from the bottom runs through the middle of the
    // tiles.
    const int row = 1872 - 1372; // world y -2, counted from the bottom
    // The floor starts at column 339.3 (x = -18) and runs off the right edge.
    for (int x = 340; x < int(window.x); ++x)
        EXPECT_TRUE(near(pixel(picture.get(), x, row), rgba(kGreen))) << "column " << x;
}
