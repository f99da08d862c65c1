/*
 * Checks the order of everything that happens in a frame, and how a very long frame is cut short
 * for all clocks. Witness components write each hook, timed call and routine into one shared list;
 * a table of cases then compares that list, joined to a line of text, with the expected one. Each
 * case gets its own backend and engine, and the engine must be gone before the backend it runs on.
 * The last test measures the same cut on the clocks and on a tween.
 */
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
// Shared by all witnesses, since the order between different objects is what the cases compare. It
// outlives each engine, so every case has to clear it.
std::vector<std::string> order;

std::string twoPlaces(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// Writes every call it gets into the order, as "tag:call"; the step hooks only when asked.
struct Witness : Component {
    const char* tag = "";
    bool steps = true;
    void note(const std::string& what) { order.push_back(tag + (":" + what)); }
    // Cases about timed calls or destruction turn the step hooks off, which keeps their expected
    // text down to the calls they are about.
    void noteStep(const std::string& what) {
        if (steps) note(what);
    }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFixedStep() override { noteStep("fixed"); }
    void onFrame() override { noteStep("frame(" + twoPlaces(Time::deltaTime()) + ")"); }
    void onAfterFrame() override { noteStep("after"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void First() { note("First"); }
    void Second() { note("Second"); }
    // Adds the game time at which the call really ran, which can be later than the time it was
    // due.
    void Tick() { note("Tick@" + twoPlaces(Time::time())); }
    static void describe(ComponentDescribe<Witness>& d) {
        d.method("First", &Witness::First).method("Second", &Witness::Second).method("Tick", &Witness::Tick);
    }
};

// Works on the current engine, so a case may call it only once its engine exists. The object is
// off while the component is added; create and enable therefore wait for the last setActive and
// are written with the tag already in place.
Witness& witness(const char* tag, bool steps = true, SceneObject* parent = nullptr) {
    SceneObject& o = Engine::current().createObject(tag, parent);
    o.setActive(false); // named before its first calls
    Witness* w = o.addComponent<Witness>();
    w->tag = tag;
    w->steps = steps;
    o.setActive(true);
    return *w;
}

// The coroutine keeps a reference and a pointer across its wait, so the witness and the text must
// both live until it resumes. The cases pass the witness that owns the routine, and a literal.
Routine noteAfter(Witness& w, double gameSeconds, const char* what) {
    co_await waitSeconds(gameSeconds);
    w.note(what);
}
Routine noteAfterReal(Witness& w, double realSeconds, const char* what) {
    co_await waitRealSeconds(realSeconds);
    w.note(what);
}
} // namespace

class FrameOrderTest : public EngineTest {};

// One row: what is set up before the first frame, the length of each frame after the first
// (whose time is 0), and every call in order, "|" marking the start of each frame.
struct FrameCase {
    const char* what;
    std::function<void()> setUp;
    std::vector<double> frameSeconds;
    const char* order;
};

TEST_F(FrameOrderTest, OneFrameRunsItsPhasesInOrder) {
    const FrameCase cases[] = {
        {"hooks: creation and enabling at once; start, then each physics step before the frame step",
         [] { witness("a"); },
         {0.02, 0.02},
         "a:create a:enable | a:start a:frame(0.00) a:after | a:fixed a:frame(0.02) a:after | a:fixed a:frame(0.02) "
         "a:after"},
        {"timed calls after the frame steps and before routines, all before the after-frame steps",
         [] {
             // The call and the routine come due in the same frame, so their order shows the
             // phases and not their times.
             Witness& a = witness("a");
             a.invoke("First", 0.02f);
             a.startRoutine(noteAfter(a, 0.02, "routine"));
         },
         {0.02},
         "a:create a:enable | a:start a:frame(0.00) a:after | a:fixed a:frame(0.02) a:First a:routine a:after"},
        {"calls due at once run in the order they were asked for, after those due earlier",
         [] {
             Witness& a = witness("a", false);
             Witness& b = witness("b", false);
             // Asked for first, so b:Second comes before a:Second although a was made first.
             // a:First is asked for last but is due at 0.01 s, ahead of both.
             b.invoke("Second", 0.02f);
             a.invoke("Second", 0.02f);
             a.invoke("First", 0.01f);
         },
         {0.02},
         "a:create a:enable b:create b:enable | a:start b:start | a:First b:Second a:Second"},
        {"at the frame's end the tree is switched off parent first, then destroyed children first",
         [] {
             // The destroy is asked for before the first frame, yet both objects still start in
             // it; they are taken down only at its end.
             Witness& parent = witness("parent", false);
             witness("child", false, &parent.object());
             Engine::current().destroy(parent.object());
         },
         {},
         "parent:create parent:enable child:create child:enable | parent:start child:start parent:disable "
         "child:disable child:destroy parent:destroy"},
        {"a repeating call keeps to its own times, whatever the frame length",
         [] { witness("a", false).invokeRepeating("Tick", 0.1f, 0.1f); }, std::vector<double>(17, 0.03),
         "a:create a:enable | a:start | | | | a:Tick@0.12 | | | a:Tick@0.21 | | | a:Tick@0.30 | | | | a:Tick@0.42 | | "
         "| "
         "a:Tick@0.51"},
        {"a long frame counts as ten physics steps for every clock",
         [] {
             // The frame of 1 s counts as 0.20 s, ten steps of 0.02 s. The call at 0.2 and the
             // routine at 0.19 come due in it; the call at 0.21 and the real-time wait of 0.21 do
             // not, and so are absent from the expected text.
             Witness& a = witness("a");
             a.invoke("First", 0.2f);
             a.invoke("Second", 0.21f);
             a.startRoutine(noteAfter(a, 0.19, "game-time-routine"));
             a.startRoutine(noteAfterReal(a, 0.21, "real-time-routine"));
         },
         {1.0},
         "a:create a:enable | a:start a:frame(0.00) a:after | a:fixed a:fixed a:fixed a:fixed a:fixed a:fixed a:fixed "
         "a:fixed a:fixed a:fixed a:frame(0.20) a:First a:game-time-routine a:after"},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessBackend caseBackend;
        // Reset on its own first, because a plain assignment would build the new engine while the
        // old one is still alive.
        engine.reset();
        engine = std::make_unique<Engine>(caseBackend);
        // Cleared after the old engine has gone, so nothing written while it came down can reach
        // this case.
        order.clear();
        c.setUp();
        order.push_back("|");
        engine->runFrame();
        for (double seconds : c.frameSeconds) {
            caseBackend.setFrameSeconds(seconds);
            order.push_back("|");
            engine->runFrame();
        }
        // Calls are joined by single spaces, so two bars in a row stand for a frame in which
        // nothing was written.
        std::string seen;
        for (const auto& call : order) seen += (seen.empty() ? "" : " ") + call;
        EXPECT_EQ(seen, c.order);
        // This engine runs on caseBackend, which ends with this turn of the loop, so the engine
        // has to go first.
        engine.reset();
    }
    // Leaves the fixture holding an engine on its own backend again.
    engine = std::make_unique<Engine>(backend);
}

TEST_F(FrameOrderTest, ALongFrameMovesEveryClockAndTweenByTheSameClampedTime) {
    // Uses up the first frame, whose length is 0.
    frames(1);
    auto& o = make();
    Tween move = Tweens::move(o, {1, 0, 0}, 1).setEase(Ease::Linear);
    frames(1); // the tween starts from where the object stands
    backend.setFrameSeconds(1);
    double time = engine->clock().time(), real = engine->clock().realTime();
    frames(1);
    EXPECT_NEAR(engine->clock().time() - time, Clock::kMaxFrameSeconds, 1e-6);
    EXPECT_NEAR(engine->clock().realTime() - real, Clock::kMaxFrameSeconds, 1e-6);
    EXPECT_NEAR(Time::deltaTime(), Clock::kMaxFrameSeconds, 1e-6);
    EXPECT_NEAR(Time::unscaledDeltaTime(), Clock::kMaxFrameSeconds, 1e-6);
    // The tween covers 1 unit in 1 s at an even pace, so x equals the seconds it has run: one
    // ordinary frame of 1/60 s, then the clamped one. Without the clamp it would already have
    // reached its end at 1.
    EXPECT_NEAR(o.position().x, 1.0 / 60 + Clock::kMaxFrameSeconds, 1e-4);
}
