#include "platform/input/Input.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
// Counts the physics steps in which key 1 read as having gone down.
struct KeyWatcher : Component {
    int stepsSeen = 0;
    int framesSeen = 0;
    void onFixedStep() override { stepsSeen += Input::keyWentDown(Key::Digit1); }
    void onFrame() override { framesSeen += Input::keyWentDown(Key::Digit1); }
};

struct UpWatcher : Component {
    bool sawUp = false;
    void onFrame() override { sawUp = sawUp || Input::keyWentUp(Key::Space); }
};
} // namespace

TEST_F(EngineTest, KeyDownIsSeenByTheNextPhysicsStepEvenAtHighFrameRates) {
    backend.setFrameSeconds(1.0 / 120.0);
    auto* w = make().addComponent<KeyWatcher>();
    frames(2);
    // Find a frame with no physics step, and press the key in it.
    for (int i = 0; i < 10; ++i) {
        backend.pressKey(Key::Digit1);
        frames(1);
        backend.releaseKey(Key::Digit1);
        frames(3);
    }
    EXPECT_EQ(w->stepsSeen, 10); // every press reached exactly one physics step
    EXPECT_GE(w->framesSeen, 10);
}

// The latch may keep a press for a later physics step; the frame's own press is only its frame's.
TEST_F(EngineTest, APressOfThisFrameIsNotOneOfTheFrameBefore) {
    backend.setFrameSeconds(1.0 / 200.0); // no physics step in most frames
    frames(1);
    for (InputEvent::Type press : {InputEvent::Type::KeyDown, InputEvent::Type::PointerDown}) {
        backend.send({press, Key::Space, 1, {10, 10}});
        frames(1);
        EXPECT_TRUE(Input::anyKeyWentDownThisFrame());
        frames(1);
        EXPECT_FALSE(Input::anyKeyWentDownThisFrame());
    }
}

TEST_F(EngineTest, HeldKeysAndAnyKeyEdges) {
    auto* up = make().addComponent<UpWatcher>();
    frames(1);
    backend.pressKey(Key::Space);
    frames(1);
    EXPECT_TRUE(Input::keyHeld(Key::Space));
    EXPECT_TRUE(Input::anyKeyWentDown());
    frames(3);
    EXPECT_TRUE(Input::keyHeld(Key::Space));
    EXPECT_FALSE(Input::anyKeyWentDown()); // a key held from before is no new press
    backend.releaseKey(Key::Space);
    frames(1);
    EXPECT_FALSE(Input::keyHeld(Key::Space));
    EXPECT_TRUE(up->sawUp);
}
