#include "platform/input/Input.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
struct FrameCounter : Component {
    int frames = 0, steps = 0;
    void onFixedStep() override { ++steps; }
    void onFrame() override { ++frames; }
};
} // namespace

// A minimised or hidden app stops as a phone game does: game time stands, nothing runs or is
// drawn, and it goes on where it was when it comes back. The game's own pause is not touched.
class BackgroundTest : public EngineTest {
protected:
    FrameCounter* counter = nullptr;
    void SetUp() override {
        counter = make().addComponent<FrameCounter>();
        frames(61);
    }
};

TEST_F(BackgroundTest, InTheBackgroundGameTimeStandsAndNothingRunsOrDrawsUntilItComesBack) {
    const double time = engine->clock().time();
    const uint64_t presented = backend.framesPresented();
    const int ran = counter->frames, stepped = counter->steps;
    ASSERT_NEAR(time, 1.0, 1e-6);

    backend.setBackground(true);
    frames(600); // ten seconds minimised
    EXPECT_EQ(engine->clock().time(), time);
    EXPECT_EQ(backend.framesPresented(), presented);
    EXPECT_EQ(counter->frames, ran);
    EXPECT_EQ(counter->steps, stepped);
    EXPECT_EQ(Time::timeScale(), 1.0f);

    backend.setBackground(false);
    frames(60);
    EXPECT_NEAR(engine->clock().time(), time + 1.0, 1e-6) << "the first frame back is one frame long";
    EXPECT_EQ(backend.framesPresented(), presented + 60);
    EXPECT_EQ(counter->frames, ran + 60);
}

TEST_F(BackgroundTest, InputFromTheBackgroundReachesTheGameWhenItComesBack) {
    backend.pressKey(Key::Space);
    frames(1);
    ASSERT_TRUE(Input::keyHeld(Key::Space));

    backend.setBackground(true);
    frames(1);
    backend.releaseKey(Key::Space); // the window lost the key on its way out
    frames(5);
    EXPECT_TRUE(Input::keyHeld(Key::Space)) << "nothing runs in the background";
    backend.setBackground(false);
    frames(1);
    EXPECT_FALSE(Input::keyHeld(Key::Space));
}

TEST_F(BackgroundTest, AQuitAskedForInTheBackgroundIsTaken) {
    backend.setBackground(true);
    frames(1);
    backend.send({InputEvent::Type::Quit});
    frames(1);
    EXPECT_TRUE(engine->quitRequested());
}
