/*
 * Checks how an area of fixed aspect is fitted into a target of another shape, and how target
 * pixels, counted from the top left, become positions counted from the area's bottom left.
 */
#include <gtest/gtest.h>

#include "platform/sdl/ScreenArea.h"

using namespace platform;

TEST(ScreenArea, LetterboxesToTheAspectCentred) {
    struct Case {
        int w, h;
        ScreenArea expected;
    };
    // The aspect is 0.5625. A 1920 x 1080 target gives a width of 607.5, rounded to 608, with bars
    // of (1920 - 608) / 2 = 656.
    const float portrait = 1080.0f / 1920.0f;
    for (Case c :
         {Case{1080, 1920, {0, 0, 1080, 1920}}, Case{540, 960, {0, 0, 540, 960}}, Case{1920, 1080, {656, 0, 608, 1080}},
          Case{1000, 3000, {0, 611, 1000, 1778}}, Case{1, 1, {0, 0, 1, 1}}, Case{0, 500, {}}}) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        ScreenArea a = ScreenArea::fit(c.w, c.h, portrait);
        EXPECT_EQ(a.x, c.expected.x);
        EXPECT_EQ(a.y, c.expected.y);
        EXPECT_EQ(a.width, c.expected.width);
        EXPECT_EQ(a.height, c.expected.height);
    }
}

TEST(ScreenArea, GivesPositionsFromItsBottomLeft) {
    ScreenArea a{100, 20, 300, 400}; // target pixels, origin top left
    EXPECT_EQ(a.toScreen(100, 420), Vec2(0, 0));
    EXPECT_EQ(a.toScreen(400, 20), Vec2(300, 400));
    // x is 250 - 100 = 150, and y is flipped from the bottom edge: 20 + 400 - 320 = 100.
    EXPECT_EQ(a.toScreen(250, 320), Vec2(150, 100));
    EXPECT_TRUE(a.contains(a.toScreen(250, 320)));
    EXPECT_FALSE(a.contains(a.toScreen(50, 320))); // on the bar to the left
    EXPECT_FALSE(a.contains(a.toScreen(250, 10))); // above the area
    EXPECT_FALSE(a.contains(a.toScreen(400, 20))); // the far corner is outside
}
