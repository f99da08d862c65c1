#include "UI/JoyStick.h"
#include "game/battle/BattleFixture.h"
#include "platform/ui/RectBox.h"

using namespace platform;
using Pointer = InputEvent::Type;

// The stick and its buttons on the battle's own canvas, through pointer events: one canvas
// unit is one screen pixel there, the stick rests at (280, 380), button A sits at (750, 250)
// and button B at (940, 420).
class JoyStickTest : public BattleTest {
protected:
    JoyStick* stick = nullptr;
    SceneObject* group = nullptr;
    RectBox* knob = nullptr;

    void SetUp() override {
        BattleTest::SetUp();
        frames(1);
        stick = engine->findFirst<JoyStick>();
        ASSERT_NE(stick, nullptr);
        group = stick->object().findChild("StickGroup");
        knob = group->findChild("Knob")->getComponent<RectBox>();
    }
    void pointer(Pointer type, int id, Vec2 at) {
        backend.pointer(type, id, at);
        frames(1);
    }
    size_t buttonBSounds() { return backend.audioLog().playCount("Audio/Effect11_ButtonB"); }
};

TEST_F(JoyStickTest, ADragSteersByItsOffsetFromTheTouchAndTheKnobStopsAtTheRim) {
    pointer(Pointer::PointerDown, 1, {500, 300});
    EXPECT_EQ(group->position(), (Vec3{500, 300, 0}));
    struct Case {
        Vec2 to, direction, knob;
    };
    const Case cases[] = {
        {{800, 700}, {0.6f, 0.8f}, {120, 160}}, // 500 pixels out: held at 200
        {{550, 300}, {1, 0}, {50, 0}},          // inside the rim: no dead zone either
        {{500, 300}, {0, 0}, {0, 0}},           // back on the touch point
    };
    for (const Case& c : cases) {
        pointer(Pointer::PointerMove, 1, c.to);
        EXPECT_EQ(stick->Direction(), c.direction) << c.to.x << "," << c.to.y;
        EXPECT_EQ(knob->anchoredPosition(), c.knob) << c.to.x << "," << c.to.y;
    }
}

TEST_F(JoyStickTest, LiftingTheFingerPutsTheStickBackAndStopsTheCharacterAtOnce) {
    Vec3 rest = group->position();
    pointer(Pointer::PointerDown, 1, {500, 300});
    pointer(Pointer::PointerMove, 1, {500, 600});
    EXPECT_EQ(stick->Direction(), (Vec2{0, 1}));
    backend.pointer(Pointer::PointerUp, 1, {500, 600});
    frames(1); // a frame of 1/60 s may hold no physics step
    EXPECT_EQ(stick->Direction(), Vec2{});
    EXPECT_EQ(group->position(), rest);
    EXPECT_EQ(knob->object().localPosition(), Vec3{});
    frames(1);
    EXPECT_EQ(player->getComponent<Body2D>()->velocity(), Vec2{});
}

// The rest place is kept in canvas units: after the window changes size the stick goes back
// to the same place on the new screen, half as far from the corner on a screen half as wide.
TEST_F(JoyStickTest, ReleasedAfterTheScreenChangedSizeTheStickRestsWhereTheLayoutPutsIt) {
    backend.setScreen({540, 960});
    frames(1);
    const Vec3 rest = group->position();
    EXPECT_EQ(rest, (Vec3{140, 190, 0}));
    pointer(Pointer::PointerDown, 1, {250, 150});
    pointer(Pointer::PointerMove, 1, {300, 150});
    EXPECT_EQ(group->position(), (Vec3{250, 150, 0}));
    pointer(Pointer::PointerUp, 1, {300, 150});
    EXPECT_EQ(group->position(), rest);

    // Released after a size change in the middle of a drag, too.
    pointer(Pointer::PointerDown, 1, {250, 150});
    backend.setScreen({1080, 1920});
    pointer(Pointer::PointerUp, 1, {500, 300});
    EXPECT_EQ(group->position(), (Vec3{280, 380, 0}));
}

TEST_F(JoyStickTest, TheButtonsAreHeldIndependentlyAndEachPressOfBSounds) {
    pointer(Pointer::PointerDown, 2, {940, 420});
    EXPECT_TRUE(stick->ButtonB());
    EXPECT_FALSE(stick->ButtonA());
    EXPECT_EQ(buttonBSounds(), 1u);
    pointer(Pointer::PointerDown, 3, {750, 250});
    frames(10);
    EXPECT_TRUE(stick->ButtonA());
    EXPECT_TRUE(stick->ButtonB());
    EXPECT_EQ(buttonBSounds(), 1u); // holding does not repeat it

    pointer(Pointer::PointerUp, 2, {940, 420});
    EXPECT_FALSE(stick->ButtonB());
    EXPECT_TRUE(stick->ButtonA());
    pointer(Pointer::PointerDown, 2, {940, 420});
    EXPECT_EQ(buttonBSounds(), 2u);
    pointer(Pointer::PointerUp, 3, {750, 250});
    EXPECT_FALSE(stick->ButtonA());
    EXPECT_TRUE(stick->ButtonB());
}

TEST_F(JoyStickTest, AButtonNumberOtherThanAOrBChangesNothing) {
    stick->OnPointDown(2);
    stick->OnPointUp(2);
    EXPECT_FALSE(stick->ButtonA());
    EXPECT_FALSE(stick->ButtonB());
    EXPECT_EQ(buttonBSounds(), 0u);
    stick->OnPointDown(1);
    stick->OnPointUp(2);
    EXPECT_TRUE(stick->ButtonB());
}
