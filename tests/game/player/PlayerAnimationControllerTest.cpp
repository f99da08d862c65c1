/*
 * Drives a PlayerAnimationController built from a JSON document and reads the outcome from track 0
 * of its skeleton. A step hands over movement, attack and skill states and then runs one engine
 * frame, so an animation started in a step has already advanced by that frame. The poses last
 * whole numbers of frames, which lets the tests name the frame in which an attack or Fly
 * completes. Comparing track entries rather than names tells a restart from an animation that
 * plays on. An attack locks the controller until it completes, and many checks turn on when that
 * lock is taken and released.
 */
#include <string>

#include "Player/PlayerAnimationController.h"
#include "platform/core/Document.h"
#include "support/EngineFixture.h"

using namespace platform;
using Move = PlayerMovementState;
using Attack = PlayerAttackState;
using Skill = PlayerSkillState;

namespace {
// A skeleton of timed poses: idle and walk runs of 0.5 s, attacks and Fly of 0.25 s.
std::string characterDocument() {
    std::string animations;
    for (const char* facing : {"Up", "Down", "Left", "Right"}) {
        for (const char* kind : {"Idle", "Walk"})
            animations += R"({"name": ")" + std::string(kind) + "_" + facing + R"(", "duration": 0.5}, )";
        animations += R"({"name": "Attack_)" + std::string(facing) + R"(", "duration": 0.25}, )";
    }
    // Fly comes last and without a comma, since the entries before it end with one and JSON allows
    // none after the final element.
    animations += R"({"name": "Fly", "duration": 0.25})";
    // The three lists share the order Up, Down, Left, Right, which has to match the controller's
    // facings, or it would play the pose of another side. The ref points the component at its own
    // object, where the skeleton sits.
    return R"({"objects": [{"name": "Character", "id": "c", "components": [
        {"type": "SkeletonAnimation", "fields": {"animations": [)" +
           animations + R"(]}},
        {"type": "PlayerAnimationController", "fields": {"animation": {"ref": "c"},
          "MoveAni": ["Walk_Up", "Walk_Down", "Walk_Left", "Walk_Right"],
          "AttackAni": ["Attack_Up", "Attack_Down", "Attack_Left", "Attack_Right"],
          "IdleAni": ["Idle_Up", "Idle_Down", "Idle_Left", "Idle_Right"], "FlyAni": "Fly"}}]}]})";
}
} // namespace

// Frames of 1/16 s; the test makes the controller's one call per frame between frames.
class PlayerAnimationControllerTest : public EngineTest {
protected:
    PlayerAnimationController* anim = nullptr;
    SkeletonAnimation* skeleton = nullptr;
    // Registered in SetUp for every test, so the tests of ranged attacks and Fly can also show
    // that no melee attack ran.
    int meleeCallbacks = 0;

    void SetUp() override {
        // 1/16 is exact in binary, so four frames add up to exactly 0.25 s and rounding cannot
        // move a completion to a neighbouring frame.
        backend.setFrameSeconds(0.0625);
        SceneObject* o = engine->instantiate(*Document::parse("character", characterDocument()));
        ASSERT_NE(o, nullptr);
        anim = o->getComponent<PlayerAnimationController>();
        skeleton = o->getComponent<SkeletonAnimation>();
        anim->SetOnMeleeAttackAction({*anim, [this] { ++meleeCallbacks; }});
        frames(1);
        anim->InitAnimationTracks();
    }

    // One frame of the controller: the states, then the engine's frame.
    void frame(Move move, Attack attack = Attack::StopAttack, Skill skill = Skill::NoSkill) {
        anim->SetPlayerAnimation(move, attack, skill);
        frames(1);
    }
    // Holding the returned pointer keeps a replaced entry alive, so a later entry cannot reuse its
    // address and pass for the same one.
    std::shared_ptr<TrackEntry> playing() const { return skeleton->state().current(0); }
    // An empty track gives an empty name, so a failed check reports a name instead of crashing.
    std::string playingName() const { return playing() ? playing()->animationName() : ""; }
};

TEST_F(PlayerAnimationControllerTest, TheSameIdleEveryFrameKeepsLoopingWithoutARestart) {
    EXPECT_EQ(playingName(), "Idle_Up"); // the tracks start on the first idle
    frame(Move::Idle);
    auto idle = playing();
    EXPECT_EQ(idle->animationName(), "Idle_Right"); // facing Right until told otherwise
    // With the step above this makes 21 frames, or 1.3125 s. The track time runs on across loops,
    // so the same entry past 1.0 rules out a restart.
    for (int i = 0; i < 20; ++i) frame(Move::Idle);
    EXPECT_EQ(playing(), idle);
    EXPECT_GT(idle->trackTime(), 1.0); // past two loops of 0.5 s
}

TEST_F(PlayerAnimationControllerTest, AFacingChangeWhileWalkingStartsTheNewWalkAtOnce) {
    frame(Move::Walk);
    EXPECT_EQ(playingName(), "Walk_Right");
    anim->SetDirection(PlayerDirection::UP);
    // Called without an engine frame, because frame() would already have moved the new walk to
    // 1/16 s.
    anim->SetPlayerAnimation(Move::Walk, Attack::StopAttack, Skill::NoSkill);
    EXPECT_EQ(playingName(), "Walk_Up");
    EXPECT_EQ(playing()->trackTime(), 0);
}

TEST_F(PlayerAnimationControllerTest, AMeleeAttackReplacesTheWalkAndHoldsUntilItCompletes) {
    frame(Move::Walk);
    // The attack spends its first 1/16 s in this step; the three steps below bring it to 4/16 =
    // 0.25 s.
    frame(Move::Walk, Attack::MeleeAttack);
    EXPECT_EQ(playingName(), "Attack_Right");
    EXPECT_EQ(meleeCallbacks, 1);
    EXPECT_TRUE(anim->Locked());

    // Facing, movement and further attacks are ignored while it plays (four frames).
    anim->SetDirection(PlayerDirection::Down);
    frame(Move::Idle, Attack::MeleeAttack);
    frame(Move::Walk);
    EXPECT_EQ(playingName(), "Attack_Right");
    EXPECT_EQ(meleeCallbacks, 1);
    frame(Move::Idle); // ignored too; the attack completes during this frame
    EXPECT_FALSE(anim->Locked());
    // Completion only ends the lock. The finished pose stays until the controller's next call
    // chooses another.
    EXPECT_EQ(playingName(), "Attack_Right");

    frame(Move::Idle);
    // Down was set during the attack: a locked controller keeps the new facing and applies it to
    // the next animation.
    EXPECT_EQ(playingName(), "Idle_Down");
    frame(Move::Idle, Attack::MeleeAttack); // the next attack
    EXPECT_EQ(playingName(), "Attack_Down");
    EXPECT_EQ(meleeCallbacks, 2);
}

// Range mode's attack start is where the character's volley is invoked in play.
TEST_F(PlayerAnimationControllerTest, ARangedAttackPlaysTheAttackAtTheRangeSpeedAndRunsTheRangeCallback) {
    int rangeCallbacks = 0;
    anim->SetOnRangeAttackAction({*anim, [&] { ++rangeCallbacks; }});
    // Unlike SetMeleeSpeed, this starts nothing by itself: the counts below show one ranged start,
    // made by the state, and no melee start.
    anim->SetRangeSpeed(2);
    frame(Move::Walk);
    frame(Move::Walk, Attack::RangeAttack);
    EXPECT_EQ(playingName(), "Attack_Right");
    EXPECT_EQ(playing()->timeScale, 2);
    EXPECT_EQ(rangeCallbacks, 1);
    EXPECT_EQ(meleeCallbacks, 0);
    EXPECT_TRUE(anim->Locked());
    frame(Move::Walk, Attack::RangeAttack); // held: no second volley while it plays
    EXPECT_EQ(rangeCallbacks, 1);
    frame(Move::Walk); // 0.25 s at twice the speed: done within two frames
    EXPECT_FALSE(anim->Locked());
    frame(Move::Walk);
    // With the lock gone, the request that was ignored above starts a second volley.
    frame(Move::Walk, Attack::RangeAttack);
    EXPECT_EQ(rangeCallbacks, 2);
}

TEST_F(PlayerAnimationControllerTest, ANewMeleeSpeedRequestsTheAttackAtOnceAndPacesTheWalk) {
    frame(Move::Walk);
    // The setter itself starts the attack and runs the melee callback, before another state is
    // handed over. Code that changes this speed therefore also triggers an attack.
    anim->SetMeleeSpeed(1.5f);
    EXPECT_EQ(playingName(), "Attack_Right");
    EXPECT_FLOAT_EQ(playing()->timeScale, 1.5f);
    EXPECT_EQ(meleeCallbacks, 1);
    // 0.25 / 1.5 is about 0.167 s: two frames, 0.125 s, would leave the lock in place, and three,
    // 0.1875 s, outlast it.
    frames(3); // 0.25 s at 1.5 times
    frame(Move::Walk);
    EXPECT_EQ(playingName(), "Walk_Right");
    EXPECT_FLOAT_EQ(playing()->timeScale, 1.5f);

    anim->SetMeleeSpeed(1.5f); // unchanged: no attack
    EXPECT_EQ(playingName(), "Walk_Right");
    EXPECT_EQ(meleeCallbacks, 1);
}

TEST_F(PlayerAnimationControllerTest, FlyPlaysOnceWithItsStartAndCompletionActions) {
    int starts = 0, completions = 0;
    anim->SetSkillOnStart(Skill::Fly, {*anim, [&] { ++starts; }}).SetSkillOnComplete(Skill::Fly, {*anim, [&] {
                                                                                                      ++completions;
                                                                                                  }});
    frame(Move::Walk, Attack::MeleeAttack, Skill::Fly); // the skill wins over movement and attack
    EXPECT_EQ(playingName(), "Fly");
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(meleeCallbacks, 0);
    // Handing over Fly again while it plays does not restart it. One step above, two here and one
    // below make 4/16 s, the length of the pose.
    for (int i = 0; i < 2; ++i) frame(Move::Walk, Attack::StopAttack, Skill::Fly);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completions, 0);
    frame(Move::Walk, Attack::StopAttack, Skill::Fly);
    EXPECT_EQ(completions, 1);
}

TEST_F(PlayerAnimationControllerTest, FlyWithoutBothActionsIsAnErrorAndPlaysNothing) {
    EXPECT_THROW(anim->Fly(), std::out_of_range);
    int starts = 0;
    anim->SetSkillOnStart(Skill::Fly, {*anim, [&] { ++starts; }});
    // The missing completion action has to be noticed before the start action runs; otherwise the
    // start would be reported for a Fly that never plays.
    EXPECT_THROW(anim->SetPlayerAnimation(Move::Idle, Attack::StopAttack, Skill::Fly), std::out_of_range);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(playingName(), "Idle_Up");
}

TEST_F(PlayerAnimationControllerTest, AnAttackTheSkeletonLacksFailsWithoutLockingTheAnimationForGood) {
    // The attack list names Slash, which this skeleton does not have. Idle and Walk exist, so the
    // test can show that the controller still works after the failure.
    auto doc = Document::parse("bad attack", R"({"objects": [{"name": "Broken", "id": "b", "components": [
        {"type": "SkeletonAnimation", "fields": {"animations": [{"name": "Idle", "duration": 0.5},
                                                                {"name": "Walk", "duration": 0.5}]}},
        {"type": "PlayerAnimationController", "fields": {"animation": {"ref": "b"},
          "MoveAni": ["Walk", "Walk", "Walk", "Walk"], "AttackAni": ["Slash", "Slash", "Slash", "Slash"],
          "IdleAni": ["Idle", "Idle", "Idle", "Idle"], "FlyAni": "Fly"}}]}]})");
    SceneObject* o = engine->instantiate(*doc);
    auto* broken = o->getComponent<PlayerAnimationController>();
    int callbacks = 0;
    broken->SetOnMeleeAttackAction({*broken, [&] { ++callbacks; }});
    frames(1);
    broken->SetPlayerAnimation(Move::Idle, Attack::StopAttack, Skill::NoSkill);
    EXPECT_THROW(broken->SetPlayerAnimation(Move::Idle, Attack::MeleeAttack, Skill::NoSkill), std::invalid_argument);
    EXPECT_EQ(callbacks, 0);
    // A lock left behind by the failed start would wait for a completion that never comes, and the
    // walk below would be ignored.
    EXPECT_FALSE(broken->Locked());
    broken->SetPlayerAnimation(Move::Walk, Attack::StopAttack, Skill::NoSkill);
    EXPECT_EQ(o->getComponent<SkeletonAnimation>()->state().current(0)->animationName(), "Walk");
}
