#include "UiFixture.h"
#include "platform/ui/Screen.h"

using namespace platform;

namespace {
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}
} // namespace

class LayoutTest : public UiTest {
protected:
    RectBox& boxUnder(SceneObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta) {
        auto& o = make("box", parent ? parent : canvasObject);
        auto* b = o.addComponent<RectBox>();
        b->anchorMin = anchorMin;
        b->anchorMax = anchorMax;
        b->pivot = pivot;
        b->sizeDelta = sizeDelta;
        return *b;
    }
};

TEST_F(LayoutTest, TheCanvasMatchesTheScreenWidthAndPlacesUiInScreenPixels) {
    auto* canvas = canvasObject->getComponent<Canvas>();
    EXPECT_FLOAT_EQ(canvas->scaleFactor({540, 960}), 0.5f);
    EXPECT_EQ(canvas->size({540, 960}), (Vec2{1080, 1920}));
    EXPECT_EQ(canvas->size({1080, 2400}), (Vec2{1080, 2400})); // a taller phone: more height, same width

    backend.setScreen({540, 1200});
    frames(1);
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 1200);
    // Top centre, 100 canvas units below the top edge: 50 pixels at half scale.
    RectBox& top = boxUnder(nullptr, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {200, 100});
    top.setAnchoredPosition({0, -100});
    expectRect(top.screenRect(), 270 - 50, 1200 - 50 - 50, 100, 50);
    // A world position of a UI object is a screen position.
    top.object().setPosition({100, 200, 0});
    expectRect(top.screenRect(), 50, 200 - 50, 100, 50);
}

TEST_F(LayoutTest, AnchoredPositionsAreThePivotsOffsetFromTheAnchors) {
    // Bottom right corner, pivot at its own bottom right.
    RectBox& corner = boxUnder(nullptr, {1, 0}, {1, 0}, {1, 0}, {150, 150});
    corner.setAnchoredPosition({-20, 30});
    expectRect(corner.screenRect(), 1080 - 20 - 150, 30, 150, 150);
    EXPECT_EQ(corner.anchoredPosition(), (Vec2{-20, 30}));

    // Stretched over the parent less a margin of 50 all round.
    RectBox& stretched = boxUnder(nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {-100, -100});
    EXPECT_EQ(stretched.size(), (Vec2{980, 1820}));
    expectRect(stretched.screenRect(), 50, 50, 980, 1820);
    stretched.setAnchoredPosition({0, -1920}); // slid below the screen
    expectRect(stretched.screenRect(), 50, 50 - 1920, 980, 1820);

    // A child anchored to the top left of a parent whose pivot is its bottom left corner.
    RectBox& parent = boxUnder(nullptr, {0, 0}, {0, 0}, {0, 0}, {400, 300});
    parent.setAnchoredPosition({100, 100});
    RectBox& child = boxUnder(&parent.object(), {0, 1}, {0, 1}, {0, 1}, {50, 50});
    child.setAnchoredPosition({10, -10});
    expectRect(child.screenRect(), 110, 100 + 300 - 10 - 50, 50, 50);
    // Stretched horizontally across the parent: the anchored x is the pivot's offset from the
    // middle of the anchor span.
    RectBox& bar = boxUnder(&parent.object(), {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 40});
    bar.setAnchoredPosition({25, 0});
    expectRect(bar.screenRect(), 125, 250 - 20, 400, 40);
}

TEST_F(LayoutTest, ADocumentsAnchoredPositionPlacesTheBoxOnceAndScaleReachesTheScreen) {
    auto doc = Document::parse("page", R"({"objects": [{"name": "page", "scale": 0.5, "components": [
        {"type": "RectBox", "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                        "sizeDelta": [400, 200], "anchoredPosition": [0, 100]}}]}]})");
    ASSERT_TRUE(doc);
    SceneObject* page = engine->instantiate(*doc, canvasObject);
    ASSERT_TRUE(page);
    frames(1);
    auto* box = page->getComponent<RectBox>();
    EXPECT_EQ(box->anchoredPosition(), (Vec2{0, 100}));
    expectRect(box->screenRect(), 540 - 100, 100, 200, 100);
}

namespace {
// Notes where its object stands when it starts, as UI that keeps a rest position does.
struct StartPosition : Component {
    Vec3 atStart;
    void onStart() override { atStart = object().position(); }
    static void describe(ComponentDescribe<StartPosition>&) {}
};
} // namespace

TEST_F(LayoutTest, UiOfANewCanvasStartsAtItsScreenPosition) {
    ComponentRegistry::add<StartPosition>("StartPosition");
    auto doc = Document::parse("hud", R"({"objects": [{"name": "hud", "components": [{"type": "Canvas"}],
        "children": [{"name": "corner", "components": [
          {"type": "RectBox", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                          "sizeDelta": [100, 100], "anchoredPosition": [30, 40]}},
          {"type": "StartPosition"}]}]}]})");
    ASSERT_TRUE(doc);
    SceneObject* hud = engine->instantiate(*doc);
    ASSERT_TRUE(hud);
    frames(1); // starts run before the frame's own fitting
    EXPECT_EQ(hud->findChild("corner")->getComponent<StartPosition>()->atStart, (Vec3{30, 40, 0}));
}
