/*
 * Sets up small trees of interface objects, runs a frame and checks the draws the backend
 * received: their order, rectangles, colours and text. State flows one way, from components
 * through the frame into the draw list, so a changed component shows only once drawn() has run
 * another frame. Expected numbers are screen pixels counted from the bottom left of a 1080 x 1920
 * screen, whose centre is (540, 960).
 */
#include "UiFixture.h"
#include "platform/render/Camera.h"
#include "platform/ui/Outline.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/TextLabel.h"

using namespace platform;

class UiPainterTest : public UiTest {
protected:
    // Runs exactly one frame, so whatever a test expects must be ready within it. The result
    // refers to the backend's own list rather than a copy; a test that draws again should not go
    // on reading an earlier reference.
    const std::vector<UiDraw>& drawn() {
        frames(1);
        return backend.lastDraws().ui;
    }
    // Hands back the new component so that a test can go on to set its size, colour or markup
    // before the frame is run.
    TextLabel& label(SceneObject& o, std::string text) {
        auto* l = o.addComponent<TextLabel>();
        l->text = std::move(text);
        return *l;
    }
};

TEST_F(UiPainterTest, TreesAreDrawnParentsFirstWithTheImageUnderTheTextAndCanvasesBySortOrder) {
    auto& card = image("card", {540, 960}, {400, 600});
    label(card, "Title");
    image("icon", {540, 1000}, {100, 100}, &card);
    auto& overlayObject = make("overlay");
    overlayObject.addComponent<Canvas>()->sortOrder = 1;
    auto& overlayCanvasImage = make("toast", &overlayObject);
    overlayCanvasImage.addComponent<RectBox>();
    overlayCanvasImage.addComponent<Image>();
    // 2 against the overlay's 1 puts this canvas's whole tree after the toast, although the toast
    // was made last. Sort order decides between canvases; the tree decides within one.
    canvasObject->getComponent<Canvas>()->sortOrder = 2;

    const auto& ui = drawn();
    // Three objects give four draws, because the card has both an image and a text. Its child icon
    // comes after both of them, so a child covers its parent's text too.
    ASSERT_EQ(ui.size(), 4u);
    EXPECT_EQ(ui[0].source, "toast");
    EXPECT_EQ(ui[1].source, "card");
    EXPECT_EQ(ui[1].kind, UiDraw::Kind::Image);
    EXPECT_EQ(ui[2].source, "card");
    EXPECT_EQ(ui[2].kind, UiDraw::Kind::Text);
    EXPECT_EQ(ui[3].source, "icon");
}

namespace {
// Opens a popup canvas in its frame step, as game code does.
struct PopupOpener : Component {
    void onFrame() override {
        // onFrame runs again in later frames; without this guard each of them would add another
        // popup.
        if (opened) return;
        opened = true;
        auto& popup = Engine::current().createObject("popup");
        popup.addComponent<Canvas>();
        auto& note = Engine::current().createObject("note", &popup);
        note.addComponent<RectBox>()->sizeDelta = {200, 100};
        note.addComponent<Image>();
    }
    bool opened = false;
};
} // namespace

TEST_F(UiPainterTest, ACanvasMadeDuringTheFrameIsDrawnInPlaceAtOnce) {
    make("opener").addComponent<PopupOpener>();
    const auto& ui = drawn();
    // drawn() runs a single frame, so the popup has to be made, laid out and drawn inside it. The
    // 200 x 100 note sits centred on (540, 960), which puts its lower left corner at (440, 910).
    ASSERT_EQ(ui.size(), 1u);
    EXPECT_NEAR(ui[0].rect.x, 540 - 100, 1e-3f);
    EXPECT_NEAR(ui[0].rect.y, 960 - 50, 1e-3f);
}

TEST_F(UiPainterTest, PanelGroupOpacitiesMultiplyDownTheTreeAndOutlinesFollowThem) {
    auto& page = box("page", {540, 960}, {1080, 1920});
    page.addComponent<PanelGroup>()->opacity = 0.5f;
    auto& rest = box("rest", {540, 960}, {600, 600}, &page);
    auto* restGroup = rest.addComponent<PanelGroup>();
    restGroup->opacity = 0.5f;
    auto& card = image("card", {540, 960}, {200, 200}, &rest);
    card.getComponent<Image>()->color = {1, 1, 1, 0.8f};
    auto* outline = card.addComponent<Outline>();
    outline->effectColor = {0, 1, 0, 1};
    outline->effectDistance = 12;
    auto& title = box("title", {540, 960}, {200, 50}, &rest);
    label(title, "Epic").color = {1, 0, 1, 1};

    auto ui = drawn();
    // Only the card and the title draw anything; the page and rest boxes just pass their groups'
    // opacity down.
    ASSERT_EQ(ui.size(), 2u);
    // The groups give 0.5 x 0.5 = 0.25, and the image's own alpha of 0.8 brings the fill to 0.2.
    EXPECT_FLOAT_EQ(ui[0].color.a, 0.8f * 0.25f);
    // The outline takes the groups' 0.25 but not the image's 0.8: its own alpha of 1 becomes 0.25.
    EXPECT_EQ(ui[0].outline, (Color{0, 1, 0, 0.25f}));
    EXPECT_FLOAT_EQ(ui[0].outlineWidth, 12);
    EXPECT_EQ(ui[1].color, (Color{1, 0, 1, 0.25f}));
    // The title has no Outline component, which shows as a clear outline colour.
    EXPECT_EQ(ui[1].outline, Color::clear());

    restGroup->setEnabled(false); // a disabled group changes nothing
    // With the inner group off, only the page's 0.5 is left on the title's alpha of 1.
    EXPECT_FLOAT_EQ(drawn()[1].color.a, 0.5f);
    restGroup->setEnabled(true);
    restGroup->opacity = 0; // faded out: nothing of it is drawn
    // A product of 0.5 x 0 removes the draws from the list altogether, rather than leaving them in
    // it with an alpha of 0.
    EXPECT_TRUE(drawn().empty());
}

TEST_F(UiPainterTest, TextsShowTheirMarkupAsRunsOrAsWrittenAndScaleWithTheirObject) {
    auto& wave = box("wave", {540, 1800}, {400, 80});
    wave.setLocalScale({2, 2, 1});
    TextLabel& l = label(wave, "Wave <color=#FFEB04>3</color>");
    l.fontSize = 40;
    auto ui = drawn();
    ASSERT_EQ(ui.size(), 1u);
    // The tags are gone from the text, and the coloured part comes back as a run of its own. The
    // object's scale of 2 turns the font size of 40 into 80 and the width of 400 into 800.
    EXPECT_EQ(ui[0].text, "Wave 3");
    ASSERT_EQ(ui[0].runs.size(), 2u);
    EXPECT_EQ(ui[0].runs[1].text, "3");
    EXPECT_FLOAT_EQ(ui[0].fontSize, 80);
    EXPECT_NEAR(ui[0].rect.width, 800, 1e-3f);

    l.text = "Wave 4";
    EXPECT_TRUE(drawn()[0].runs.empty()); // plain text needs no runs
    // With rich text off, tags are ordinary characters and must reach the draw unchanged.
    l.richText = false;
    l.text = "<b>as written</b>";
    EXPECT_EQ(drawn()[0].text, "<b>as written</b>");
}

namespace {
struct PressCounter : Component, PointerHandler {
    int presses = 0;
    void onPointerDown(const PointerEvent&) override { ++presses; }
};
} // namespace

// A bar over a unit: a world canvas 200 x 50 units at a hundredth of a world unit each, seen
// by a camera 10 units high (192 pixels per unit on the 1080 x 1920 screen).
TEST_F(UiPainterTest, AWorldCanvasIsSeenThroughTheMainCameraUnderTheScreenCanvasesAndTakesNoPointer) {
    auto& cameraObject = make("camera");
    cameraObject.setPosition({10, 20, -10});
    cameraObject.addComponent<Camera>()->orthographicSize = 5;
    auto& unit = make("unit");
    unit.setPosition({11, 20, 0});
    auto& worldObject = make("bar canvas", &unit);
    worldObject.setLocalPosition({0, 1, 0});
    worldObject.setLocalScale({0.01f, 0.01f, 1});
    auto* world = worldObject.addComponent<Canvas>();
    world->space = CanvasSpace::World;
    world->referenceResolution = {200, 50};
    world->sortOrder = 5; // world canvases are under the screen ones whatever their order
    auto& fill = make("fill", &worldObject);
    auto* fillBox = fill.addComponent<RectBox>();
    // Anchors at opposite corners with no size added stretch the fill over the whole canvas, so
    // its rectangle on screen is also the canvas's.
    fillBox->anchorMin = {0, 0};
    fillBox->anchorMax = {1, 1};
    fillBox->sizeDelta = {0, 0};
    fill.addComponent<Image>()->setFillAmount(0.25f);
    fill.getComponent<Image>()->fillMethod = FillMethod::Horizontal;
    label(fill, "3").fontSize = 40;
    auto* counter = fill.addComponent<PressCounter>();
    image("hud", {540, 960}, {100, 100});

    const auto& ui = drawn();
    ASSERT_EQ(ui.size(), 3u);
    EXPECT_EQ(ui[0].source, "fill");
    // 2 x 0.5 world units centred on (11, 21): 384 x 96 pixels around (732, 1152).
    EXPECT_NEAR(ui[0].rect.x, 540, 0.01);
    // The camera's centre (10, 20) falls on pixel (540, 960), so the bar's centre (11, 21) is one
    // unit, or 192 pixels, further each way: (732, 1152). Taking off half of 384 x 96 gives the
    // corner (540, 1104).
    EXPECT_NEAR(ui[0].rect.y, 1104, 0.01);
    EXPECT_NEAR(ui[0].rect.width, 384, 0.01);
    EXPECT_NEAR(ui[0].rect.height, 96, 0.01);
    EXPECT_FLOAT_EQ(ui[0].fill, 0.25f);
    // Text shrinks with its canvas as boxes do: 40 x 0.01 = 0.4 world units, which is 76.8 pixels.
    EXPECT_NEAR(ui[1].fontSize, 40 * 0.01 * 192, 0.01);
    EXPECT_EQ(ui[2].source, "hud");
    EXPECT_EQ(worldObject.position(), (Vec3{11, 21, 0})); // not laid over the screen

    unit.setPosition({9, 20, 0}); // the bar follows its unit
    // The bar's centre is now one unit left of the camera's, at pixel 348, and half its width
    // further left is 156.
    EXPECT_NEAR(drawn()[0].rect.x, 540 - 2 * 192, 0.01);

    down(1, {732, 1152});
    up(1, {732, 1152});
    EXPECT_EQ(counter->presses, 0);

    cameraObject.setActive(false); // nothing sees the world
    // The one draw left is the screen canvas's image, which needs no camera.
    ASSERT_EQ(drawn().size(), 1u);
}
