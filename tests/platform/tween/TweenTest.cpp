/*
 * Checks single tweens: when they start, how they ease, and how they end by completing, being
 * killed or losing their target. Tests make a tween, run frames of 1/60 s and compare the object
 * with the value worked out for that time. A tween takes its start value when it first plays, not
 * when it is made. Handles may be dropped without stopping the tween, and using an empty or ended
 * one does nothing.
 */
#include <functional>
#include <stdexcept>
#include <utility>

#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
constexpr float kNear = 1e-4f;
}

// Starts a tween in its frame step when asked, as game code does.
struct Starter : Component {
    std::function<void()> action;
    void onFrame() override {
        // Taken out before the call, so the action runs once even though this is called each
        // frame.
        if (action) std::exchange(action, nullptr)();
    }
};

class TweenTest : public EngineTest {
protected:
    void SetUp() override { frames(1); } // past the first frame, whose time is 0
    size_t playing() { return engine->system<TweenSystem>().playingCount(); }
};

TEST_F(TweenTest, MoveReachesItsEndOneDurationAfterItWasMadeAndCompletesOnce) {
    auto& o = make();
    o.setPosition({1, 2, 3});
    int completions = 0;
    Tween t = Tweens::move(o, {7, 2, 3}, 0.5f).setEase(Ease::Linear).onComplete({o, [&] { ++completions; }});
    frames(15); // a quarter second
    // Half of 0.5 s on a straight line from 1 to 7 gives 4.
    EXPECT_NEAR(o.position().x, 4, kNear);
    // 29 of 30 frames have now run; the tween must not end a frame early.
    frames(14);
    EXPECT_TRUE(t.isActive());
    EXPECT_EQ(completions, 0);
    frames(1);
    EXPECT_EQ(o.position(), (Vec3{7, 2, 3}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.isActive());
    // Runs on well past the end to show that the completion does not come again.
    frames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(playing(), 0u);
}

TEST_F(TweenTest, ATweenMadeDuringAFrameStartsInThatFrameAndCountsFromTheNext) {
    auto& o = make();
    auto* starter = o.addComponent<Starter>();
    frames(1);
    starter->action = [&] {
        // Made inside the frame step, the move starts in this frame with no time passed, while the
        // scale of duration 0 reaches its end at once.
        Tweens::move(o, {2, 0, 0}, 0.5f).setEase(Ease::Linear);
        Tweens::scale(o, 4, 0);
    };
    frames(1);
    EXPECT_EQ(o.position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(o.localScale(), (Vec3{4, 4, 4}));
    frames(15);
    // The frame that made it does not count: 15 frames are 0.25 s, half of the way to 2.
    EXPECT_NEAR(o.position().x, 1, kNear);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndStartsFromTheValueWhenPlayingBegins) {
    auto& o = make();
    Tween t = Tweens::moveLocal(o, {10, 0, 0}, 1);
    o.setLocalPosition({2, 0, 0}); // before it first plays: the tween starts from here
    frames(30);
    // At half time OutQuad has covered 0.75 of the way from 2 to 10, giving 8. Starting from 0 it
    // would give 7.5.
    EXPECT_NEAR(o.localPosition().x, 2 + 8 * 0.75f, kNear);
}

TEST_F(TweenTest, KillStopsWhereItStandsWithoutCompletingAndEmptyOrEndedHandlesIgnoreIt) {
    auto& o = make();
    int completions = 0;
    Tween t = Tweens::scale(o, 3, 1).setEase(Ease::Linear).onComplete({o, [&] { ++completions; }});
    frames(30);
    t.kill();
    Vec3 stood = o.localScale();
    // Half of 1 s on the way from 1 to 3.
    EXPECT_NEAR(stood.x, 2, kNear);
    frames(60);
    EXPECT_EQ(o.localScale(), stood);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(t.isActive());
    t.kill();

    // Calls on a handle without a tween, chained ones too, are ignored.
    Tween empty;
    empty.kill();
    empty.onComplete({o, [&] { ++completions; }}).setEase(Ease::Linear);
    EXPECT_FALSE(empty.isActive());
    Tween done = Tweens::scale(o, 1, 0).onComplete({o, [&] { ++completions; }});
    frames(1);
    done.kill();
    // The one completion is that of the last tween; neither the killed one nor the empty handle
    // added to it.
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheGameIsPausedAndGameTimeOnesWait) {
    auto& real = make("real");
    auto& game = make("game");
    Tweens::move(real, {1, 0, 0}, 0.5f).setUpdateRealTime();
    Tween waiting = Tweens::move(game, {1, 0, 0}, 0.5f);
    Time::setTimeScale(0);
    frames(30);
    EXPECT_EQ(real.position(), (Vec3{1, 0, 0}));
    EXPECT_EQ(game.position(), (Vec3{0, 0, 0}));
    EXPECT_TRUE(waiting.isActive());
    // At double speed, 15 frames pass 0.5 s of game time, the whole duration. The paused frames
    // have used up none of it.
    Time::setTimeScale(2);
    frames(15);
    EXPECT_EQ(game.position(), (Vec3{1, 0, 0}));
}

TEST_F(TweenTest, JumpArcsOverAStraightLineAndLandsOnItsEnd) {
    auto& one = make("one");
    auto& two = make("two");
    // The numbers after the end point are the arc's height, the number of arcs and the duration.
    Tweens::jump(one, {6, 0, 0}, 2.4f, 1, 0.4f).setEase(Ease::Linear);
    bool landed = false;
    Tweens::jump(two, {0, 4, 0}, 1, 2, 0.4f).setEase(Ease::Linear).onComplete({two, [&] { landed = true; }});
    frames(6); // 0.1 s: a quarter of the way
    EXPECT_NEAR(one.position().x, 1.5f, kNear);
    // An arc at a quarter of its way stands at 4 * 0.25 * 0.75 = 0.75 of its height.
    EXPECT_NEAR(one.position().y, 2.4f * 0.75f, kNear);
    // A quarter of the whole is half of the first arc: the line is at y = 1 and the full height of
    // 1 comes on top.
    EXPECT_NEAR(two.position().y, 1 + 1, kNear); // the top of the first of two arcs
    frames(6);                                   // halfway
    EXPECT_NEAR(one.position().y, 2.4f, kNear);
    EXPECT_NEAR(two.position().y, 2, kNear); // between the two arcs, on the line
    frames(12);
    EXPECT_EQ(one.position(), (Vec3{6, 0, 0}));
    EXPECT_EQ(two.position(), (Vec3{0, 4, 0}));
    EXPECT_TRUE(landed);
}

// The target gone, the tween never completes; the completion's own thing gone, the tween plays
// to its end and the completion does nothing.
TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsQuietlyAndACompletionWhoseThingIsGoneDoesNothing) {
    auto& o = make();
    auto& witness = make("witness");
    LogCapture log;
    bool completed = false;
    Tween t = Tweens::move(o, {5, 0, 0}, 0.5f).onComplete({witness, [&] { completed = true; }});
    frames(5);
    engine->destroy(o);
    frames(60);
    EXPECT_FALSE(t.isActive());
    EXPECT_FALSE(completed);
    // Losing the target is a normal end, so nothing is logged.
    EXPECT_TRUE(log.lines().empty());

    auto& moved = make("moved");
    // Here the target stays and only the completion's owner goes, so the move must still reach its
    // end.
    Tweens::move(moved, {5, 0, 0}, 0.5f).onComplete({witness, [&] { completed = true; }});
    frames(5);
    engine->destroy(witness);
    frames(60);
    EXPECT_EQ(moved.position(), (Vec3{5, 0, 0}));
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, GenericTweensFollowTheirGetterAndSetterAndEndWithTheirOwner) {
    float value = 1;
    Color colour = Color::clear();
    auto& owner = make();
    // The lambdas hold references to the locals above, which must outlive the tween. Having no
    // owner, it plays to its end.
    Tweens::to([&] { return value; }, [&](float v) { value = v; }, 3.0f, 0.5f).setEase(Ease::Linear);
    // The last argument ties the tween to an object, as the getter and setter alone name no target
    // whose loss could end it.
    Tween owned = Tweens::to([&] { return colour; }, [&](Color c) { colour = c; }, Color{1, 0, 0, 1}, 0.5f, &owner)
                      .setEase(Ease::Linear);
    frames(15);
    EXPECT_NEAR(value, 2, kNear);
    EXPECT_NEAR(colour.r, 0.5f, kNear);
    engine->destroy(owner);
    // The owner goes at the end of this frame, so the colour may still change in it and is noted
    // only afterwards.
    frames(1);
    Color stood = colour;
    frames(30);
    EXPECT_FALSE(owned.isActive());
    EXPECT_EQ(colour, stood);
    EXPECT_FLOAT_EQ(value, 3);
}

TEST_F(TweenTest, ABrokenCompletionOrSetterIsLoggedAndOtherTweensGoOn) {
    LogCapture log;
    auto& o = make();
    Tweens::scale(o, 2, 0.1f).onComplete({o, [] { throw std::runtime_error("completion broke"); }});
    // Lasts 1 s, twice as long as the frames run below, so finding it ended shows that the
    // exception ended it.
    Tween broken = Tweens::to([] { return 0.0f; }, [](float) { throw std::runtime_error("setter broke"); }, 1.0f, 1);
    Tween fine = Tweens::move(o, {1, 0, 0}, 0.5f);
    frames(30);
    EXPECT_TRUE(log.contains(LogLevel::Exception, "completion broke"));
    EXPECT_TRUE(log.contains(LogLevel::Exception, "setter broke"));
    EXPECT_FALSE(broken.isActive());
    // The completion threw only after the scale had reached its end, so the end value stands.
    EXPECT_EQ(o.localScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(o.position(), (Vec3{1, 0, 0}));
}
