/*
 * Checks what sprite renderers put into the backend's draw list: which are drawn, in what order,
 * and with what colour, tint and placement. The fixture writes one sprite resource, and its
 * helpers hang renderers showing it on new objects. Reading the list runs a frame first, so a
 * change to a renderer shows at the next read, and each read moves the engine on by one frame.
 */
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "support/TempResources.h"

using namespace platform;

class RendererDrawTest : public EngineTest {
protected:
    // Declared before the sprite reference, so it is destroyed after it.
    TempResources res;
    SpriteRef sprite;

    RendererDrawTest() {
        // The resource has to be written before the load below can find it.
        res.sprite("Img/Box", 16, 16);
        sprite = Assets::load<Sprite>("Img/Box");
    }

    SpriteRenderer& drawer(const std::string& name, int order = 0, SceneObject* parent = nullptr) {
        auto* r = make(name, parent).addComponent<SpriteRenderer>();
        r->sprite = sprite;
        r->drawOrder = order;
        return *r;
    }
    // The reference points into the backend's last draws, so use it before running another frame.
    const std::vector<WorldDraw>& drawn() {
        frames(1);
        return backend.lastDraws().world;
    }
    std::vector<std::string> drawnNames() {
        std::vector<std::string> names;
        for (const auto& d : drawn()) names.push_back(d.source);
        return names;
    }
};

// "front" and "tied" share order 5, so the one enabled earlier is drawn first.
TEST_F(RendererDrawTest, DrawsBySortingOrderThenByWhenEnabled) {
    drawer("front", 5);
    drawer("back", -1);
    auto& tied = drawer("tied", 5);
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"back", "front", "tied"}));

    tied.drawOrder = -3; // as a draw-order sorter would set it
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"tied", "back", "front"}));
}

TEST_F(RendererDrawTest, FramesNobodySeesAreNotDrawnAndTheLastDrawnStays) {
    drawer("first");
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"first"}));
    // Kept to show below that the hidden frame does not raise the count.
    const uint64_t presented = backend.framesPresented();

    backend.setShowingFrames(false);
    drawer("second");
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"first"}));
    EXPECT_EQ(backend.framesPresented(), presented);

    backend.setShowingFrames(true);
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"first", "second"}));
    // One more, not two: the frame that was not shown is not made up for later.
    EXPECT_EQ(backend.framesPresented(), presented + 1);
}

TEST_F(RendererDrawTest, HiddenDrawersAreLeftOut) {
    auto& disabled = drawer("disabled");
    auto& parent = make("parent");
    drawer("inactive", 0, &parent);
    // A renderer without a sprite is enabled and active, yet adds nothing to the list.
    drawer("empty").sprite = nullptr;
    drawer("shown");
    disabled.setEnabled(false);
    parent.setActive(false);
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"shown"}));

    disabled.setEnabled(true);
    parent.setActive(true);
    // With equal orders, switching on again counts as newly enabled: "disabled" was made first but
    // now comes after "shown".
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"shown", "disabled", "inactive"}));

    engine->destroy(disabled.object());
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"shown", "disabled", "inactive"})); // gone at the frame's end
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"shown", "inactive"}));
}

TEST_F(RendererDrawTest, ColourAndTintFromTheOwnMaterial) {
    auto& a = drawer("a");
    drawer("b");
    a.color = {1, 0.5f, 0.5f, 0.8f};
    a.material().setColor("_Tint", {1, 1, 1, 1});
    const auto& d = drawn();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].color, (Color{1, 0.5f, 0.5f, 0.8f}));
    EXPECT_EQ(d[0].tint, Color::white());
    EXPECT_EQ(d[1].color, Color::white());
    // A tint that was never set reads as clear.
    EXPECT_EQ(d[1].tint, Color::clear()); // each drawer owns its material
    EXPECT_EQ(d[0].sprite, sprite);

    // Found through the interface, the owner must hand out the same material the renderer draws
    // with, so the new tint shows in the next frame.
    auto* owner = a.object().getComponent<MaterialOwner>();
    ASSERT_NE(owner, nullptr);
    owner->material().setColor("_Tint", {1, 0, 0, 0.5f});
    EXPECT_EQ(drawn()[0].tint, (Color{1, 0, 0, 0.5f}));
}

TEST_F(RendererDrawTest, TransformSeenInThePlane) {
    struct Case {
        const char* what;
        Quat rotation;
        Vec3 scale;
        bool flipX;
        // The expected rotation is about z only. Facing the other way appears as a negative x in
        // the drawn scale instead.
        float degrees;
        Vec2 drawnScale;
    };
    // Two mirrorings cancel out: the half turn about y and flipX each negate x, so together they
    // give a scale of 1 again.
    const Case cases[] = {
        {"plain", Quat::identity(), {1, 1, 1}, false, 0, {1, 1}},
        {"turned about z", Quat::aboutZ(90), {2, 3, 1}, false, 90, {2, 3}},
        {"turned 180 about y faces the other way", Quat::euler(0, 180, 0), {1, 1, 1}, false, 0, {-1, 1}},
        {"flipped", Quat::identity(), {1, 1, 1}, true, 0, {-1, 1}},
        {"turned about y and flipped", Quat::euler(0, 180, 0), {1, 1, 1}, true, 0, {1, 1}},
        {"negative x scale", Quat::aboutZ(-30), {-2, 1, 1}, false, -30, {-2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& r = drawer(c.what);
        r.object().setLocalRotation(c.rotation);
        r.object().setLocalScale(c.scale);
        r.flipX = c.flipX;
        const WorldDraw& d = drawn().back();
        EXPECT_NEAR(d.rotationDegrees, c.degrees, 1e-3);
        EXPECT_EQ(d.scale, c.drawnScale);
        // Destroying takes effect at the end of a frame, so one is run here; the next case then
        // does not find this drawer in the list.
        engine->destroy(r.object());
        frames(1);
    }
}

TEST_F(RendererDrawTest, WorldPlacementGoesThroughTheParents) {
    auto& parent = make("parent");
    parent.setLocalPosition({10, 5, 0});
    parent.setLocalRotation(Quat::euler(0, 180, 0)); // a mirrored enemy
    parent.setLocalScale({2, 2, 1});
    auto& child = drawer("child", 0, &parent);
    child.object().setLocalPosition({1, 1, -1});
    const WorldDraw& d = drawn().back();
    // The child's (1, 1, -1) is scaled to (2, 2, -1), turned about y to (-2, 2, 1), then moved by
    // (10, 5, 0) to (8, 7, 1).
    EXPECT_EQ(d.position, (Vec3{8, 7, 1}));
    EXPECT_EQ(d.scale, (Vec2{-2, 2}));
}

TEST_F(RendererDrawTest, ReadFromADocument) {
    // Has to exist before the document is instantiated, as the missing sprite is logged then.
    LogCapture log;
    auto doc = Document::parse("Test/Drawer", R"({"objects": [{"name": "shard", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "Img/Box", "color": "#FF000080", "drawOrder": 7, "flipX": true}},
        {"type": "SpriteRenderer", "enabled": false, "fields": {"sprite": "Img/Missing"}}]}]})");
    ASSERT_TRUE(doc);
    SceneObject* o = engine->instantiate(*doc);
    ASSERT_TRUE(o);
    EXPECT_TRUE(log.contains(LogLevel::Error, "no resource 'Img/Missing'"));
    const auto& d = drawn();
    // The second renderer is disabled, and its missing sprite did not keep the object from being
    // made.
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].sprite, sprite);
    EXPECT_EQ(d[0].order, 7);
    EXPECT_EQ(d[0].scale, (Vec2{-1, 1}));
    // The last two hex digits are alpha: 0x80 is 128.
    EXPECT_NEAR(d[0].color.a, 128 / 255.0f, 1e-6);
}
