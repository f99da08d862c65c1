#include "Enemy/EntityAnimationController.h"
#include "support/EngineFixture.h"

using namespace platform;

// A skeleton with the enemy's three animations, each 0.3 s a run, driven by a controller that
// names the walk as the animation its skeleton starts with.
class EntityAnimationControllerTest : public EngineTest {
protected:
    void SetUp() override {
        skeleton = make("enemy").addComponent<SkeletonAnimation>();
        for (const char* name : {"Walk", "Attack", "Death"}) skeleton->addAnimation({name, {}, 0, 0.3f, {}});
        controller = std::make_unique<EntityAnimationController>(*skeleton, skeleton, "Walk");
        frames(1);
    }
    std::shared_ptr<TrackEntry> track0() const { return skeleton->state().current(0); }
    // A completion tied to the enemy, as its controller ties its own.
    Callback<> counting(int& count) const {
        return {*skeleton, [&count] { ++count; }};
    }

    SkeletonAnimation* skeleton = nullptr;
    std::unique_ptr<EntityAnimationController> controller;
    int completions = 0;
};

TEST_F(EntityAnimationControllerTest, TheNameATrackAlreadyPlaysIsNotStartedAgain) {
    controller->Play("Walk", true, 0);
    EXPECT_EQ(track0(), nullptr); // the starting name counts as playing

    controller->Play("Attack", false, 0, counting(completions));
    auto attack = track0();
    ASSERT_NE(attack, nullptr);
    int others = 0;
    controller->Play("Attack", true, 0, counting(others));
    EXPECT_EQ(track0(), attack);
    EXPECT_FALSE(track0()->loop());
    runUntil(backend.runTime() + 0.35);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(others, 0);
}

TEST_F(EntityAnimationControllerTest, OnlyARunThatDoesNotLoopCompletesAndThenFreesItsTrack) {
    controller->Play("Attack", true, 0, counting(completions));
    runUntil(backend.runTime() + 1.0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(controller->Current(0), "Attack");

    controller->Play("Death", false, 0, counting(completions));
    runUntil(backend.runTime() + 0.2);
    EXPECT_EQ(controller->Current(0), "Death");
    runUntil(backend.runTime() + 0.2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(controller->Current(0), "");
    auto finished = track0();
    controller->Play("Death", false, 0); // a completed name starts again
    EXPECT_NE(track0(), finished);
}

TEST_F(EntityAnimationControllerTest, AFurtherTrackIsAddedOnFirstUse) {
    controller->Play("Attack", true, 1);
    EXPECT_EQ(controller->Current(1), "Attack");
    EXPECT_EQ(skeleton->state().current(1)->animationName(), "Attack");
    EXPECT_EQ(controller->Current(0), "Walk");
}
