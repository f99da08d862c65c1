/*
 * Checks when components are created, enabled, started, stepped, disabled and destroyed, and what
 * happens when a hook throws or meddles with its own object. Recorder components append tag and
 * hook name to one shared list, which the tests clear at the point of interest and then compare
 * exactly or count. Time moves only when a test runs frames of 1/60 s, while physics steps are
 * 0.02 s long, so the number of steps in a frame can be worked out by hand.
 */
#include <string>
#include <vector>

#include "support/EngineFixture.h"

using namespace platform;

namespace {
// Outlives the engine of each test, so SetUp clears it.
std::vector<std::string> calls;

struct Recorder : Component {
    // A plain text: gcc 12 warns falsely (-Wrestrict) on assigning literals to an inlined std::string.
    const char* tag = "";
    void note(const char* what) {
        std::string call(tag);
        call.append(what);
        calls.push_back(std::move(call));
    }
    void onCreate() override { note(":create"); }
    void onEnable() override { note(":enable"); }
    void onStart() override { note(":start"); }
    void onFixedStep() override { note(":fixed"); }
    void onFrame() override { note(":frame"); }
    void onAfterFrame() override { note(":after"); }
    void onDisable() override { note(":disable"); }
    void onDestroy() override { note(":destroy"); }
};

struct Thrower : Component {
    int frames = 0;
    const char* message = "boom";
    void onFrame() override {
        // Counted before the throw, so that a test can tell a component still being called from
        // one dropped after its first failure.
        ++frames;
        throw std::runtime_error(message);
    }
};

// Matches the whole text, tag included; a call written before the tag was set is not counted.
size_t countOf(const std::string& call) { return std::count(calls.begin(), calls.end(), call); }
} // namespace

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        // The expected log lines call this component "Thrower", the name given here.
        ComponentRegistry::add<Thrower>("Thrower");
        calls.clear();
    }
};

TEST_F(LifecycleTest, CreationEnableStartThenStepsInOrder) {
    auto* r = make().addComponent<Recorder>();
    r->tag = "a";
    // On an active object both hooks run inside addComponent, before the tag can be set, hence the
    // bare names.
    EXPECT_EQ(calls, (std::vector<std::string>{":create", ":enable"}));
    calls.clear();
    frames(1); // first frame: dt 0, no physics step
    EXPECT_EQ(calls, (std::vector<std::string>{"a:start", "a:frame", "a:after"}));
    calls.clear();
    frames(2); // 2/60 s: one physics step of 0.02 s, before the frame step
    // The first of the two frames reaches 0.0167 s, short of a step; the second reaches 0.0333 s
    // and gets one.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:frame", "a:after", "a:fixed", "a:frame", "a:after"}));
}

TEST_F(LifecycleTest, NoPhysicsStepsWhileTimeScaleIsZeroButFramesRun) {
    auto* r = make().addComponent<Recorder>();
    r->tag = "a";
    Time::setTimeScale(0);
    frames(60);
    EXPECT_EQ(countOf("a:fixed"), 0u);
    EXPECT_EQ(countOf("a:frame"), 60u);
    Time::setTimeScale(1);
    frames(60); // one second: 50 steps of 0.02 s
    // Exactly 50 also shows that the 60 paused frames left no steps to catch up on.
    EXPECT_EQ(countOf("a:fixed"), 50u);
}

TEST_F(LifecycleTest, DeactivationDisablesAndReactivationEnablesWithoutCreationOrStart) {
    auto& parent = make("parent");
    auto& child = make("child", &parent);
    auto* r = child.addComponent<Recorder>();
    r->tag = "c";
    frames(1);
    calls.clear();
    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    parent.setActive(true);
    frames(1);
    // The comparison is exact, so a second create or start would fail it just as a lost call
    // would.
    EXPECT_EQ(calls, (std::vector<std::string>{"c:disable", "c:enable", "c:frame", "c:after"}));
}

TEST_F(LifecycleTest, CreationWaitsUntilTheObjectIsFirstActive) {
    auto& o = make();
    o.setActive(false);
    auto* r = o.addComponent<Recorder>();
    // The object is off, so no hook has run yet and even the create call will carry the tag.
    r->tag = "x";
    EXPECT_TRUE(calls.empty());
    o.setActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"x:create", "x:enable"}));
}

TEST_F(LifecycleTest, DestructionHappensAtTheEndOfTheFrameAndEmptiesHandles) {
    auto& o = make();
    auto* r = o.addComponent<Recorder>();
    r->tag = "d";
    Ref<SceneObject> handle(&o);
    Ref<Recorder> comp(r);
    frames(1);
    calls.clear();
    // Only the growth of this count is tested: none when the destroy is asked for, then 2 at the
    // frame's end for the object and its Recorder.
    const uint64_t releases = Liveness::releases();
    engine->destroy(o);
    EXPECT_TRUE(handle); // still there until the frame ends
    EXPECT_EQ(Liveness::releases(), releases);
    frames(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(comp);
    EXPECT_EQ(Liveness::releases(), releases + 2); // holders of handles learn that something died
    // An emptied handle can still be told from one that was never given a target.
    EXPECT_TRUE(comp.wasSet());
    EXPECT_EQ(calls, (std::vector<std::string>{"d:frame", "d:after", "d:disable", "d:destroy"}));
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedOnceForEachComponentAndTheLoopGoesOn) {
    LogCapture log;
    auto* t = make("bad").addComponent<Thrower>();
    auto* r = make("good").addComponent<Recorder>();
    r->tag = "g";
    frames(3);
    EXPECT_EQ(t->frames, 3);
    // The thrower was added first, so each of these frames reached the Recorder after an
    // exception.
    EXPECT_EQ(countOf("g:frame"), 3u);
    EXPECT_EQ(log.texts(LogLevel::Exception), (std::vector<std::string>{"Thrower on bad: boom"}));
    // A line is new if either the component or the text is. The old text from another component
    // and a new text from the old one each add a single line, so nine throws over the six frames
    // leave three lines.
    make("also bad").addComponent<Thrower>();
    t->message = "bang";
    frames(3);
    EXPECT_EQ(log.texts(LogLevel::Exception),
              (std::vector<std::string>{"Thrower on bad: boom", "Thrower on bad: bang", "Thrower on also bad: boom"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoStepsAndStartsOnlyWhenEnabled) {
    auto* r = make().addComponent<Recorder>();
    r->tag = "e";
    r->setEnabled(false);
    frames(3);
    EXPECT_EQ(countOf("e:start"), 0u);
    r->setEnabled(true);
    frames(1);
    EXPECT_EQ(countOf("e:start"), 1u);
    EXPECT_EQ(countOf("e:frame"), 1u);
}

TEST_F(LifecycleTest, SwitchingOffAndOnBeforeTheFirstFrameStillStartsOnce) {
    auto& o = make();
    auto* r = o.addComponent<Recorder>();
    r->tag = "s";
    // Repeated, so that a start queued anew by each switching on would show up as more than one.
    for (int i = 0; i < 3; ++i) {
        r->setEnabled(false);
        o.setActive(false);
        o.setActive(true);
        r->setEnabled(true);
    }
    frames(2);
    EXPECT_EQ(countOf("s:start"), 1u);
    EXPECT_EQ(countOf("s:frame"), 2u);
}

namespace {
// Runs before the default order in every step, as a weapon's cooldown runs before its car.
struct EarlyRecorder : Recorder {
    // A lower number steps first. Recorder sets no order of its own here and lands between this
    // one and the 5 of LateRecorder.
    static constexpr int kStepOrder = -10;
};
struct LateRecorder : Recorder {
    static constexpr int kStepOrder = 5;
};
} // namespace

TEST_F(LifecycleTest, ALowerStepOrderTakesEveryStepFirstWhenEverItWasEnabled) {
    // Made in the reverse of the expected order, so the order of creation cannot give the right
    // answer by chance.
    auto* late = make().addComponent<LateRecorder>();
    late->tag = "late";
    auto* plain = make().addComponent<Recorder>();
    plain->tag = "plain";
    auto* early = make().addComponent<EarlyRecorder>();
    early->tag = "early";
    // Gets the starts out of the way and brings the clock to 1/60 s; the next frame then passes
    // 0.02 s and holds exactly one physics step.
    frames(2);
    calls.clear();
    plain->setEnabled(false); // re-enabled, it goes to the back of its own order only
    plain->setEnabled(true);
    frames(1); // one physics step, then the frame
    std::vector<std::string> expected;
    for (const char* step : {":fixed", ":frame", ":after"})
        for (const char* tag : {"early", "plain", "late"}) expected.push_back(std::string(tag) + step);
    calls.erase(calls.begin(), calls.begin() + 2); // the disable and enable
    EXPECT_EQ(calls, expected);
}

namespace {
// A careless pooled effect: on its destruction it switches its object off and on again, or
// gives its object a new stepping component.
struct RestartsOnDestroy : Component {
    void onDestroy() override {
        // Switching on normally enables the object's components, and here it happens while the
        // object is being taken down.
        object().setActive(false);
        object().setActive(true);
    }
};
struct AddsOnDestroy : RestartsOnDestroy {
    void onDestroy() override {
        // The base hook runs first, so the new Recorder is added to an object that has just been
        // switched on again.
        RestartsOnDestroy::onDestroy();
        object().addComponent<Recorder>()->tag = "added";
    }
};
} // namespace

// Whatever a destroy hook does to its object, nothing of a destroyed component runs again or
// stays behind in the engine's lists (the ASan build reads freed memory otherwise).
TEST_F(LifecycleTest, ADestroyHookThatSwitchesItsObjectOnAgainStartsNothingAndLeavesNothingBehind) {
    // In the first round the effect has run a frame before it is destroyed; in the second it is
    // destroyed with its start still owed.
    for (bool restartedBeforeItsFirstFrame : {false, true}) {
        SCOPED_TRACE(restartedBeforeItsFirstFrame ? "destroyed before its first frame" : "destroyed after it");
        calls.clear();
        auto& o = make("effect");
        o.addComponent<RestartsOnDestroy>();
        o.addComponent<Recorder>()->tag = "r";
        if (!restartedBeforeItsFirstFrame) frames(1);
        engine->destroy(o);
        frames(1);
        // With fewer than two calls, end() - 2 below would point before the beginning.
        ASSERT_GE(calls.size(), 2u);
        // Only the last two calls are compared, since the ones before them differ between the
        // rounds. An enable after the destroy would push them out of place.
        EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
                  (std::vector<std::string>{"r:disable", "r:destroy"}));
        calls.clear();
        frames(1);
        EXPECT_TRUE(calls.empty());
    }
}

TEST_F(LifecycleTest, AComponentAddedByADestroyHookGoesWithItsObject) {
    auto& o = make("effect");
    o.addComponent<AddsOnDestroy>();
    frames(1);
    engine->destroy(o);
    // The first frame destroys the object at its end; the second would start and step the added
    // component if it had stayed behind.
    frames(2);
    EXPECT_EQ(countOf("added:frame"), 0u);
    EXPECT_EQ(countOf("added:start"), 0u);
}
