#include <vector>

#include "Boom.h"
#include "game/projectiles/ProjectileFixture.h"
#include "game/unit/RecordingTarget.h"
#include "platform/core/Random.h"
#include "platform/physics/Body2D.h"

using namespace platform;

// Three pig men in a row along the bullet's way; what each counts of pierces and ricochets does.
TEST_F(ProjectileTest, PiercesAndRicochetsDecideHowManyEnemiesABulletHitsOnItsWay) {
    struct Case {
        int pier, rico;
        std::vector<int> hits;
    };
    const Case cases[] = {
        {0, 0, {1, 0, 0}}, // ends at its first hit, dealing its damage once
        {2, 0, {1, 1, 1}}, // through two, ends at the third
        {0, 1, {1, 1, 0}}, // turns toward the next enemy, ends there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "piercing " << c.pier << ", ricochet " << c.rico);
        std::vector<EnemyBaseController*> row;
        for (float x : {3.0f, 6.0f, 9.0f}) row.push_back(&spawnIdle({x, 0, 0}));
        frames(1);
        Bullet& b = fire({0, 0}, 0, c.pier, c.rico);
        for (int i = 0; i < 60 && flying(b); ++i) frames(1);
        EXPECT_FALSE(flying(b));
        for (size_t i = 0; i < row.size(); ++i) EXPECT_EQ(hits(*row[i]), c.hits[i]) << "enemy " << i;
        for (EnemyBaseController* e : row) e->NeedRemove = true;
        frames(1);
    }
}

TEST_F(ProjectileTest, EachPierceAndRicochetRenewsTheLifeAndTheSameTargetIsNotHitTwiceInARow) {
    EnemyBaseController& a = spawnIdle({3, 0, 0});
    EnemyBaseController& b = spawnIdle({3, 5, 0});
    Bullet& bullet = fire({0, 0}, 0, 1, 1, 0);
    bullet.lifeTime = 4; // from the next renewal on
    frames(30);
    ASSERT_NE(bullet.LeftLife(), 4);
    Random::seed(3);
    bullet.DoDamage(a, 99, 10);
    EXPECT_EQ(bullet.LeftLife(), 4);
    EXPECT_EQ(bullet.piercing + bullet.ricochet, 1);
    bullet.DoDamage(a, 99, 10); // right after: nothing
    EXPECT_EQ(hits(a), 1);
    EXPECT_EQ(bullet.piercing + bullet.ricochet, 1);
    bullet.DoDamage(b, 99, 10);
    EXPECT_EQ(hits(b), 1); // its own damage (1), not the value handed in
    EXPECT_EQ(bullet.piercing + bullet.ricochet, 0);
    EXPECT_TRUE(flying(bullet));
    bullet.DoDamage(a, 99, 10); // nothing left: the end
    EXPECT_FALSE(flying(bullet));
    EXPECT_EQ(hits(a), 2);
}

TEST_F(ProjectileTest, WithBothCountsAboveZeroAHitRicochetsOrPiercesHalfTheTimeAndOnlyThenDraws) {
    EnemyBaseController& target = spawnIdle({3, 0, 0});
    toughen(target);
    spawnIdle({3, 8, 0}); // somewhere to ricochet to, so that no ricochet draws a direction
    int ricochets = 0, pierces = 0;
    for (int i = 0; i < 400; ++i) {
        Bullet& b = fire({0, 0}, 0, 1, 1);
        b.DoDamage(target, 1, 10);
        ricochets += b.ricochet == 0 && b.piercing == 1;
        pierces += b.piercing == 0 && b.ricochet == 1;
        b.DeleteBullet();
    }
    EXPECT_EQ(ricochets + pierces, 400);
    EXPECT_NEAR(ricochets, 200, 40);

    // One count at 0: no draw at all.
    for (auto [pier, rico] : {std::pair{0, 1}, std::pair{1, 0}}) {
        Random::seed(11);
        Bullet& b = fire({0, 0}, 0, pier, rico);
        b.DoDamage(target, 1, 10);
        int next = Random::range(0, 1 << 30);
        Random::seed(11);
        EXPECT_EQ(next, Random::range(0, 1 << 30)) << pier << " " << rico;
        b.DeleteBullet();
    }
}

// Two enemies met in one physics step, or hit one after the other by hand: a bullet with
// nothing to pierce or ricochet ends at the first and damages nobody after that.
TEST_F(ProjectileTest, ABulletThatHasEndedDealsNoFurtherDamage) {
    EnemyBaseController& first = spawnIdle({3, 0, 0});
    EnemyBaseController& second = spawnIdle({3.2f, 0, 0});
    frames(1);
    Bullet& b = fire({0, 0}, 0);
    b.DoDamage(first, 1, 10);
    b.DoDamage(second, 1, 10);
    EXPECT_EQ(hits(first), 1);
    EXPECT_EQ(hits(second), 0);

    Bullet& flown = fire({0, 0}, 0, 0, 0, 200); // 4 units a step: both are met in the same one
    for (int i = 0; i < 10 && flying(flown); ++i) frames(1);
    EXPECT_EQ(hits(first) + hits(second), 2);
}

// Their own damage with their own force, on hostile targets only, whatever the caller hands in.
TEST_F(ProjectileTest, BulletsAndBlastsHitOnlyHostileTargetsWithTheirOwnDamageAndForce) {
    using Tanglewick::EnumSets::HostilityIdentifier;
    SceneObject* blastObject = engine->instantiate("Boom");
    Boom& blast = *blastObject->getComponent<Boom>();
    blast.damage = 4;
    for (HostilityIdentifier side :
         {HostilityIdentifier::Hostile, HostilityIdentifier::Friendly, HostilityIdentifier::Player,
          HostilityIdentifier::Object, HostilityIdentifier::UnDefined}) {
        auto& target = *make("target").addComponent<RecordingTarget>();
        target.side = side;
        Bullet& b = fire({0, 0}, 0, 0, 0, 0);
        b.damage = 3;
        b.DoDamage(target, 99, Bullet::kForce);
        blast.DoDamage(target, 99, Boom::kForce);
        using Hits = std::vector<std::pair<int, float>>;
        EXPECT_EQ(target.hits, side == HostilityIdentifier::Hostile ? (Hits{{3, 10}, {4, 20}}) : Hits{})
            << *NameOf(side);
        EXPECT_EQ(flying(b), side != HostilityIdentifier::Hostile) << *NameOf(side);
        if (flying(b)) b.DeleteBullet();
    }
}

TEST_F(ProjectileTest, ABulletFliesOnThroughTheCharacter) {
    Bullet& b = fire({0, 0}, 0, 0, 0, 0);
    b.ReStart(player->object().position(), Quat::identity(), Vec3::one(), 0, 0);
    b.DoDamage(*player, 1, Bullet::kForce);
    frames(5); // standing in the character's hit box
    EXPECT_TRUE(flying(b));
    EXPECT_EQ(playerUnit().GetResource(ResourceType::Health), playerUnit()[PropertyType::MaxHealth].Value());
}

TEST_F(ProjectileTest, LifeEndsOnlyBelowZero) {
    backend.setFrameSeconds(0.125);
    Bullet& b = fire({0, 0}, 0, 0, 0, 0);
    b.lifeTime = 0.25f;
    b.object().setActive(false); // out of the pool again, as the pool switches it on
    b.object().setActive(true);
    frames(2);
    EXPECT_EQ(b.LeftLife(), 0);
    EXPECT_TRUE(flying(b));
    frames(1);
    EXPECT_FALSE(flying(b));
}

// The distance test runs on every third moving frame, from the firing point, also after a
// ricochet that renewed the life.
TEST_F(ProjectileTest, TheRangeIsTestedEveryThirdMovingFrameFromWhereTheBulletWasFired) {
    Bullet& b = fire({0, 0}, 0, 0, 0, 60); // a unit a frame
    b.MaxDistance = 0.5f;
    int frame = 0;
    while (flying(b) && frame < 10) {
        frames(1);
        ++frame;
        if (flying(b)) {
            EXPECT_NE(b.MovingFrames() % 3, 0);
        }
    }
    EXPECT_EQ(b.MovingFrames() % 3, 0);
    EXPECT_LE(frame, 3);

    EnemyBaseController& near = spawnIdle({2, 0, 0});
    EnemyBaseController& far = spawnIdle({2, -30, 0});
    frames(1);
    Bullet& bounced = fire({0, 0}, 0, 0, 1, 30);
    bounced.MaxDistance = 4;
    float farthest = 0;
    for (int i = 0; i < 120 && flying(bounced); ++i) {
        farthest = std::max(farthest, distance(bounced.object().position(), bounced.FiredFrom()));
        frames(1);
    }
    EXPECT_EQ(hits(near), 1);
    EXPECT_EQ(hits(far), 0);
    EXPECT_LT(heading(bounced).y, -0.99f); // it had turned toward the far one
    EXPECT_GT(farthest, 4);
    EXPECT_LE(farthest, 4 + 3 * 0.5f + 1e-3f);
}

TEST_F(ProjectileTest, ARicochetTurnsTowardTheNearestOtherEnemyOrAnywhereInThePlane) {
    EnemyBaseController& hit = spawnIdle({0, -3, 0});
    spawnIdle({5, 5, 0});
    spawnIdle({-10, 0, 0});
    frames(1);
    Bullet& b = fire({0, 0}, 180, 0, 0, 0);
    EXPECT_EQ(b.FindNearestEnemy(&unitOf(hit)), (Vec3{5, 5, 0}));
    b.Ricochet(hit);
    EXPECT_EQ(heading(b), (Vec3{0.70710678f, 0.70710678f, 0}));
    EXPECT_EQ(b.object().position(), Vec3::zero());

    for (int i = 0; i < registry->totalEnemyCount(); ++i) registry->GetEnemyAt(i)->NeedRemove = true;
    frames(1);
    EXPECT_EQ(b.FindNearestEnemy(nullptr), Vec3::one());
    b.Ricochet(hit);
    EXPECT_NEAR(heading(b).length(), 1, 1e-5f);
    EXPECT_EQ(heading(b).z, 0);
}

TEST_F(ProjectileTest, ReStartPlacesAShotAndKeepsWhatTheLastUseSet) {
    Bullet& b = fire({0, 0}, 0, 0, 0, 3);
    b.damage = 7;
    b.MaxDistance = 2;
    b.lifeTime = 9;
    b.DeleteBullet();
    handOutNext(pool("Bullet").FreeList, b.object());
    Bullet& again = Bullet::TakeFromPool();
    ASSERT_EQ(&again, &b);
    again.ReStart({1, 2, 0}, Quat::aboutZ(90), {2, 2, 2}, 3, 4);
    EXPECT_EQ(again.damage, 7);
    EXPECT_EQ(again.bulletSpeed, 3);
    EXPECT_EQ(again.MaxDistance, 2);
    EXPECT_EQ(again.LeftLife(), 9); // the life given at enabling
    EXPECT_EQ(again.piercing, 3);
    EXPECT_EQ(again.ricochet, 4);
    EXPECT_EQ(again.FiredFrom(), (Vec3{1, 2, 0}));
    EXPECT_EQ(again.object().localScale(), (Vec3{2, 2, 2}));
}

// A bullet moves by whole frame steps, here 4 units a step, and a pig man's hit box is 1.2
// across: the sweep of its continuous body meets the box between two places, and leaves the
// flight, the frame count and the life as they were.
TEST_F(ProjectileTest, AFastBulletMeetsAHitBoxSmallerThanOneStepOfItsFlight) {
    backend.setFrameSeconds(Clock::kFixedStep);
    EnemyBaseController& e = spawnIdle({6, 0, 0});
    frames(1);
    struct Flight {
        int hits;
        Vec3 at;
        int movingFrames;
    };
    std::vector<Flight> flights;
    for (bool continuous : {true, false}) {
        Bullet& b = fire({0, 0}, 0, 1, 0, 200);
        b.getComponent<Body2D>()->setContinuous(continuous);
        int before = hits(e), startFrames = b.MovingFrames();
        frames(4);
        flights.push_back({hits(e) - before, b.object().position(), b.MovingFrames() - startFrames});
        b.DeleteBullet();
        b.getComponent<Body2D>()->setContinuous(true);
    }
    EXPECT_EQ(flights[0].hits, 1);
    EXPECT_EQ(flights[1].hits, 0) << "without the sweep the box lies between two places";
    for (const Flight& f : flights) {
        EXPECT_EQ(f.at, (Vec3{16, 0, 0}));
        EXPECT_EQ(f.movingFrames, 4);
    }
}
