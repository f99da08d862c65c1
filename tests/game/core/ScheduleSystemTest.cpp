#include <cmath>
#include <string>
#include <vector>

#include "ScheduleSystem.h"
#include "support/EngineFixture.h"

using namespace platform;

// The scheduler advances by the scaled frame time, so it runs inside a headless engine:
// frames of 0.1 s make the clock easy to follow.
class ScheduleSystemTest : public EngineTest {
protected:
    ScheduleSystem schedule;
    std::vector<std::string> ran;
    // What the actions are tied to, as the scheduler's owner is.
    SceneObject& owner = make("owner");

    void SetUp() override {
        backend.setFrameSeconds(0.1);
        frames(1); // the first frame has no duration
    }
    // One frame of the engine and one tick of the scheduler.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            schedule.RunSchedule();
        }
    }
    template <class F>
    ScheduleSystem::Action tied(F f) {
        return {owner, std::move(f)};
    }
    ScheduleSystem::Action note(std::string s) {
        return tied([this, s] { ran.push_back(s); });
    }
};

TEST_F(ScheduleSystemTest, AShortDelayQueuedAfterALongerOneWaitsForIt) {
    schedule.Delay(2, note("A")).Delay(0.2f, note("B"));
    tick(3);
    EXPECT_TRUE(ran.empty());
    tick(17);
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(schedule.PendingCount(), 0u);
}

TEST_F(ScheduleSystemTest, SameDueTimeSharesOneEntryInQueueOrder) {
    schedule.Delay(0.2f, note("A"));
    schedule.Delay(0.2f, note("B"));
    EXPECT_EQ(schedule.PendingCount(), 1u);
    tick(1);
    schedule.Delay(0.2f, note("C")); // one frame later: a separate entry
    EXPECT_EQ(schedule.PendingCount(), 2u);
    tick(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "B"}));
    tick(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "B", "C"}));
}

// A due time queued after later ones still joins its entry; a delay of NaN is never "not due
// yet", so it runs with the entry before it, once.
TEST_F(ScheduleSystemTest, AnEarlierDueTimeJoinsItsEntryAndANaNDelayRunsOnce) {
    schedule.Delay(0.2f, note("A")).Delay(0.5f, note("B")).Delay(0.2f, note("C"));
    EXPECT_EQ(schedule.PendingCount(), 2u);
    schedule.Delay(std::nanf(""), note("N"));
    tick(10);
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "C", "B", "N"}));
    EXPECT_EQ(schedule.PendingCount(), 0u);
}

TEST_F(ScheduleSystemTest, ZeroDelayRunsAtTheNextTickEvenWhilePaused) {
    Time::setTimeScale(0);
    schedule.Delay(0.5f, note("later"));
    tick(5);
    EXPECT_TRUE(ran.empty());
    schedule.Reset();
    schedule.Delay(0, note("now"));
    tick(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"now"}));
}

TEST_F(ScheduleSystemTest, AThrowingActionIsLoggedWithItsDescriptionAndTheRestRuns) {
    LogCapture log;
    schedule.Delay(0.1f, tied([] { throw std::runtime_error("bad step"); }));
    schedule.Delay(0.1f, note("B"), "second");
    schedule.Delay(0.1f, nullptr, "empty");
    tick(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"B"}));
    ASSERT_EQ(log.texts(LogLevel::Error).size(), 1u);
    EXPECT_EQ(log.texts(LogLevel::Error)[0], "[Unknown] <ScheduleSystem> Exception: bad step");
    EXPECT_EQ(schedule.PendingCount(), 0u);
}

// As an empty one: skipped, and its entry goes with the run all the same.
TEST_F(ScheduleSystemTest, AnActionWhoseThingIsGoneIsSkippedAndTheRestRuns) {
    SceneObject& other = make("other");
    schedule.Delay(0.1f, {other, [this] { ran.push_back("gone"); }});
    schedule.Delay(0.1f, note("stays"));
    engine->destroy(other);
    tick(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"stays"}));
    EXPECT_EQ(schedule.PendingCount(), 0u);
}

TEST_F(ScheduleSystemTest, ResetDropsPendingActionsAndRestartsTheClock) {
    schedule.Delay(1, note("never"));
    tick(3);
    schedule.Reset();
    EXPECT_EQ(schedule.Timer(), 0);
    schedule.Delay(0.2f, note("after"));
    tick(1);
    EXPECT_TRUE(ran.empty());
    tick(10);
    EXPECT_EQ(ran, (std::vector<std::string>{"after"}));
}

TEST_F(ScheduleSystemTest, ActionsQueuedOrResetByARunningActionTakeEffectAfterTheRun) {
    // Queued onto the due time being walked: it runs in the next tick, not never.
    ScheduleSystem::Action queueing = tied([this] {
        ran.push_back("first");
        schedule.Delay(0, note("queued"));
    });
    schedule.Delay(0.1f, queueing);
    tick(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    tick(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "queued"}));

    ran.clear();
    schedule.Delay(0.1f, tied([this] { schedule.Reset(); }));
    schedule.Delay(0.1f, note("same entry"));
    schedule.Delay(0.3f, note("later"));
    tick(1);
    EXPECT_EQ(schedule.PendingCount(), 0u);
    EXPECT_EQ(schedule.Timer(), 0);
    tick(5);
    EXPECT_EQ(ran, (std::vector<std::string>{"same entry"}));
}
