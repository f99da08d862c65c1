/*
 * Checks routines, which are coroutines that a component starts and the engine resumes, and calls
 * timed by method name. The Host writes a word at each point its routines reach, so the log shows
 * in which call or frame a step ran. Waits are checked by running a known number of frames of 1/60
 * s and switching the time scale between 0 and 1.
 */
#include <string>
#include <vector>

#include "support/EngineFixture.h"

using namespace platform;

namespace {
struct Host : Component {
    std::vector<std::string> log;
    int ticks = 0;
    void Tick() { ++ticks; }
    static void describe(ComponentDescribe<Host>& d) { d.method("Tick", &Host::Tick); }

    // As a member coroutine it uses the Host after each wait, so the Host must still be alive when
    // it resumes.
    Routine waitsAFrame() {
        log.push_back("first");
        co_await nextFrame();
        log.push_back("second");
    }
    Routine waitsGameSeconds(double s) {
        co_await waitSeconds(s);
        log.push_back("game");
    }
    Routine waitsRealSeconds(double s) {
        co_await waitRealSeconds(s);
        log.push_back("real");
    }
    Routine child() {
        log.push_back("child-start");
        co_await nextFrame();
        log.push_back("child-end");
    }
    Routine parent() {
        co_await child();
        log.push_back("parent-after-child");
    }
    // Never ends by itself, so it stops only from outside; one "tick" is written at the start and
    // one in each frame after.
    Routine forever() {
        for (;;) {
            log.push_back("tick");
            co_await nextFrame();
        }
    }
    // Waits first, so the exception comes out while the engine resumes the routine and not inside
    // startRoutine.
    Routine throws() {
        co_await nextFrame();
        throw std::runtime_error("routine failed");
    }
};
} // namespace

TEST_F(EngineTest, RoutineFirstStepRunsInsideTheStartingCall) {
    auto* h = make().addComponent<Host>();
    h->startRoutine(h->waitsAFrame());
    EXPECT_EQ(h->log, (std::vector<std::string>{"first"}));
    frames(1);
    EXPECT_EQ(h->log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(EngineTest, RoutineWaitsOnGameTimeStopWhilePausedRealTimeWaitsDoNot) {
    auto* h = make().addComponent<Host>();
    // The first frame has no length; running it here keeps it out of the frame counts below.
    frames(1);
    h->startRoutine(h->waitsGameSeconds(0.5));
    h->startRoutine(h->waitsRealSeconds(0.5));
    Time::setTimeScale(0);
    // One second of real time passes and no game time, so only the real-time wait of 0.5 s can
    // end.
    frames(60);
    EXPECT_EQ(h->log, (std::vector<std::string>{"real"}));
    Time::setTimeScale(1);
    // 29 frames make 0.483 s of game time, just short of the 0.5 s; the next frame completes it.
    frames(29);
    EXPECT_EQ(h->log.size(), 1u);
    frames(1);
    EXPECT_EQ(h->log, (std::vector<std::string>{"real", "game"}));
}

TEST_F(EngineTest, AwaitingARoutineRunsItAsAChild) {
    auto* h = make().addComponent<Host>();
    h->startRoutine(h->parent());
    EXPECT_EQ(h->log, (std::vector<std::string>{"child-start"}));
    frames(1);
    // The parent goes on in the same frame in which its child ends, without losing another.
    EXPECT_EQ(h->log, (std::vector<std::string>{"child-start", "child-end", "parent-after-child"}));
}

TEST_F(EngineTest, RoutinesStopByHandleAndWhenTheObjectIsDeactivated) {
    auto& o = make();
    auto* h = o.addComponent<Host>();
    auto handle = h->startRoutine(h->forever());
    frames(2);
    h->stopRoutine(handle);
    frames(2);
    // One tick from the start and two from the frames before the stop; the two frames after it add
    // none.
    EXPECT_EQ(h->log.size(), 3u);

    h->log.clear();
    h->startRoutine(h->forever());
    o.setActive(false);
    o.setActive(true); // reactivation does not bring the routine back
    frames(3);
    // The single tick was written inside startRoutine, before the object was switched off.
    EXPECT_EQ(h->log, (std::vector<std::string>{"tick"}));
    EXPECT_EQ(engine->routines().count(), 0u);
}

TEST_F(EngineTest, ExceptionInARoutineIsLogged) {
    LogCapture log;
    auto* h = make().addComponent<Host>();
    h->startRoutine(h->throws());
    frames(2);
    EXPECT_TRUE(log.contains(LogLevel::Exception, "routine failed"));
    // A routine that failed is removed, as a finished one would be, and not resumed again.
    EXPECT_EQ(engine->routines().count(), 0u);
}

TEST_F(EngineTest, TimedCallsByNameRepeatOnGameTimeAndCancelByName) {
    auto* h = make().addComponent<Host>();
    h->invokeRepeating("Tick", 0, 1);
    frames(1); // the first call is due at once
    EXPECT_EQ(h->ticks, 1);
    runUntil(3.0);
    EXPECT_EQ(h->ticks, 4); // at 0, 1, 2 and 3 s
    Time::setTimeScale(0);
    // Two seconds of frames with the game clock standing still, so nothing comes due.
    frames(120);
    EXPECT_EQ(h->ticks, 4);
    Time::setTimeScale(1);
    h->cancelInvoke("Tick");
    EXPECT_FALSE(h->isInvoking("Tick"));
    // Time runs again for two seconds, enough for two more calls if the cancelling had not worked.
    frames(120);
    EXPECT_EQ(h->ticks, 4);
}

TEST_F(EngineTest, TimedCallOfAnUnknownMethodIsLogged) {
    LogCapture log;
    auto* h = make().addComponent<Host>();
    // Host describes only "Tick". The name is plain text, so a wrong one is found out only when
    // the program runs.
    h->invoke("Nope", 0);
    frames(1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Nope"));
}
