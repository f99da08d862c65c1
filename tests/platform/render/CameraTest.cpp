/*
 * Checks how a camera maps world points to fractions of the view and back, which camera counts as
 * the main one, and what view a frame hands to the backend. The mapping and main camera tests ask
 * the camera directly, with no frame between a change and the answer. The draw list test has to
 * run a frame first, as only a frame fills the list.
 */
#include <cmath>

#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

using namespace platform;

class CameraTest : public EngineTest {
protected:
    Camera& camera(const std::string& name = "camera", const std::string& tag = "") {
        auto& o = make(name);
        o.setTag(tag);
        return *o.addComponent<Camera>();
    }
};

TEST_F(CameraTest, ConvertsBetweenWorldAndViewport) {
    // A portrait screen: 1080 × 1920, so the view of size 30 is 33.75 wide and 60 high.
    Camera& cam = camera();
    // The size is half the view's height, so the edges lie 30 above and below the camera and 30 *
    // 0.5625 = 16.875 to each side.
    cam.orthographicSize = 30;
    cam.object().setPosition({10, 20, -10});
    EXPECT_FLOAT_EQ(cam.aspect(), 0.5625f);
    struct Case {
        Vec3 world;
        Vec3 viewport;
    };
    // The last row lies outside the view and must not be clamped: 16.875 * 1.2 / 33.75 + 0.5 =
    // 1.1.
    const Case cases[] = {
        {{10, 20, 0}, {0.5f, 0.5f, 0}},
        {{10 - 16.875f, 20 - 30, 3}, {0, 0, 3}},   // bottom left; z passes through
        {{10 + 16.875f, 20 + 30, -2}, {1, 1, -2}}, // top right
        {{10 + 16.875f * 1.2f, 20, 0}, {1.1f, 0.5f, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cam.worldToViewport(c.world), c.viewport);
        EXPECT_EQ(cam.viewportToWorld(c.viewport), c.world);
    }
}

TEST_F(CameraTest, KeepingAPointInViewClampsItToTheEdge) {
    Camera& cam = camera();
    cam.orthographicSize = 30;
    // x gives 40 / 33.75 + 0.5, about 1.69, and y gives -70 / 60 + 0.5, about -0.67. They clamp to
    // 1 and 0, the right and bottom edges.
    Vec3 v = cam.worldToViewport({40, -70, 1});
    v = {clamp01(v.x), clamp01(v.y), v.z};
    EXPECT_EQ(cam.viewportToWorld(v), (Vec3{16.875f, -30, 1}));
}

TEST_F(CameraTest, AspectFollowsTheScreen) {
    Camera& cam = camera();
    cam.orthographicSize = 10;
    // The screen changes after the camera was made, so an aspect remembered from creation would
    // fail here. On a square screen the half width equals the size, 10, which puts x = 10 on the
    // right edge.
    backend.setScreen({1000, 1000});
    EXPECT_EQ(cam.worldToViewport({10, 0, 0}), (Vec3{1, 0.5f, 0}));
}

TEST_F(CameraTest, ASizeOfZeroStaysFinite) {
    Camera& cam = camera();
    // A view without height or width would make the mapping divide by zero. Only a finite result
    // is asked for, no particular value.
    cam.orthographicSize = 0;
    Vec3 v = cam.worldToViewport({3, 4, 0});
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledTaggedOneElseTheFirstEnabled) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& plain = camera("plain");
    EXPECT_EQ(Camera::main(), &plain);
    Camera& disabledMain = camera("disabled main", "MainCamera");
    // This one carries the tag and is older than the other tagged ones, so it would win if the
    // enabled state were not looked at.
    disabledMain.setEnabled(false);
    Camera& tagged = camera("tagged", "MainCamera");
    Camera& secondTagged = camera("second tagged", "MainCamera");
    EXPECT_EQ(Camera::main(), &tagged);
    // An inactive object takes its camera out of the choice just as disabling the camera does.
    tagged.object().setActive(false);
    EXPECT_EQ(Camera::main(), &secondTagged);
    secondTagged.setEnabled(false);
    EXPECT_EQ(Camera::main(), &plain);
}

TEST_F(CameraTest, TheMainCameraSetsTheViewOfTheDrawList) {
    // With no camera in the scene the frame still runs, but its view is marked as not valid.
    frames(1);
    EXPECT_FALSE(backend.lastDraws().camera.valid);
    Camera& cam = camera("main", "MainCamera");
    cam.orthographicSize = 30;
    cam.backgroundColor = {0.2f, 0.3f, 0.4f, 1};
    cam.object().setPosition({4, -2, -10});
    frames(1);
    const CameraView& view = backend.lastDraws().camera;
    EXPECT_TRUE(view.valid);
    EXPECT_EQ(view.center, (Vec2{4, -2}));
    EXPECT_EQ(view.orthographicSize, 30);
    EXPECT_EQ(view.background, (Color{0.2f, 0.3f, 0.4f, 1}));
}

TEST_F(CameraTest, ReadFromADocument) {
    auto doc = Document::parse("Test/Camera", R"({"objects": [{"name": "Main Camera", "tag": "MainCamera",
        "position": [0, 0, -10], "components": [{"type": "Camera",
        "fields": {"orthographicSize": 30, "backgroundColor": "#336633"}}]}]})");
    ASSERT_TRUE(doc);
    engine->instantiate(*doc);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->orthographicSize, 30);
    // The green byte 0x66 is 102, so the channel reads 102 / 255 = 0.4.
    EXPECT_FLOAT_EQ(cam->backgroundColor.g, 0x66 / 255.0f);
}
