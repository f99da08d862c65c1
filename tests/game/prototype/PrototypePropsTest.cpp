/*
 * Checks the goal, the ledge, the target and the restart zone by handing them trigger events
 * directly. Their effects land on shared things, such as the character's state, the camera's
 * followed object or the loaded scene, and the tests read them there. Pooled bullets, parked far
 * away, serve as a hit for the target and as a stranger to the goal and the ledge.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "Bullet.h"
#include "CameraFollowPlayer.h"
#include "Prototype/Goal.h"
#include "Prototype/LedgeHang.h"
#include "Prototype/LevelRestart.h"
#include "Prototype/TargetScript.h"
#include "game/prototype/PrototypeFixture.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;
using State = Player::PlayerStates;

class PrototypePropsTest : public PrototypeTest {
protected:
    Collider2D& heroBox() { return *hero->object().getComponent<BoxCollider2D>(); }
    // Each call takes another bullet and leaves it in use, so two calls give two different ones.
    Collider2D& bulletCollider() {
        Bullet& b = Bullet::TakeFromPool();
        b.ReStart({0, -200, 0}, Quat::identity(), Vec3::one(), 0, 0);
        b.bulletSpeed = 0; // it stays in use where it is
        return *b.object().getComponent<Collider2D>();
    }
    template <class T>
    T& prop() {
        T* t = engine->findFirst<T>();
        EXPECT_NE(t, nullptr);
        return *t;
    }
};

TEST_F(PrototypePropsTest, TheGoalStopsTheRunningCharacterUntilItsCelebrationEndsAndOpensOnce) {
    hero->AutoShoot = false;
    backend.pressKey(Key::D);
    frames(1);
    Goal& goal = prop<Goal>();
    SpriteRenderer& flag = *goal.getComponent<SpriteRenderer>();
    goal.onTriggerEnter(heroBox());
    EXPECT_EQ(flag.color, goal.color);
    EXPECT_EQ(hero->currentState, State::celebration);
    frames(1);
    EXPECT_EQ(heroVelocity(), (Vec2{0, 0}));
    EXPECT_EQ(playing(*hero->animation, 0), "celebration");
    // Four frames of 0.2 s; then idle, and the key still held runs on.
    runUntil(backend.runTime() + 0.75);
    EXPECT_EQ(heroVelocity(), (Vec2{0, 0}));
    runUntil(backend.runTime() + 0.1);
    EXPECT_EQ(hero->currentState, State::running);
    EXPECT_EQ(heroVelocity(), (Vec2{7, 0}));

    // The colour is put back to white so that a second opening would show.
    flag.color = Color::white();
    goal.onTriggerEnter(heroBox());
    EXPECT_EQ(hero->currentState, State::running);
    EXPECT_EQ(flag.color, Color::white());
}

TEST_F(PrototypePropsTest, AGoalIgnoresOtherTagsAndDoesNothingWithoutACharacterInItsScene) {
    Goal& goal = prop<Goal>();
    goal.onTriggerEnter(bulletCollider());
    EXPECT_FALSE(goal.hit);

    // With the character switched off, a goal that starts now finds none to keep.
    hero->object().setActive(false);
    SceneObject& lone = make("lone goal");
    Goal& other = *lone.addComponent<Goal>();
    frames(1);
    ASSERT_FALSE(other.player);
    SceneObject& someone = make("someone");
    // The tag is the right one, so what holds this goal back is the missing character, not the tag
    // check.
    someone.setTag("Player");
    other.onTriggerEnter(*someone.addComponent<CircleCollider2D>());
    EXPECT_FALSE(other.hit);
}

TEST_F(PrototypePropsTest, TheLedgeHangsTheCharacterAtItsSpotAndTurnsTheCameraToItself) {
    hero->AutoShoot = false;
    LedgeHang& ledge = prop<LedgeHang>();
    CameraFollowPlayer& camera = prop<CameraFollowPlayer>();
    ledge.onTriggerEnter(heroBox());
    EXPECT_EQ(hero->currentState, State::edgeIdle);
    // The character is put exactly on the ledge's marked spot, wherever it was when it touched.
    EXPECT_EQ(hero->position(), ledge.playerPosition->position());
    EXPECT_EQ(camera.follow.get(), &ledge.object());
    EXPECT_EQ(playing(*hero->animation, 0), "edgeIdle");
    // It hangs there: the keys are ignored and the state plays nothing of its own.
    backend.pressKey(Key::W);
    // Thirty frames with W down, which would move it if the state let the keys through.
    frames(30);
    EXPECT_EQ(heroVelocity(), (Vec2{0, 0}));
    EXPECT_EQ(playing(*hero->animation, 0), "edgeIdle");
}

TEST_F(PrototypePropsTest, TheLedgeIgnoresAnythingThatIsNotTheCharacter) {
    LedgeHang& ledge = prop<LedgeHang>();
    CameraFollowPlayer& camera = prop<CameraFollowPlayer>();
    walker->object().setActive(true);
    ledge.onTriggerEnter(bulletCollider());
    ledge.onTriggerEnter(*walker->object().getComponent<BoxCollider2D>());
    EXPECT_EQ(camera.follow.get(), &hero->object());
    EXPECT_EQ(hero->currentState, State::idle);
}

TEST_F(PrototypePropsTest, AHitTargetGrowsTowardTwoThenShrinksTowardATenthAndIsRemoved) {
    TargetScript& target = prop<TargetScript>();
    // The Ref empties when the target is removed, which is what ends the loop below.
    Ref<SceneObject> o = &target.object();
    target.onTriggerEnter(*target.getComponent<BoxCollider2D>()); // its own tag is not a weapon's
    EXPECT_FALSE(target.hit);
    target.onTriggerEnter(bulletCollider());
    EXPECT_TRUE(target.enlarge);
    // With its collider off, the target cannot be touched again while it grows and shrinks.
    EXPECT_FALSE(target.getComponent<BoxCollider2D>()->enabled());

    std::vector<float> scales;
    // The limit ends the loop even if the target is never removed.
    while (o && scales.size() < 1000) {
        // Stored before the frame runs, so the last entry is the last scale that was shown.
        scales.push_back(o->localScale().x);
        frames(1);
    }
    ASSERT_FALSE(o);
    float largest = *std::max_element(scales.begin(), scales.end());
    // It grew until its scale passed 1.8 and shrank in that same frame.
    EXPECT_LE(largest, 1.8f);
    // Near 1.8 a growth step is about (2 - 1.8) / 60 = 0.0033, so the last scale shown before the
    // turn lies above 1.796.
    EXPECT_GT(largest, 1.79f);
    // The last scale it showed was still at or above 0.12, one frame's shrink away from below it.
    EXPECT_GE(scales.back(), 0.12f);
    // Near the end a step is about (0.12 - 0.1) / 60 = 0.0003, so the last scale can be at most
    // about 0.1203.
    EXPECT_LT(scales.back(), 0.1204f);
}

TEST_F(PrototypePropsTest, ATargetAlreadyLargeShrinksAfterOneGrowthStep) {
    TargetScript& target = prop<TargetScript>();
    // Already above the turning point of 1.8, so growth and the first shrink fall into the same
    // frame.
    target.object().setLocalScale({1.9f, 1.9f, 1.9f});
    target.onTriggerEnter(bulletCollider());
    frames(1);
    EXPECT_FALSE(target.enlarge);
    EXPECT_TRUE(target.minimize);
    // Up by a sixtieth of the way to 2, then down by a sixtieth of the way to 0.1.
    float grown = 1.9f + 0.1f / 60;
    // 1.9 grows to about 1.9017, then loses about 0.0300, which leaves about 1.8716.
    EXPECT_NEAR(target.object().localScale().x, grown + (0.1f - grown) / 60, 1e-4);
}

TEST_F(PrototypePropsTest, ATargetSpinsADegreeEveryFrameAlsoWhilePausedButGrowsOnlyInGameTime) {
    TargetScript& target = prop<TargetScript>();
    auto angle = [&target] {
        // The turned x axis gives the angle about z in degrees.
        Vec3 x = target.object().localRotation() * Vec3{1, 0, 0};
        return std::atan2(x.y, x.x) * 180 / 3.14159265f;
    };
    target.onTriggerEnter(bulletCollider());
    game->PauseGame();
    float before = angle();
    Vec3 scale = target.object().localScale();
    frames(10);
    EXPECT_NEAR(angle() - before, 10, 1e-3);
    EXPECT_EQ(target.object().localScale(), scale);
    // Frames twelve times as long still turn it one degree each: 10 + 5 = 15. The spin goes by
    // frames, not by seconds.
    backend.setFrameSeconds(0.2);
    frames(5);
    EXPECT_NEAR(angle() - before, 15, 1e-3);
}

TEST_F(PrototypePropsTest, TheRestartZoneReloadsTheLevelWithoutTakingBackWhatThePoolsHandedOut) {
    PoolManager& pools = *PoolManager::GetInstance();
    PrefabPool& bullets = bulletPool();
    // The pool makes the level's own bullets, which go with it; one in use is kept across loads,
    // as pre-filling keeps them.
    Ref<SceneObject> own = &bulletCollider().object();
    // The two bullets differ only in the next line, which lets this one outlive the load.
    Ref<SceneObject> kept = &bulletCollider().object();
    engine->keepAcrossLoads(*kept);
    // Without free bullets the check of the free list at the end would have nothing to look at.
    ASSERT_FALSE(bullets.FreeList.empty());
    // Tells whether the level was really reloaded: it stays set after the walker's touch and
    // empties after the character's.
    Ref<GameManager> oldGame = game;

    LevelRestart& zone = prop<LevelRestart>();
    zone.onTriggerEnter(*walker->object().getComponent<BoxCollider2D>()); // not the character
    frames(1);
    ASSERT_TRUE(oldGame);
    zone.onTriggerEnter(*hero->object().getComponent<BoxCollider2D>());
    frames(1);
    EXPECT_FALSE(oldGame);
    ASSERT_NE(GameManager::Singleton(), nullptr);
    EXPECT_EQ(engine->scenes().activeName(), "3 Prototype");
    // The pool manager outlives the load, so its lists must not hold on to bullets that went with
    // the level.
    EXPECT_EQ(PoolManager::GetInstance(), &pools);

    EXPECT_FALSE(own);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->activeSelf());
    // Neither list may keep an entry whose object is gone.
    for (const auto* list : {&bullets.FreeList, &bullets.UsedList})
        for (const auto& o : *list) EXPECT_TRUE(o);
    // Only the kept bullet still counts as used; the level's own has left the list.
    EXPECT_EQ(bullets.UsedList.size(), 1u);
}
