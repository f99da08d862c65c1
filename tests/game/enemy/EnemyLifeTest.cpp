/*
 * Follows single enemies from spawn to removal: the view test that marks strays, the timed death
 * sequence and the reuse of pooled units. NeedRemove is the common exit, whether set by the view
 * test, by the end of a death or by a test, and the registry returns a marked enemy at the start
 * of the next frame. Since a respawn brings back the same controller, several tests check what may
 * and may not carry over into its next life.
 */
#include "game/enemy/EnemyFixture.h"
#include "platform/nav/NavAgent.h"

using namespace platform;
using Tanglewick::EnumSets::EnemyBehaviour;

TEST_F(EnemyTest, AnEnemyJustInsideTheViewMarginStaysAndOneJustOutsideIsMarkedAtItsThirdUpdate) {
    // The view spans 0 to 1 on both axes. 0.05 beyond the edge is still within the margin, while
    // 0.11 beyond it is not, to the side or below.
    EnemyBaseController& inside = spawnIdle(atViewport(1.05f, 0.5f));
    EnemyBaseController& outside = spawnIdle(atViewport(1.11f, 0.5f));
    EnemyBaseController& below = spawnIdle(atViewport(0.5f, -0.11f));
    frames(2);
    EXPECT_FALSE(outside.NeedRemove || below.NeedRemove); // tested on every third update only
    frames(1);
    EXPECT_TRUE(outside.NeedRemove);
    EXPECT_TRUE(below.NeedRemove);
    // Nine more frames bring the enemy inside to its twelfth update, so it passes three further
    // view tests.
    frames(9);
    EXPECT_FALSE(inside.NeedRemove);
    EXPECT_TRUE(registered(inside));
    EXPECT_FALSE(registered(outside));
}

TEST_F(EnemyTest, TheViewTestSkipsTheRestOfThatUpdate) {
    EnemyBaseController& e = spawnIdle(atViewport(1.2f, 0.5f));
    // With a loot rate of 1 a roll is certain to drop, so finding no pickup proves that no roll
    // took place.
    setLootRate(e, 1);
    frames(2);
    e.DamageTaken(1000, 0); // its death would start at its next update, the third
    frames(1);
    EXPECT_TRUE(e.NeedRemove);
    EXPECT_EQ(e.State(), EnemyBehaviour::Dead); // no behaviour step ran
    // 150 frames are 2.5 s, longer than the 2 s a death takes to reach its loot roll.
    frames(150);
    EXPECT_EQ(expPool().UsedCount(), 0);
}

TEST_F(EnemyTest, TheUpdatesThatTestTheViewAreCountedAcrossTheEnemysLives) {
    EnemyBaseController& e = spawnIdle({2, 0, 0});
    UnitInfo& unit = unitOf(e);
    frames(2);
    e.NeedRemove = true;
    // Marked enemies are returned before the updates of a frame, so the count of updates stays at
    // two here.
    frames(1); // returned to its pool after two updates
    ASSERT_FALSE(registered(e));

    // Puts this very unit at the front of the free list. Otherwise the pool could hand out another
    // one, with a count of its own.
    EnemyBaseController& again = respawn(unit, atViewport(1.2f, 0.5f));
    ASSERT_EQ(&again, &e);
    again.target = nullptr;
    frames(1); // its third update, the first of this life
    EXPECT_TRUE(again.NeedRemove);
}

TEST_F(EnemyTest, ADeathRunsInTimedStepsOnTheEnemysOwnClock) {
    EnemyBaseController& e = spawnIdle({4, 2, 0});
    setLootRate(e, 1);
    NavAgent& agent = *e.GetNavAgent();
    SkeletonAnimation& skeleton = *e.object().getComponent<SkeletonAnimation>();
    frames(5);
    e.DamageTaken(1000, 0);
    EXPECT_EQ(e.State(), EnemyBehaviour::Dead);
    EXPECT_TRUE(bounds(e, "AttackBounds").enabled()); // nothing happens before its next update

    frames(1);
    const float died = e.InternalTime();
    EXPECT_EQ(e.State(), EnemyBehaviour::AfterDeath);
    EXPECT_FALSE(bounds(e, "AttackBounds").enabled());
    EXPECT_FALSE(bounds(e, "HitBounds").enabled());
    EXPECT_EQ(skeleton.state().current(0)->animationName(), "Death");
    EXPECT_FALSE(skeleton.state().current(0)->loop());

    // A pause stops the enemy's clock, and its death sequence with it.
    Time::setTimeScale(0);
    // More than 3 s of frames, far beyond the 0.2 s after which the agent would be stopped.
    frames(200);
    EXPECT_FALSE(agent.isStopped());
    Time::setTimeScale(1);

    // The loop is bounded so that an agent that does not stop fails the test instead of hanging
    // it.
    for (int i = 0; i < 60 && !agent.isStopped(); ++i) frames(1);
    ASSERT_TRUE(agent.isStopped());
    // The clock moves in whole frames, so a step may come up to a frame late; the tolerance is a
    // frame and a half.
    EXPECT_NEAR(e.InternalTime() - died, 0.2f, 1.5f / 60);
    for (int i = 0; i < 200 && !e.NeedRemove; ++i) {
        EXPECT_EQ(expPool().UsedCount(), 0);
        frames(1);
    }
    ASSERT_TRUE(e.NeedRemove);
    EXPECT_NEAR(e.InternalTime() - died, 2.0f, 1.5f / 60);
    EXPECT_EQ(expPool().UsedCount(), 1); // the loot roll came with the removal mark
    EXPECT_TRUE(registered(e));
    frames(1);
    EXPECT_FALSE(registered(e));
}

TEST_F(EnemyTest, ADeadEnemyThatLeavesTheViewDropsNothingNowOrInItsNextLife) {
    EnemyBaseController& e = spawnIdle({4, 0, 0});
    UnitInfo& unit = unitOf(e);
    setLootRate(e, 1);
    e.DamageTaken(1000, 0);
    frames(1);
    ASSERT_EQ(e.State(), EnemyBehaviour::AfterDeath);
    // One second in, the agent has been stopped but the removal and its loot roll are still to
    // come.
    runUntil(backend.runTime() + 1.0);
    e.object().setPosition(atViewport(1.3f, 0.5f)); // a dead enemy no longer follows its agent
    // Three updates are sure to include a view test, and the fourth frame returns the enemy.
    frames(4);
    ASSERT_FALSE(registered(e));
    EXPECT_EQ(expPool().UsedCount(), 0);

    EnemyBaseController& again = respawn(unit, {3, 3, 0});
    ASSERT_EQ(&again, &e);
    again.target = nullptr;
    setLootRate(again, 1);
    // The old sequence had about 1 s left. If it had survived the return to the pool, these 3 s
    // would let it mark the new life and drop its loot.
    runUntil(backend.runTime() + 3.0);
    EXPECT_EQ(again.State(), EnemyBehaviour::ChaseTarget);
    EXPECT_FALSE(again.NeedRemove);
    ASSERT_TRUE(registered(again));
    EXPECT_FALSE(again.GetNavAgent()->isStopped());
    EXPECT_EQ(expPool().UsedCount(), 0);
}

TEST_F(EnemyTest, AnEnemyDiesOnceHoweverOftenItIsHitAfterwards) {
    EnemyBaseController& e = spawnIdle({4, 0, 0}, "TreeMonster");
    setLootRate(e, 1);
    int kills = registry->KillCount();
    const std::string groan = "Audio/Effect04_TreeMonsterDeath";
    e.DamageTaken(1000, 0);
    e.DamageTaken(1000, 0); // still Dead: its death has not started yet
    EXPECT_EQ(backend.audioLog().playCount(groan), 0u);
    frames(1);
    EXPECT_EQ(backend.audioLog().playCount(groan), 1u); // at the first update after the killing hit
    // The hits cover both stages: the second fell while the enemy was Dead, this one falls in
    // AfterDeath. Neither may count another kill, restart the sequence or repeat the sound.
    e.DamageTaken(5, 0);
    frames(1);
    EXPECT_EQ(e.State(), EnemyBehaviour::AfterDeath);
    runUntil(backend.runTime() + 2.5);
    EXPECT_EQ(registry->KillCount(), kills + 1);
    EXPECT_EQ(expPool().UsedCount(), 1);
    EXPECT_EQ(backend.audioLog().playCount(groan), 1u);
}
