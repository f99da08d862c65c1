/*
 * Runs CameraFollowPlayer in a small scene parsed from JSON and checks three things: what it sets
 * up at its start, how far it moves in one frame, and how it reacts to contacts with its collider.
 * The contact tests clear the follow target so that the camera and its box stand still, then move
 * an object into the box and out again, with some frames after each move for the contact to be
 * noticed. The movement cases share one parameterized test.
 */
#include <stdexcept>

#include "CameraFollowPlayer.h"
#include "Enemy/EnemyBaseController.h"
#include "platform/core/Document.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
// A camera with a solid collider, its target, a canvas set for another screen, and an enemy
// far outside the camera's box: its body on the root, its collider on a child.
constexpr const char* kScene = R"({"objects": [
  {"name": "Target", "id": "target", "position": [12, -24, 0]},
  {"name": "Canvas", "id": "canvas", "components": [{"type": "Canvas",
     "fields": {"referenceResolution": [720, 1280], "matchWidthOrHeight": 1}}]},
  {"name": "Camera", "position": [2, 3, 0], "components": [
     {"type": "Camera", "fields": {"orthographicSize": 5}},
     {"type": "Body2D", "fields": {"type": "Kinematic", "fullKinematicContacts": true}},
     {"type": "BoxCollider2D", "fields": {"size": [20, 20]}},
     {"type": "CameraFollowPlayer", "fields": {"follow": {"ref": "target"}, "offsetX": 1, "offsetY": 2,
        "mainCanvasScaler": {"ref": "canvas"}}}]},
  {"name": "Enemy", "position": [200, 0, 0], "components": [
     {"type": "Body2D", "fields": {"gravityScale": 0}}, {"type": "MeshRenderer"},
     {"type": "EnemyBaseController", "enabled": false}],
   "children": [{"name": "Bounds", "tag": "Enemy", "components": [{"type": "CircleCollider2D",
     "fields": {"radius": 1}}]}]},
  {"name": "Rock", "tag": "Enemy", "position": [-200, 0, 0], "components": [
     {"type": "Body2D", "fields": {"gravityScale": 0}}, {"type": "CircleCollider2D", "fields": {"radius": 1}}]},
  {"name": "Pickup", "tag": "Loot", "position": [0, 200, 0], "components": [
     {"type": "CircleCollider2D", "fields": {"radius": 1, "isTrigger": true}}]}
]})";
} // namespace

class CameraFollowPlayerTest : public EngineTest {
protected:
    // The scene must be active before the lookup at the end, because find searches the active
    // scene.
    void SetUp() override {
        auto doc = Document::parse("camera", kScene);
        ASSERT_NE(doc, nullptr);
        Scene& scene = engine->createScene("camera", 0);
        engine->setActiveScene(scene);
        engine->populateScene(scene, *doc);
        camera = find("Camera").getComponent<CameraFollowPlayer>();
        ASSERT_NE(camera, nullptr);
    }
    // Looks at root objects only, so the enemy's child "Bounds" can't be found this way. It
    // returns a reference and has no null to give back, hence the exception for an unknown name.
    SceneObject& find(const char* name) {
        for (const auto& root : engine->activeScene()->roots)
            if (root->name() == name) return *root;
        throw std::logic_error("no object");
    }
    // A point inside the camera's 20 by 20 box.
    Vec3 insideTheCamera() const { return camera->object().position() + Vec3{3, 0, 0}; }

    CameraFollowPlayer* camera = nullptr;
};

// The scene starts with other values (size 5, 720 by 1280, match 1), so the expected ones can only
// come from the component.
TEST_F(CameraFollowPlayerTest, StartFixesThePortraitViewAndTheCanvasScaling) {
    frames(1);
    EXPECT_FLOAT_EQ(camera->getComponent<Camera>()->orthographicSize, 30);
    auto* canvas = find("Canvas").getComponent<Canvas>();
    EXPECT_EQ(canvas->referenceResolution, Vec2(1080, 1920));
    EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight, 0);
}

TEST_F(CameraFollowPlayerTest, WithoutAScalerTheCanvasKeepsItsOwnScaling) {
    // Has to be cleared before the first frame, in which the scaling would be applied.
    camera->mainCanvasScaler = nullptr;
    frames(1);
    auto* canvas = find("Canvas").getComponent<Canvas>();
    EXPECT_EQ(canvas->referenceResolution, Vec2(720, 1280));
    EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight, 1);
}

// The share is frame time times time scale times smoothing, held between 0 and 1. The expected
// value is written out in each case instead of being computed by the same formula in the test.
struct FollowCase {
    const char* name;
    double frameSeconds;
    float timeScale;
    float smoothing;
    bool following;
    float share; // of the way from the camera to its goal covered in one frame
    friend void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }
};

class CameraFollowStepTest : public CameraFollowPlayerTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(CameraFollowStepTest, OneFrameClosesTheClampedShareOfTheWayToTheTargetPlusOffsetAtDepthMinusTen) {
    const FollowCase& c = GetParam();
    backend.setFrameSeconds(c.frameSeconds);
    camera->smoothing = c.smoothing;
    if (!c.following) camera->follow = nullptr;
    frames(1); // the first frame has no time
    Time::setTimeScale(c.timeScale);
    // Read after the first frame, so only the movement of the one frame that follows is measured.
    Vec3 start = camera->object().position();
    frames(1);
    // The target at (12, -24) plus the offset (1, 2), with the depth fixed at -10. From (2, 3, 0)
    // a share of 1/12 leads to about (2.917, 0.917, -0.833), so depth is eased like the other two
    // axes.
    const Vec3 goal{13, -22, -10};
    Vec3 expected = start + (goal - start) * c.share;
    Vec3 now = camera->object().position();
    EXPECT_NEAR(now.x, expected.x, 1e-4);
    EXPECT_NEAR(now.y, expected.y, 1e-4);
    EXPECT_NEAR(now.z, expected.z, 1e-4);
}

// Worked out: 1/60 * 5 = 1/12; 0.5 * 5 = 2.5 and 1/60 * 120 = 2 are both cut to 1, so the camera
// never overshoots; 1/60 * -5 is raised to 0, so it never backs away. A time scale of 0 gives 0 as
// well.
INSTANTIATE_TEST_SUITE_P(Frames, CameraFollowStepTest,
                         ::testing::Values(FollowCase{"SixtyFramesATwelfth", 1.0 / 60, 1, 5, true, 1.0f / 12},
                                           FollowCase{"HalfASecondLandsOnTheGoal", 0.5, 1, 5, true, 1},
                                           FollowCase{"AFastRateStillStopsAtTheGoal", 1.0 / 60, 1, 120, true, 1},
                                           FollowCase{"ANegativeRateStands", 1.0 / 60, 1, -5, true, 0},
                                           FollowCase{"PausedStands", 1.0 / 60, 0, 5, true, 0},
                                           FollowCase{"NoTargetStands", 1.0 / 60, 1, 5, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraFollowPlayerTest, AnEnemyIsDrawnWhileItsChildColliderTouchesTheCameraAndHiddenAfter) {
    // Without a target the camera keeps its place, so only the enemy's own moves start and end the
    // contact.
    camera->follow = nullptr;
    frames(1);
    SceneObject& enemy = find("Enemy");
    auto* mesh = enemy.getComponent<MeshRenderer>();
    // Switched off by hand, so that finding it on again proves that the entry did it.
    mesh->setEnabled(false);
    enemy.setPosition(insideTheCamera());
    frames(3);
    EXPECT_TRUE(mesh->enabled());
    enemy.setPosition({200, 0, 0});
    frames(3);
    EXPECT_FALSE(mesh->enabled());
}

// Rock carries the tag "Enemy" but no EnemyBaseController and no MeshRenderer, so the tag alone
// must not be taken as proof that there is an enemy to show or hide.
TEST_F(CameraFollowPlayerTest, AnEnemyTaggedObjectWithoutAnEnemyIsLeftAlone) {
    camera->follow = nullptr;
    frames(1);
    // Starts after the first frame, so messages from starting up are not counted.
    LogCapture log;
    SceneObject& rock = find("Rock");
    rock.setPosition(insideTheCamera());
    frames(3);
    rock.setPosition({-200, 0, 0});
    frames(3);
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
    EXPECT_EQ(log.count(LogLevel::Message), 0u); // solid contacts write nothing
}

TEST_F(CameraFollowPlayerTest, ATriggerContactWritesOneLineOnEntryAndOneOnExitWithTheTag) {
    camera->follow = nullptr;
    frames(1);
    LogCapture log;
    // Has a trigger collider but no Body2D of its own; the body in this contact is the camera's.
    SceneObject& pickup = find("Pickup");
    pickup.setPosition(insideTheCamera());
    frames(5);
    pickup.setPosition({0, 200, 0});
    frames(5);
    // Compares the whole list, so five frames inside the box must not repeat the entry line, and
    // entry must come before exit.
    EXPECT_EQ(log.texts(LogLevel::Message), (std::vector<std::string>{">>>>>>>Loot", "#########Loot"}));
}
