/*
 * Renders a draw list to a PNG and reads it back, then checks that an unwritable path and
 * impossible sizes return false and log an error. The fixture supplies the draw list, the colours
 * and a temporary folder for the output.
 */
#include <cmath>

#include "Pictures.h"
#include "platform/core/Log.h"

using namespace platform;

using RenderToPngTest = PictureTest;

TEST_F(RenderToPngTest, WritesThePictureAsAPng) {
    UiDraw corner;
    corner.rect = {0, 0, 10, 10};
    corner.color = kRed;
    draws.ui = {corner};
    auto file = (folder() / "shot.png").string();
    ASSERT_TRUE(renderToPng(draws, {float(kWidth), float(kHeight)}, file));

    SurfacePtr loaded{IMG_Load(file.c_str())};
    ASSERT_TRUE(loaded) << IMG_GetError();
    // A loaded PNG may have another pixel layout, and pixel() reads ARGB8888 only.
    SurfacePtr argb{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0)};
    EXPECT_EQ(argb->w, kWidth);
    EXPECT_EQ(argb->h, kHeight);
    EXPECT_TRUE(near(pixel(argb.get(), 5, 5), rgba(kRed)));
    // Far outside the 10 x 10 square in the corner, so the camera's background shows here.
    Rgba middle = pixel(argb.get(), 50, 100);
    EXPECT_TRUE(near(middle, rgba(kBackground)));
    EXPECT_EQ(middle.a, 255) << "screenshots are opaque";
}

TEST_F(RenderToPngTest, ReportsWhatItCannotWrite) {
    LogCapture log;
    EXPECT_FALSE(renderToPng(draws, {10, 10}, (folder() / "no-such-folder" / "shot.png").string()));
    EXPECT_TRUE(log.contains(LogLevel::Error, "The picture could not be written to"));
}

TEST_F(RenderToPngTest, RefusesSizesNoPictureCanHave) {
    // NaN needs its own case because it compares false with both limits.
    for (Vec2 size : {Vec2{0, 10}, Vec2{10, -1}, Vec2{std::nanf(""), 10}, Vec2{9000, 10}, Vec2{10, INFINITY}}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        LogCapture log;
        EXPECT_FALSE(renderToPng(draws, size, (folder() / "shot.png").string()));
        EXPECT_TRUE(log.contains(LogLevel::Error, "An offscreen picture needs a size of 1 to 8192 pixels a side"));
    }
}
