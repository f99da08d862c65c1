/*
 * Draws text into a small picture and judges it by its ink: how many pixels have a given colour,
 * and how far across they lie on average. The tests fill draws.ui, call render() and then search
 * the picture, which has a black background so that text colours stand out. The last test needs no
 * picture and checks how many textures TextTextures keeps.
 */
#include <cstdlib>

#include "Pictures.h"
#include "platform/core/Log.h"
#include "platform/sdl/TextTextures.h"

using namespace platform;

namespace {
UiDraw text(std::string s, Rect rect, Color color = {1, 1, 1, 1}) {
    UiDraw d;
    d.kind = UiDraw::Kind::Text;
    d.text = std::move(s);
    d.rect = rect;
    d.color = color;
    d.fontSize = 30;
    return d;
}

// The pixels of a colour within a box of the picture, and their mean x.
struct Ink {
    int count = 0;
    double meanX = 0;
};
} // namespace

class TextDrawTest : public PictureTest {
protected:
    TextDrawTest() { draws.camera.background = {0, 0, 0, 1}; }

    // The tolerance takes in pixels whose colour is slightly off, as at smoothed glyph edges.
    // Without a match the mean stays 0, which avoids a division by zero.
    Ink ink(Rgba wanted, int tolerance = 40) {
        Ink found;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (close(at(x, y), wanted, tolerance)) {
                    ++found.count;
                    found.meanX += x;
                }
        if (found.count) found.meanX /= found.count;
        return found;
    }
};

TEST_F(TextDrawTest, DrawsTextInItsColourWithinItsRect) {
    draws.ui = {text("Wave 3", {0, 100, 100, 40}, {1, 1, 0, 1})};
    render();
    Ink yellow = ink({255, 255, 0});
    EXPECT_GT(yellow.count, 60);
    // Centred on the rect: nothing above or below it.
    for (int x = 0; x < kWidth; ++x) {
        // The rect spans y 100 to 140, so both rows lie 5 pixels outside it.
        EXPECT_TRUE(near(at(x, 95), {0, 0, 0}, 10));
        EXPECT_TRUE(near(at(x, 145), {0, 0, 0}, 10));
    }
}

TEST_F(TextDrawTest, AlignsWithinTheRect) {
    double lastMean = -100;
    for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        draws.ui = {text("ab", {0, 100, 100, 40})};
        draws.ui[0].align = align;
        render();
        Ink white = ink({255, 255, 255});
        ASSERT_GT(white.count, 20);
        // The starting value of -100 lets the first alignment pass; each later one must move the
        // mean more than 20 pixels further right.
        EXPECT_GT(white.meanX, lastMean + 20);
        lastMean = white.meanX;
    }
    EXPECT_GT(lastMean, 80);
}

TEST_F(TextDrawTest, DrawsTheOutlineColourAroundTheText) {
    draws.ui = {text("Hi", {0, 100, 100, 40})};
    render();
    EXPECT_EQ(ink({255, 0, 0}).count, 0);
    draws.ui[0].outline = kRed;
    render();
    EXPECT_GT(ink({255, 0, 0}).count, 30);
    EXPECT_GT(ink({255, 255, 255}).count, 20);
}

TEST_F(TextDrawTest, FadesWithTheColourAlpha) {
    draws.ui = {text("Hi", {0, 100, 100, 40}, {1, 1, 1, 0})};
    render();
    // The wide tolerance makes even faint traces of white count.
    EXPECT_EQ(ink({255, 255, 255}, 200).count, 0);
    draws.ui[0].color.a = 0.5f;
    render();
    EXPECT_EQ(ink({255, 255, 255}, 20).count, 0);
    // White at half alpha over black gives about 128 in each channel.
    EXPECT_GT(ink({128, 128, 128}, 20).count, 10);
}

TEST_F(TextDrawTest, WithoutAFontLogsOnceAndDrawsTheRest) {
    setenv("SHARDLINE_FONT", "/nonexistent/NoSuchFont.ttf", 1);
    draws.ui = {text("one", {0, 100, 100, 40}), text("two", {0, 40, 100, 40})};
    UiDraw panel;
    panel.rect = {0, 0, 10, 10};
    panel.color = kGreen;
    draws.ui.push_back(panel);
    LogCapture log;
    render();
    // The environment belongs to the whole process, so the variable is removed before another test
    // needs a font.
    unsetenv("SHARDLINE_FONT");
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.contains(LogLevel::Error, "The font '/nonexistent/NoSuchFont.ttf' could not be opened"));
    EXPECT_EQ(ink({255, 255, 255}).count, 0);
    EXPECT_TRUE(near(at(5, 5), rgba(kGreen)));
}

TEST_F(TextDrawTest, SkipsTextThatRendersToNothing) {
    // An empty string, a lone newline and a font size that is not a number must all leave neither
    // ink nor an error.
    draws.ui = {text("", {0, 100, 100, 40}), text("\n", {0, 100, 100, 40}), text("x", {0, 100, 100, 40})};
    draws.ui[2].fontSize = std::nanf("");
    LogCapture log;
    ASSERT_NE(render(), nullptr);
    EXPECT_EQ(ink({255, 255, 255}).count, 0);
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

TEST(TextTextures, KeepsAtMostItsCapacity) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        // The inner scope destroys the cache before the renderer that its textures belong to.
        TextTextures texts(renderer, 3);
        const Color white{1, 1, 1, 1}, none = Color::clear();
        for (const char* s : {"a", "b", "c", "d", "e"})
            ASSERT_NE(texts.get(s, 20, white, none, TextAlign::Left), nullptr);
        EXPECT_EQ(texts.size(), 3u);
        // The same text in another size, colour or alignment is another texture; a repeat is not.
        texts.get("e", 20, white, none, TextAlign::Left);
        EXPECT_EQ(texts.size(), 3u);
        // Both sizes must still be cached when their heights are compared below, which a capacity
        // of 3 allows.
        const TextTexture* small = texts.get("e", 10, white, none, TextAlign::Left);
        const TextTexture* large = texts.get("e", 40, white, none, TextAlign::Left);
        ASSERT_TRUE(small && large);
        EXPECT_LT(small->height, large->height);
        EXPECT_EQ(texts.size(), 3u);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
