/*
 * Plays out the character's melee hit, range volley, dash and loot transfer in a running battle,
 * and reads the results from sounds, health, renderers, the bullet pool and the log. An attack's
 * start and its effect are separate moments: the start queues a delayed action, and the hit or
 * shot happens when that comes due. The melee tests therefore wait for the start, may change
 * something, and run on to the hit. Frames last 1/16 s unless a test sets 0.01 s. Sound 9 marks a
 * start and sound 10 an enemy being hit.
 */
#include <limits>

#include "Bullet.h"
#include "Utilities/PoolBound.h"
#include "Utilities/PoolManager.h"
#include "game/player/PlayerFixture.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;

namespace {
// Allowed difference for the shadow's scale, which changes over several frames and is subject to
// float rounding.
constexpr float kNear = 1e-4f;
}

class PlayerAttacksTest : public PlayerTest {
protected:
    // Runs until the automatic attack starts (sound 9); false when it never does.
    bool untilAttackStarts() {
        // Only a rise in the count matters, so earlier attacks do not disturb the result. The
        // helper returns in the frame of the start, from which callers count on; 64 frames give it
        // 4 s.
        size_t before = plays(9);
        for (int i = 0; i < 64; ++i) {
            frames(1);
            if (plays(9) > before) return true;
        }
        return false;
    }
    bool slashShown(std::string_view facing) {
        return part(std::string("Slash") + std::string(facing)).getComponent<SpriteRenderer>()->enabled();
    }
    const PoolList<Ref<SceneObject>>& bulletsOut() { return bulletPool().UsedList; }
    static PrefabPool& bulletPool() { return *PoolManager::GetInstance()->PrefabPools().at("Bullet"); }
    // A pooled bullet keeps the speed of its last use: these stay at their muzzle.
    static void holdBulletsStill() {
        PrefabPool& pool = bulletPool();
        // The free list is filled first because only bullets already in it are stopped. A volley
        // has to be fired after this call to draw on them.
        pool.InitPrePool({});
        for (const auto& bullet : pool.FreeList) bullet->getComponent<Bullet>()->bulletSpeed = 0;
    }
};

TEST_F(PlayerAttacksTest, TheMeleeHitLandsOnEveryEnemyInTheBoxAFifthOfASecondAfterTheStart) {
    UnitInfo& upper = enemy({2, 0.5f});
    UnitInfo& lower = enemy({2, -0.5f});
    ASSERT_TRUE(untilAttackStarts()); // the start frame's time counts toward the delay
    frames(2);                        // 0.1875 s
    EXPECT_EQ(plays(10), 0u);
    EXPECT_EQ(upper.GetResource(ResourceType::Health), pigHealth());
    EXPECT_FALSE(slashShown("Right"));
    // The delay of 0.2 s ends between two frames: the start frame and two more make 3/16 = 0.1875
    // s, and the next one, at 0.25 s, lands the hit.
    frames(1); // 0.25 s
    EXPECT_EQ(plays(10), 2u);
    EXPECT_EQ(upper.GetResource(ResourceType::Health), pigHealth() - meleeDamage());
    EXPECT_EQ(lower.GetResource(ResourceType::Health), pigHealth() - meleeDamage());
    EXPECT_TRUE(slashShown("Right"));
}

TEST_F(PlayerAttacksTest, AnEnemyThatLeftTheBoxBeforeTheHitTakesNothing) {
    UnitInfo& target = enemy({2, 0});
    ASSERT_TRUE(untilAttackStarts());
    // Moved between start and hit: targets are looked up when the hit lands, not remembered from
    // the start.
    target.object().setPosition({8, 0, 0});
    frames(3);
    EXPECT_TRUE(slashShown("Right")); // the hit ran
    EXPECT_EQ(plays(10), 0u);
    EXPECT_EQ(target.GetResource(ResourceType::Health), pigHealth());
}

TEST_F(PlayerAttacksTest, TheMeleeDamageIsTruncatedForEachHitBox) {
    // 2.9 costs the enemy 2 health, not 3, as the fraction is cut off rather than rounded.
    property(PropertyType::MeleeDamage).SetBaseValue(2.9f);
    UnitInfo& target = enemy({2, 0});
    ASSERT_TRUE(untilAttackStarts());
    frames(4);
    EXPECT_EQ(target.GetResource(ResourceType::Health), pigHealth() - 2);
}

TEST_F(PlayerAttacksTest, AHitBoxOfTheCharacterItselfInTheBoxTakesNoDamageAndNoSound) {
    // On the enemies' hit layer, so that the hit's query finds it; it is not an enemy's, so it
    // is no target either.
    hitBoxAt({1.2f, 0}, nullptr, &character());
    UnitInfo& target = enemy({2.5f, 0});
    ASSERT_TRUE(untilAttackStarts());
    frames(4);
    // The enemy behind is still hit, so the character's own box is passed over without ending the
    // hit.
    EXPECT_EQ(target.GetResource(ResourceType::Health), pigHealth() - meleeDamage());
    EXPECT_EQ(plays(10), 1u);
    EXPECT_EQ(plays(0), 0u);
    EXPECT_EQ(health(), fullHealth());
}

TEST_F(PlayerAttacksTest, TheHitTakesTheFacingItFindsWhenItLands) {
    UnitInfo& target = enemy({2, 0});
    ASSERT_TRUE(untilAttackStarts());
    EXPECT_EQ(player->Direction(), PlayerDirection::Right);
    target.object().setPosition({0, 2, 0}); // the character turns up before the hit
    frames(3);
    EXPECT_EQ(player->Direction(), PlayerDirection::UP);
    EXPECT_TRUE(slashShown("Up"));
    EXPECT_FALSE(slashShown("Right"));
    // The damage shows that the box turned with the facing; one still pointing right would miss an
    // enemy at (0, 2).
    EXPECT_EQ(target.GetResource(ResourceType::Health), pigHealth() - meleeDamage());
}

TEST_F(PlayerAttacksTest, AnAttackStartWhileTheAttackAnimationPlaysQueuesNoSecondHit) {
    property(PropertyType::AtkCD).SetBaseValue(0.1f); // shorter than the 0.32 s attack animation
    UnitInfo& target = enemy({2, 0});
    ASSERT_TRUE(untilAttackStarts());
    frames(4); // the hit lands; two more starts were ignored by the locked animation
    // The start sound plays even for starts that the locked animation ignores, so three starts
    // stand against a single hit.
    EXPECT_EQ(plays(9), 3u);
    EXPECT_EQ(plays(10), 1u);
    EXPECT_EQ(target.GetResource(ResourceType::Health), pigHealth() - meleeDamage());
}

TEST_F(PlayerAttacksTest, AVolleyLeavesFromTheMuzzlePoseOfItsFirstShot) {
    // Frames this short allow a check one frame before and one frame after each shot.
    backend.setFrameSeconds(0.01);
    holdBulletsStill();
    property(PropertyType::RangeAttackSpeed).SetBaseValue(0.5f);
    player->OnPlayerRangeAttack(); // three bullets per shot in the stat asset
    // Takes a frame number counted from the request for the volley, not a number of frames to run,
    // so the calls have to go forward.
    auto outAfter = [&](int untilFrame, int& frame) {
        frames(untilFrame - frame);
        frame = untilFrame;
        return bulletsOut().size();
    };
    int frame = 0;
    // At this speed the first shot is due at 0.5 s and the others follow 0.1 s apart, on frames
    // 50, 60 and 70.
    EXPECT_EQ(outAfter(49, frame), 0u);
    EXPECT_EQ(outAfter(51, frame), 1u);
    body().setPosition({3, 3}); // the muzzle moves with the character
    EXPECT_EQ(outAfter(59, frame), 1u);
    EXPECT_EQ(outAfter(61, frame), 2u);
    EXPECT_EQ(outAfter(69, frame), 2u);
    EXPECT_EQ(outAfter(71, frame), 3u);
    // All three bullets share the first shot's muzzle, although the character stood at (3, 3) for
    // the later two. The exact comparison of positions needs bullets without speed.
    for (const auto& bullet : bulletsOut()) {
        EXPECT_EQ(bullet->position(), (Vec3{0.8f, 0.2f, 0}));
        EXPECT_EQ(bullet->rotation(), Quat::identity());
        EXPECT_EQ(bullet->localScale(), (Vec3{1, 1, 1}));
    }
}

// Each shot of a volley is a delayed action of its own: a count from the stat asset beyond what
// the pools serve would queue billions.
TEST_F(PlayerAttacksTest, AVolleyOfMoreBulletsThanThePoolsServeIsCutToThem) {
    PlayerStateData::instance->SetBulletPerShot(std::numeric_limits<int>::max());
    LogCapture log;
    player->OnPlayerRangeAttack();
    // No frame has run since the request, so nothing has come due and the pending count is the
    // whole volley.
    EXPECT_EQ(player->Schedule().PendingCount(), static_cast<size_t>(kPoolBound)); // one due time each
    EXPECT_EQ(log.texts(LogLevel::Error),
              std::vector<std::string>{"PlayerController bulletPerShot of 2147483647 is more than the pools serve; "
                                       "100000 are taken"});
}

TEST_F(PlayerAttacksTest, ARangeAttackSpeedOfZeroOrLessStartsNoVolley) {
    for (float speed : {0.0f, -1.0f}) {
        property(PropertyType::RangeAttackSpeed).SetBaseValue(speed);
        LogCapture log;
        player->OnPlayerRangeAttack();
        // 32 frames are 2 s, in which neither a bullet nor an error may appear: the request is
        // dropped quietly.
        frames(32);
        EXPECT_TRUE(bulletsOut().empty()) << speed;
        EXPECT_EQ(log.count(LogLevel::Error), 0u) << speed;
    }
}

TEST_F(PlayerAttacksTest, WithoutABulletPoolEveryShotOfAVolleyFailsInTheLogAlone) {
    engine->destroy(PoolManager::GetInstance()->object());
    frames(1);
    // The pass without a manager has to come first, since the one created in the second pass
    // stays. That one has a pool for Exp only.
    for (bool withManager : {false, true}) {
        if (withManager)
            engine->instantiate(*Document::parse("pools", R"({"objects": [{"name": "PoolManager",
                "components": [{"type": "PoolManager", "fields": {"PrefabResourceName": ["Exp"]}}]}]})"));
        LogCapture log;
        player->OnPlayerRangeAttack();
        frames(16);
        std::string cause = withManager ? "Prefab[Bullet] not exist!"
                                        : "There is no PoolManager: a scene must place one before the battle";
        // Three equal errors, one for each shot: a shot that throws is logged by the schedule and
        // does not keep the next from running.
        EXPECT_EQ(log.texts(LogLevel::Error),
                  std::vector<std::string>(3, "[Unknown] <ScheduleSystem> Exception: " + cause));
    }
}

TEST_F(PlayerAttacksTest, ADashTowardTheCharactersOwnPositionStandsStillButTheShadowShrinks) {
    SceneObject& shadow = part("Shadow");
    // A target equal to the position leaves a direction of length zero, and the dash has to turn
    // that into zero velocity rather than NaN.
    player->NavTargetPosition = body().position();
    player->OnPlayerDashStart();
    EXPECT_EQ(body().velocity(), Vec2{});
    frames(2);
    EXPECT_NEAR(shadow.localScale().x, 0.65f, kNear);

    // The distance of 2 does not scale the speed: only the direction (0, 1) is used, times 9.
    player->NavTargetPosition = body().position() + Vec2{0, 2};
    player->OnPlayerDashStart();
    EXPECT_EQ(body().velocity(), (Vec2{0, 9})); // DashSpeed
    player->OnPlayerDashEnd();
    EXPECT_EQ(body().velocity(), Vec2{});
    // The target is pulled back to where the character stands, so no destination is left over from
    // the dash.
    EXPECT_EQ(player->NavTargetPosition, body().position());
    EXPECT_EQ(player->SkillState(), PlayerSkillState::NoSkill);
    frames(2);
    EXPECT_NEAR(shadow.localScale().x, 0.7f, kNear);
}

TEST_F(PlayerAttacksTest, TransferringLootEmptiesTheBackpackOneItemEveryFourHundredthsOfASecond) {
    backend.setFrameSeconds(0.01);
    SceneObject& marker = part("Backpack");
    unit->SetResource(ResourceType::BackpackItemCount, 3);
    EXPECT_TRUE(marker.activeSelf());
    auto count = [&] { return unit->GetResource(ResourceType::BackpackItemCount); };
    // The first item leaves within the call itself, so the other two follow at 0.04 s and 0.08 s.
    // The checks at 0.03, 0.05, 0.07 and 0.1 s enclose both moments.
    player->TransferLootToTrain();
    EXPECT_EQ(count(), 2);
    frames(3); // 0.03 s
    EXPECT_EQ(count(), 2);
    frames(2); // 0.05 s
    EXPECT_EQ(count(), 1);
    frames(2); // 0.07 s
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(marker.activeSelf());
    frames(3); // 0.1 s
    EXPECT_EQ(count(), 0);
    // The marker goes with the last item; it was still shown while one was left.
    EXPECT_FALSE(marker.activeSelf());
}
