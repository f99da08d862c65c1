#include <string>
#include <vector>

#include "platform/render/MaterialOwner.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
struct TintedDrawer : Component, MaterialOwner {
    Material own;
    Material& material() override { return own; }
};

struct Busy : Component {
    int ticks = 0;
    int steps = 0;
    void Tick() { ++ticks; }
    static void describe(ComponentDescribe<Busy>& d) { d.method("Tick", &Busy::Tick); }
    Routine forever() {
        for (;;) {
            ++steps;
            co_await nextFrame();
        }
    }
    // A routine, a repeating timed call and a tween of its own object, which completes never.
    void startAll(bool& completed) {
        startRoutine(forever());
        invokeRepeating("Tick", 0.1f, 0.1f);
        Tweens::moveLocal(object(), {10, 0, 0}, 5).onComplete({*this, [&completed] { completed = true; }});
    }
};
} // namespace

// A kept object whose scene's business ends: what runs on it over time stops, on it and under
// it; what runs elsewhere goes on.
TEST_F(EngineTest, StoppingATreesActivitiesEndsItsRoutinesTimedCallsAndTweensAndNothingElse) {
    SceneObject& root = make("root");
    SceneObject& child = make("child", &root);
    SceneObject& other = make("other");
    bool rootDone = false, childDone = false, otherDone = false, sequenceDone = false;
    Busy& onRoot = *root.addComponent<Busy>();
    Busy& onChild = *child.addComponent<Busy>();
    Busy& elsewhere = *other.addComponent<Busy>();
    onRoot.startAll(rootDone);
    onChild.startAll(childDone);
    elsewhere.startAll(otherDone);
    // A sequence that moves the child among other things counts as the child's.
    Tweens::sequence()
        .append(Tweens::scale(other, 2, 0.5f))
        .append(Tweens::scale(child, 2, 0.5f))
        .onComplete({other, [&sequenceDone] { sequenceDone = true; }});
    // A flash of the child's own material, as a hit starts it.
    TintedDrawer& drawer = *child.addComponent<TintedDrawer>();
    bool flashDone = false;
    Tweens::materialColor(drawer, "_Tint", {1, 0, 0, 1}, 5).onComplete({drawer, [&flashDone] { flashDone = true; }});
    runUntil(0.5);
    ASSERT_EQ(engine->system<TweenSystem>().playingCount(), 5u);

    engine->stopActivities(root);
    const Vec3 stoppedAt = child.localPosition();
    const Color flashedTo = drawer.own.getColor("_Tint");
    const int ticks = onChild.ticks, steps = onChild.steps;
    runUntil(6);
    EXPECT_EQ(onRoot.steps + onChild.steps, steps * 2);
    EXPECT_EQ(onChild.ticks, ticks);
    EXPECT_EQ(onRoot.ticks, ticks);
    EXPECT_EQ(child.localPosition(), stoppedAt);
    EXPECT_EQ(drawer.own.getColor("_Tint"), flashedTo);
    EXPECT_FALSE(rootDone || childDone || sequenceDone || flashDone); // killed where they stood, not completed
    EXPECT_TRUE(otherDone);
    EXPECT_GT(elsewhere.ticks, ticks);
    EXPECT_GT(elsewhere.steps, steps);
    EXPECT_TRUE(root.activeSelf()); // the objects themselves are left as they are
}
