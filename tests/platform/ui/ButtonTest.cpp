/*
 * Taps buttons with simulated pointers and compares the calls they make. Handlers bound in a JSON
 * document and listeners added in code write to one shared list, so a single comparison shows who
 * ran, how often and in what order. That list outlives a test, which is why SetUp empties it. The
 * down and up helpers run a frame after each event, while backend.pointer leaves the event waiting
 * for the next frame.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"

using namespace platform;

namespace {
std::vector<std::string> calls;

// Stands for the on-screen stick, whose methods the stick's buttons are bound to.
struct StickProbe : Component {
    void OnPointDown(int n) { calls.push_back("down " + std::to_string(n)); }
    void OnPointUp(int n) { calls.push_back("up " + std::to_string(n)); }
    void Clicked() { calls.push_back("clicked"); }
    // The strings are the names a document uses under "method", so they must match those in kHud.
    // Missing has no entry here, which leads to the error the first test looks for.
    static void describe(ComponentDescribe<StickProbe>& d) {
        d.method("OnPointDown", &StickProbe::OnPointDown)
            .method("OnPointUp", &StickProbe::OnPointUp)
            .method("Clicked", &StickProbe::Clicked);
    }
};
// Button A has no onClick, so a full tap on it leaves just a down and an up line. B's first click
// call leaves out the component and is still found by its method name.
constexpr const char* kHud = R"({"objects": [{"name": "hud", "components": [{"type": "Canvas"}], "children": [
  {"name": "stick", "id": "stick", "components": [{"type": "StickProbe"}]},
  {"name": "A", "components": [
    {"type": "RectBox", "fields": {"sizeDelta": [150, 150], "anchoredPosition": [300, -600]}},
    {"type": "Image"},
    {"type": "Button", "fields": {
      "onPress": [{"target": {"ref": "stick"}, "component": "StickProbe", "method": "OnPointDown", "arg": 0}],
      "onRelease": [{"target": {"ref": "stick"}, "component": "StickProbe", "method": "OnPointUp", "arg": 0}]}}]},
  {"name": "B", "components": [
    {"type": "RectBox", "fields": {"sizeDelta": [150, 150], "anchoredPosition": [-300, -600]}},
    {"type": "Image"},
    {"type": "Button", "fields": {
      "onPress": [{"target": {"ref": "stick"}, "component": "StickProbe", "method": "OnPointDown", "arg": 1}],
      "onRelease": [{"target": {"ref": "stick"}, "component": "StickProbe", "method": "OnPointUp", "arg": 1}],
      "onClick": [{"target": {"ref": "stick"}, "method": "Clicked"},
                  {"target": {"ref": "stick"}, "component": "StickProbe", "method": "Missing"}]}}]}
]}]})";
// Screen positions of the two buttons. anchoredPosition counts from the screen centre (540, 960),
// so A is at 540 + 300 and 960 - 600, B at 540 - 300 and the same height.
constexpr Vec2 kA{840, 360}, kB{240, 360};
} // namespace

class ButtonTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Must come before a document is instantiated, as kHud refers to the type by this name.
        ComponentRegistry::add<StickProbe>("StickProbe");
        calls.clear();
    }
};

TEST_F(ButtonTest, PressReleaseAndClickRunTheCallsBoundInTheDocumentThenTheCodeListeners) {
    LogCapture log;
    auto doc = Document::parse("hud", kHud);
    ASSERT_TRUE(doc);
    SceneObject* hud = engine->instantiate(*doc);
    ASSERT_TRUE(hud);
    // The unknown method is not reported on loading. Its error comes when the click reaches it,
    // and the code listener behind it still runs.
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
    Button& b = *hud->findChild("B")->getComponent<Button>();
    b.onClick.addListener({b, [] { calls.push_back("listener"); }});
    frames(1);

    down(0, kA);
    backend.pointer(InputEvent::Type::PointerDown, 1, kB); // A and B held together
    frames(1);
    up(0, kA);
    up(1, kB);
    EXPECT_EQ(calls, (std::vector<std::string>{"down 0", "down 1", "up 0", "up 1", "clicked", "listener"}));
    EXPECT_TRUE(log.contains(LogLevel::Error, "The object 'stick' has no StickProbe.Missing to call"));
}

TEST_F(ButtonTest, ANonInteractableButtonTakesNoPressOrClickButReleasesThePressItTook) {
    auto& o = image("button", {540, 960}, {200, 100});
    auto* button = o.addComponent<Button>();
    button->onPress.addListener({*button, [] { calls.push_back("press"); }});
    button->onRelease.addListener({*button, [] { calls.push_back("release"); }});
    button->onClick.addListener({*button, [] { calls.push_back("click"); }});
    down(0, {540, 960});
    button->interactable = false; // the page started leaving under the finger
    up(0, {540, 960});
    down(0, {540, 960});
    up(0, {540, 960});
    // Switched off in mid-press, the button still pairs its press with a release but gives no
    // click; the whole second tap leaves no line.
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "release"}));

    button->interactable = true;
    down(0, {540, 960});
    up(0, {100, 100}); // released away from it
    down(0, {540, 960});
    // The button covers x 440 to 640 and y 910 to 1010, so (600, 980) is still on it and the tap
    // counts as a click although the pointer has moved.
    up(0, {600, 980});
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "release", "press", "release", "press", "release", "click"}));
}

TEST_F(ButtonTest, AListenerWithAnOwnerIsDroppedOnceTheOwnerIsDestroyed) {
    auto& o = image("button", {540, 960}, {200, 100});
    auto* button = o.addComponent<Button>();
    auto& page = make("page");
    auto* owner = page.addComponent<StickProbe>();
    button->onClick.addListener({*owner, [] { calls.push_back("owned"); }});
    // Owned by the button itself, so it survives the page and runs on both clicks.
    button->onClick.addListener({*button, [] { calls.push_back("free"); }});
    down(0, {540, 960});
    up(0, {540, 960});
    engine->destroy(page);
    frames(1);
    down(0, {540, 960});
    up(0, {540, 960});
    EXPECT_EQ(calls, (std::vector<std::string>{"owned", "free", "free"}));
}

// A held button is drawn darker, by every finger holding it, until the last one lets go.
TEST_F(ButtonTest, AHeldButtonIsDrawnTintedUntilTheLastPointerHoldingItLetsGo) {
    auto& o = image("button", {540, 960}, {200, 100});
    o.getComponent<Image>()->color = {1, 0.5f, 0.2f, 0.8f};
    auto* button = o.addComponent<Button>();
    // Runs a frame before reading, so the colour shows the button's present state. If the button
    // was not drawn the result is the clear colour, which equals neither of the two below.
    auto drawnColor = [&] {
        frames(1);
        for (const UiDraw& d : backend.lastDraws().ui)
            if (d.source == "button") return d.color;
        return Color::clear();
    };
    const Color released{1, 0.5f, 0.2f, 0.8f};
    // Red, green and blue are 0.7 times the released ones: 0.5 becomes 0.35 and 0.2 becomes 0.14.
    // Alpha stays at 0.8, so a held button does not turn more transparent.
    const Color held{0.7f, 0.35f, 0.14f, 0.8f};
    EXPECT_EQ(drawnColor(), released);
    down(0, {540, 960});
    EXPECT_TRUE(button->isPressed());
    const Color c = drawnColor();
    EXPECT_FLOAT_EQ(c.r, held.r);
    EXPECT_FLOAT_EQ(c.g, held.g);
    EXPECT_FLOAT_EQ(c.b, held.b);
    EXPECT_FLOAT_EQ(c.a, held.a);
    // No frame runs here, so this press and the first finger's lift arrive in the same frame,
    // press first, and the button is held throughout.
    backend.pointer(InputEvent::Type::PointerDown, 1, {560, 960});
    up(0, {540, 960});
    EXPECT_NE(drawnColor(), released) << "a second finger still holds it";
    up(1, {900, 100}); // slid off before letting go
    EXPECT_EQ(drawnColor(), released);

    // A press it does not take shows nothing.
    button->interactable = false;
    down(0, {540, 960});
    EXPECT_EQ(drawnColor(), released);
}
