/*
 * Checks that an image's fill amount is kept between zero and one, whether set in code or read
 * from a document, and how the fill method turns it into what is drawn. The drawing checks run a
 * frame after each change and then read the backend's list of draws.
 */
#include <limits>

#include "UiFixture.h"

using namespace platform;

TEST(ImageFillTest, TheFillAmountStaysWithinZeroAndOne) {
    struct Case {
        float set;
        float expected;
    };
    // NaN is worth its own case: ordering comparisons with it are false, so a plain min and max
    // clamp can let it through. Here it must end as 0.
    const Case cases[] = {{0.3f, 0.3f},
                          {0, 0},
                          {1, 1},
                          {-0.5f, 0},
                          {1.5f, 1},
                          {std::numeric_limits<float>::quiet_NaN(), 0},
                          {std::numeric_limits<float>::infinity(), 1}};
    Image image;
    for (const auto& c : cases) {
        image.setFillAmount(c.set);
        EXPECT_FLOAT_EQ(image.fillAmount(), c.expected) << c.set;
    }
}

class ImageTest : public UiTest {};

TEST_F(ImageTest, ADocumentsFillIsClampedAndTheFillMethodShapesTheDrawing) {
    LogCapture log;
    auto doc = Document::parse("bar", R"({"objects": [{"name": "bar", "components": [
        {"type": "RectBox", "fields": {"sizeDelta": [300, 40]}},
        {"type": "Image", "fields": {"fillMethod": "Horizontal", "fillAmount": 2.5, "color": [1, 0, 0, 1]}}]}]})");
    ASSERT_TRUE(doc);
    SceneObject* bar = engine->instantiate(*doc, canvasObject);
    ASSERT_TRUE(bar);
    // An amount of 2.5 is clamped without a word in the log.
    EXPECT_TRUE(log.lines().empty());
    auto* image = bar->getComponent<Image>();
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    // The operands are floats; whole numbers would divide to 0 instead of 0.25.
    image->setFillAmount(30.0f / 120.0f); // health 30 of 120
    frames(1);
    ASSERT_EQ(backend.lastDraws().ui.size(), 1u);
    const UiDraw& d = backend.lastDraws().ui[0];
    EXPECT_FLOAT_EQ(d.fill, 0.25f);
    EXPECT_FALSE(d.radialFill);
    EXPECT_EQ(d.color, (Color{1, 0, 0, 1}));

    image->fillMethod = FillMethod::Radial;
    frames(1);
    EXPECT_TRUE(backend.lastDraws().ui[0].radialFill);
    image->fillMethod = FillMethod::None; // an unfilled image shows whole whatever its amount
    frames(1);
    EXPECT_FLOAT_EQ(backend.lastDraws().ui[0].fill, 1);

    image->setEnabled(false); // hidden
    frames(1);
    EXPECT_TRUE(backend.lastDraws().ui.empty());
}
