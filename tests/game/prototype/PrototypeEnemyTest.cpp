/*
 * Follows the level's enemy through hits, knockback, touch damage and death. Trigger events are
 * called directly with colliders the test picks, so nothing has to overlap in the physics, and
 * frames then move its timers on. SetUp leaves it without a target, so a test that needs a chase
 * sets one. The closing tests cover how a death ends: an enemy taken from a pool goes back to it,
 * while one placed in the level, or one without a unit, is just switched off.
 */
#include <string>

#include "Unit/UnitInfo.h"
#include "game/prototype/PrototypeFixture.h"
#include "platform/core/Log.h"

using namespace platform;

// The walker of the level, switched on with nothing to chase, far from the character; hits and
// touches are handed to it as the physics service reports them.
class PrototypeEnemyTest : public PrototypeTest {
protected:
    void SetUp() override {
        PrototypeTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only. Without this check
        // the lines below could go through a null walker.
        if (HasFatalFailure()) return;
        walker->object().setActive(true);
        walker->target = nullptr;
    }
    // A collider tagged `tag` whose object stands at x, out of reach of everything in the level.
    Collider2D& toucher(const std::string& tag, float x) {
        SceneObject& o = make(tag);
        o.setTag(tag);
        o.setPosition({x, -200, 0});
        return *o.addComponent<CircleCollider2D>();
    }
    // By default the hit comes from one unit to the right.
    void hit(const std::string& tag = "Bullet") { walker->onTriggerEnter(toucher(tag, walker->position().x + 1)); }
    Vec2 walkerVelocity() const { return walker->body->velocity(); }
    bool walkerFacesRight() const { return (walker->object().rotation() * Vec3{1, 0, 0}).x > 0; }
    Collider2D& heroBox() { return *hero->object().getComponent<BoxCollider2D>(); }
    Collider2D& heroCircle() { return *hero->object().getComponent<CircleCollider2D>(); }
};

TEST_F(PrototypeEnemyTest, NeverResetItDiesAtTheFirstHitAndAfterResetAtTheEleventh) {
    hit("Sword");
    EXPECT_TRUE(walker->dead);
    EXPECT_FALSE(collidersOn(walker->object()));
    EXPECT_EQ(playing(*walker->animation, 0), "hitBig");
    EXPECT_EQ(playing(*walker->animation, 1), "reset");
    EXPECT_TRUE(walker->animation->state().current(1)->loop());

    // Reset undoes a death completely: the flag, the colliders and the walking animation.
    walker->Reset();
    EXPECT_FALSE(walker->dead);
    EXPECT_TRUE(collidersOn(walker->object()));
    EXPECT_EQ(playing(*walker->animation, 0), "walk2");
    // Zero health still counts as alive: ten hits bring curHealth to 0, and it takes one more to
    // kill.
    for (int i = 0; i < 10; ++i) {
        hit(i % 2 ? "Sword" : "Bullet");
        ASSERT_FALSE(walker->dead) << "hit " << i + 1;
    }
    EXPECT_EQ(walker->curHealth, 0);
    hit();
    EXPECT_TRUE(walker->dead);
}

TEST_F(PrototypeEnemyTest, OtherTagsNeitherHitNorHurt) {
    walker->onTriggerEnter(toucher("Enemy", 0));
    walker->onTriggerEnter(toucher("Untagged", 0));
    EXPECT_FALSE(walker->dead);
    EXPECT_FALSE(walker->cor);
}

TEST_F(PrototypeEnemyTest, AHitKnocksItBackAwayFromTheHitWithoutTurningUntilHitOneCompletes) {
    walker->target = &hero->object(); // to its left
    // Gives it the health to survive the three hits below; without a Reset the first would kill
    // it.
    walker->Reset();
    frames(1);
    ASSERT_FALSE(walkerFacesRight());
    struct Case {
        float fromX; // relative to the walker
        Vec2 drift;
    };
    // A quarter of moveSpeed 2; from exactly the same x counts as from the left.
    for (const Case c : {Case{1, {-0.5f, 0}}, Case{0, {0.5f, 0}}, Case{-1, {0.5f, 0}}}) {
        SCOPED_TRACE(c.fromX);
        // Only the x of the hit matters: the collider stands far below, yet the expected drift has
        // no y part. From one unit to the right the drift is -2 / 4 = -0.5.
        walker->onTriggerEnter(toucher("Bullet", walker->position().x + c.fromX));
        EXPECT_TRUE(walker->hitAnim);
        EXPECT_EQ(playing(*walker->animation, 0), "hit1");
        frames(2);
        EXPECT_EQ(walkerVelocity(), c.drift);
        // It faces left throughout, also in the two cases where it drifts to the right.
        EXPECT_FALSE(walkerFacesRight());
        // "hit1" runs 0.3 s; then the chase goes on, walking.
        runUntil(backend.runTime() + 0.35);
        EXPECT_FALSE(walker->hitAnim);
        EXPECT_EQ(playing(*walker->animation, 0), "walk2");
        EXPECT_NEAR(walkerVelocity().length(), 2, 1e-4);
        EXPECT_LT(walkerVelocity().x, 0);
    }
}

TEST_F(PrototypeEnemyTest, ATargetAtItsOwnPositionLeavesItStandingStill) {
    SceneObject& spot = make("spot");
    // The direction to the target has no length here. The exact comparison below would also fail
    // on a NaN velocity.
    spot.setPosition(walker->position());
    walker->target = &spot;
    frames(2);
    EXPECT_EQ(walkerVelocity(), (Vec2{0, 0}));
}

TEST_F(PrototypeEnemyTest, TouchingTheCharacterHurtsAtOnceThenEverySecondUntilAnyExit) {
    auto hp = [this] { return attr->curHp; };
    walker->onTriggerEnter(heroBox());
    // The first damage falls inside the trigger call, before any frame has run.
    EXPECT_EQ(hp(), 99);
    double start = backend.runTime();
    // The checks lie 0.05 s either side of each full second, which leaves room for the frame in
    // which the damage lands.
    runUntil(start + 0.95);
    EXPECT_EQ(hp(), 99);
    runUntil(start + 1.05);
    EXPECT_EQ(hp(), 98);
    runUntil(start + 2.05);
    EXPECT_EQ(hp(), 97);

    // A second collider of the character restarts the routine, with another damage at once.
    walker->onTriggerEnter(heroCircle());
    EXPECT_EQ(hp(), 96);
    // The second is counted afresh from the new touch, not from the first one.
    start = backend.runTime();
    runUntil(start + 0.95);
    EXPECT_EQ(hp(), 96);
    runUntil(start + 1.05);
    EXPECT_EQ(hp(), 95);

    // The exit of either stops it.
    walker->onTriggerExit(heroBox());
    // The circle has had no exit of its own, and still the routine ends.
    EXPECT_FALSE(walker->cor);
    runUntil(backend.runTime() + 3);
    EXPECT_EQ(hp(), 95);
}

TEST_F(PrototypeEnemyTest, TheHurtRoutineStopsWhileTheGameIsPaused) {
    walker->onTriggerEnter(heroBox());
    game->PauseGame();
    runUntil(backend.runTime() + 3);
    // The one point was lost at the touch, before the pause; three seconds of running game would
    // have cost more.
    EXPECT_EQ(attr->curHp, 99);
}

TEST_F(PrototypeEnemyTest, SomethingTaggedPlayerWithoutAttributesIsNotHurt) {
    LogCapture log;
    walker->onTriggerEnter(toucher("Player", 0));
    // Long enough for two repeats, so a fault in a later round of the routine would be logged too.
    runUntil(backend.runTime() + 2.5);
    EXPECT_EQ(attr->curHp, 100);
    EXPECT_EQ(log.count(LogLevel::Error) + log.count(LogLevel::Exception), 0u);
}

TEST_F(PrototypeEnemyTest, APooledEnemySlidesAFifthOfASecondLiesStillTwoSecondsAndGoesBackToItsPool) {
    PoolManager& pools = *PoolManager::GetInstance();
    UnitPool& pool = *pools.UnitPools().at("PrototypeWalker");
    UnitInfo& unit = pools.GetUnit("PrototypeWalker");
    Enemy& pooled = *unit.object().getComponent<Enemy>();
    pooled.object().setPosition({0, 30, 0});
    pooled.target = &hero->object();
    frames(1);
    Vec2 chase = pooled.body->velocity();
    // Makes sure it is really moving, or the comparison during the slide could pass with zero on
    // both sides.
    ASSERT_GT(chase.length(), 1.9f);

    pooled.onTriggerEnter(toucher("Bullet", 5));
    double death = backend.runTime();
    runUntil(death + 0.15);
    // The slide keeps the velocity it had when hit, for 0.2 s.
    EXPECT_EQ(pooled.body->velocity(), chase);
    runUntil(death + 0.25);
    EXPECT_EQ(pooled.body->velocity(), (Vec2{0, 0}));
    // 0.2 s of sliding and 2 s of lying still end at 2.2 s; the checks stand just before and just
    // after that.
    runUntil(death + 2.15);
    EXPECT_TRUE(pool.InUse(&unit));
    EXPECT_TRUE(pooled.object().activeSelf());
    runUntil(death + 2.25);
    EXPECT_FALSE(pool.InUse(&unit));
    EXPECT_FALSE(pooled.object().activeSelf());
    EXPECT_EQ(pooled.object().parent(), &pools.object());
}

TEST_F(PrototypeEnemyTest, TheLevelsOwnEnemyIsSwitchedOffWhereItIsAndGoesWithItsScene) {
    PoolManager& pools = *PoolManager::GetInstance();
    // A Ref reads as empty once its object is destroyed, so it can still be asked after the scene
    // has gone.
    Ref<SceneObject> placed = &walker->object();
    LogCapture log;
    hit();
    runUntil(backend.runTime() + 2.3);
    EXPECT_FALSE(placed->activeSelf());
    EXPECT_EQ(placed->parent(), nullptr); // not under the kept pool manager
    // The pool of the same name must not take in an enemy it did not hand out.
    EXPECT_TRUE(pools.UnitPools().at("PrototypeWalker")->FreeList.empty());
    EXPECT_EQ(log.count(LogLevel::Error) + log.count(LogLevel::Exception), 0u);

    Scenes::load(kPrototypeScene);
    // The load is carried out in the next frame.
    frames(1);
    EXPECT_FALSE(placed);
}

TEST_F(PrototypeEnemyTest, AnEnemyWithoutAUnitIsLoggedAndSwitchedOffAtTheEndOfItsDeath) {
    // Only the component goes; the enemy itself stays and can still be hit.
    engine->destroy(*walker->object().getComponent<UnitInfo>());
    frames(1);
    LogCapture log;
    hit();
    runUntil(backend.runTime() + 2.3);
    EXPECT_TRUE(log.contains(LogLevel::Error, "has no unit pool to go back to (it has no UnitInfo)"));
    EXPECT_FALSE(walker->object().activeSelf());
}
