#include "UiFixture.h"
#include "platform/ui/Outline.h"
#include "platform/ui/PanelGroup.h"
#include "platform/ui/TextLabel.h"

using namespace platform;

class UiPainterTest : public UiTest {
protected:
    const std::vector<UiDraw>& drawn() {
        frames(1);
        return backend.lastDraws().ui;
    }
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
    canvasObject->getComponent<Canvas>()->sortOrder = 2;

    const auto& ui = drawn();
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
    ASSERT_EQ(ui.size(), 2u);
    EXPECT_FLOAT_EQ(ui[0].color.a, 0.8f * 0.25f);
    EXPECT_EQ(ui[0].outline, (Color{0, 1, 0, 0.25f}));
    EXPECT_FLOAT_EQ(ui[0].outlineWidth, 12);
    EXPECT_EQ(ui[1].color, (Color{1, 0, 1, 0.25f}));
    EXPECT_EQ(ui[1].outline, Color::clear());

    restGroup->setEnabled(false); // a disabled group changes nothing
    EXPECT_FLOAT_EQ(drawn()[1].color.a, 0.5f);
    restGroup->setEnabled(true);
    restGroup->opacity = 0; // faded out: nothing of it is drawn
    EXPECT_TRUE(drawn().empty());
}

TEST_F(UiPainterTest, TextsShowTheirMarkupAsRunsOrAsWrittenAndScaleWithTheirObject) {
    auto& wave = box("wave", {540, 1800}, {400, 80});
    wave.setLocalScale({2, 2, 1});
    TextLabel& l = label(wave, "Wave <color=#FFEB04>3</color>");
    l.fontSize = 40;
    auto ui = drawn();
    ASSERT_EQ(ui.size(), 1u);
    EXPECT_EQ(ui[0].text, "Wave 3");
    ASSERT_EQ(ui[0].runs.size(), 2u);
    EXPECT_EQ(ui[0].runs[1].text, "3");
    EXPECT_FLOAT_EQ(ui[0].fontSize, 80);
    EXPECT_NEAR(ui[0].rect.width, 800, 1e-3f);

    l.text = "Wave 4";
    EXPECT_TRUE(drawn()[0].runs.empty()); // plain text needs no runs
    l.richText = false;
    l.text = "<b>as written</b>";
    EXPECT_EQ(drawn()[0].text, "<b>as written</b>");
}
