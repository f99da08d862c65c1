/*
 * Renders interface rectangles into a small picture and checks single pixels inside and just
 * outside the expected shapes. Each test fills draws.ui, and draws.world where something should
 * lie beneath, then calls render() and reads colours with at(), whose y counts from the bottom.
 * The whole suite runs once with nearest and once with linear scaling, so the sampled points keep
 * clear of edges where the two may blend differently.
 */
#include "Pictures.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {
// Without a sprite the rect is filled with the plain colour; with one, the colour modulates the
// sprite.
UiDraw image(Rect rect, Color color, SpriteRef sprite = nullptr) {
    UiDraw d;
    d.rect = rect;
    d.color = color;
    d.sprite = std::move(sprite);
    return d;
}
} // namespace

using UiDrawTest = ScalingPictureTest;
INSTANTIATE_TEST_SUITE_P(Scaling, UiDrawTest, ::testing::Values("nearest", "linear"));

TEST_P(UiDrawTest, PlacesRectsFromTheBottomLeftAboveTheWorld) {
    WorldDraw quad;
    quad.scale = {10, 20}; // the whole picture
    quad.color = kBlue;
    draws.world = {quad};
    draws.ui = {image({10, 0, 20, 30}, kGreen)};
    render();
    EXPECT_TRUE(near(at(11, 1), rgba(kGreen)));
    EXPECT_TRUE(near(at(29, 29), rgba(kGreen)));
    EXPECT_TRUE(near(at(20, 31), rgba(kBlue)));
    EXPECT_TRUE(near(at(8, 10), rgba(kBlue)));
}

TEST_P(UiDrawTest, ScalesTheLayoutToThePicture) {
    // Laid out for a screen ten times the picture's size.
    draws.screen = {1000, 2000};
    // The layout shrinks by 1000 / 100 = 10, so this rect covers x 10 to 30 and y 10 to 40 in the
    // picture.
    draws.ui = {image({100, 100, 200, 300}, kGreen)};
    render();
    EXPECT_TRUE(near(at(11, 11), rgba(kGreen)));
    EXPECT_TRUE(near(at(29, 39), rgba(kGreen)));
    EXPECT_TRUE(near(at(31, 20), rgba(kBackground)));
    EXPECT_TRUE(near(at(20, 41), rgba(kBackground)));
}

TEST_P(UiDrawTest, StretchesASpriteOverItsRectAndModulatesIt) {
    draws.ui = {image({0, 0, 100, 50}, kWhite, redBlue()), image({0, 100, 100, 50}, {0, 1, 0, 0.5f}, plain(kWhite))};
    render();
    EXPECT_TRUE(near(at(10, 25), rgba(kRed)));
    EXPECT_TRUE(near(at(90, 25), rgba(kBlue)));
    // Half of the green 255 plus half of the background's green makes 127 + 51 = 178. The sprite's
    // red and blue are modulated to 0, leaving half of the background's: 26 and 77.
    EXPECT_TRUE(near(at(50, 125), {26, 255 / 2 + 51, 77}));
}

TEST_P(UiDrawTest, FillsFromTheLeft) {
    struct Case {
        float fill;
        bool left, middle, right; // at 5, 45 and 95 pixels across
    };
    // A fill above 1 counts as full, while a negative one or one that is not a number draws
    // nothing. At 0.5 the cut is at x = 50, between the middle and right points.
    for (Case c :
         {Case{0, false, false, false}, Case{0.5f, true, true, false}, Case{1, true, true, true},
          Case{2, true, true, true}, Case{-1, false, false, false}, Case{std::nanf(""), false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "fill " << c.fill);
        for (bool textured : {false, true}) {
            draws.ui = {image({0, 0, 100, 50}, kGreen, textured ? plain(kWhite) : nullptr)};
            draws.ui[0].fill = c.fill;
            render();
            EXPECT_TRUE(near(at(5, 25), rgba(c.left ? kGreen : kBackground)));
            EXPECT_TRUE(near(at(45, 25), rgba(c.middle ? kGreen : kBackground)));
            EXPECT_TRUE(near(at(95, 25), rgba(c.right ? kGreen : kBackground)));
        }
    }
    // The texture is cut, not squeezed: half a red-blue image shows only red.
    draws.ui = {image({0, 0, 100, 50}, kWhite, redBlue())};
    draws.ui[0].fill = 0.5f;
    render();
    // Squeezed into the left half, the image would already be blue here, past x = 25.
    EXPECT_TRUE(near(at(45, 25), rgba(kRed)));
}

TEST_P(UiDrawTest, FillsRadiallyClockwiseFromTheTop) {
    // A 100 x 100 square centred on (50, 50); points by their clockwise angle from the top.
    struct Point {
        int x, y;
        float degrees;
    };
    // For example, (90, 90) is 40 right of and 40 above the centre, which is 45 degrees. No point
    // lies on the edge of a tested fill: 0.6 ends at 216 degrees, between the points at 187 and
    // 233.
    const Point points[] = {{55, 90, 7},   {90, 90, 45},  {90, 55, 83},  {90, 10, 135}, {55, 10, 173},
                            {45, 10, 187}, {10, 20, 233}, {10, 55, 277}, {40, 90, 346}};
    for (float fill : {0.0f, 0.1f, 0.25f, 0.5f, 0.6f, 0.75f, 0.9f, 1.0f}) {
        SCOPED_TRACE(testing::Message() << "fill " << fill);
        for (bool textured : {false, true}) {
            draws.ui = {image({0, 0, 100, 100}, kGreen, textured ? plain(kWhite) : nullptr)};
            draws.ui[0].radialFill = true;
            draws.ui[0].fill = fill;
            render();
            for (const Point& p : points) {
                SCOPED_TRACE(testing::Message() << "at " << p.degrees << " degrees");
                EXPECT_TRUE(near(at(p.x, p.y), rgba(p.degrees < fill * 360 ? kGreen : kBackground)));
            }
        }
    }
}

TEST_P(UiDrawTest, OutlinesTheImageShape) {
    draws.ui = {image({20, 20, 40, 40}, kGreen), image({20, 120, 40, 40}, kGreen, plain(kWhite))};
    for (UiDraw& d : draws.ui) d.outline = kRed;
    render();
    for (int base : {20, 120}) {
        // The rect covers x 20 to 60, so columns 19 and 60 are the first ones outside it, and the
        // outline must lie there without covering the middle.
        EXPECT_TRUE(near(at(19, base + 20), rgba(kRed)));
        EXPECT_TRUE(near(at(60, base + 20), rgba(kRed)));
        EXPECT_TRUE(near(at(40, base - 1), rgba(kRed)));
        EXPECT_TRUE(near(at(40, base + 20), rgba(kGreen)));
        EXPECT_TRUE(near(at(16, base + 20), rgba(kBackground)));
    }
    draws.ui = {image({20, 20, 40, 40}, kGreen)};
    draws.ui[0].outline = kRed;
    draws.ui[0].outlineWidth = 8;
    render();
    // A width of 8 reaches from x = 20 down to 12, so 13 is outline and 10 is not.
    EXPECT_TRUE(near(at(13, 40), rgba(kRed)));
    EXPECT_TRUE(near(at(10, 40), rgba(kBackground)));
}

TEST_P(UiDrawTest, SkipsEmptyOrBrokenRectsAndMissingSprites) {
    auto missing = std::make_shared<Sprite>();
    missing->path = "Img/UI/Missing";
    missing->file = (folder() / "missing.png").string();
    // The red rects have no width, a negative height, no loadable sprite, a position that is not a
    // number, or sizes beyond the range of a 32-bit int. Some would cover the point (50, 50) if
    // drawn. The green one comes after them to show that a skipped draw does not stop the rest.
    draws.ui = {image({0, 0, 0, 50}, kRed),
                image({0, 0, 50, -5}, kRed),
                image({0, 0, 100, 100}, kRed, missing),
                image({std::nanf(""), 0, 100, 100}, kRed),
                image({-1e30f, 0, 2e30f, 100}, kRed),
                image({0, 0, 3e9f, 100}, kRed, plain(kRed)),
                image({0, 150, 20, 20}, kGreen)};
    UiDraw farText;
    farText.kind = UiDraw::Kind::Text;
    farText.text = "far";
    farText.rect = {1e30f, 0, 100, 100};
    draws.ui.push_back(farText);
    LogCapture log;
    render();
    EXPECT_TRUE(near(at(50, 50), rgba(kBackground)));
    EXPECT_TRUE(near(at(10, 160), rgba(kGreen)));
    EXPECT_TRUE(log.contains(LogLevel::Error, "The sprite 'Img/UI/Missing' could not be loaded"));
}
