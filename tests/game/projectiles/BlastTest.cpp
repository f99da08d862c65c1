#include <functional>
#include <vector>

#include "Boom.h"
#include "game/projectiles/ProjectileFixture.h"

using namespace platform;

// Blasts of the real template (3 x 3 units, damage 1, area from 0.3 s to 1 s) from the battle's
// blast service, on pig men placed in and out of the area.
class BlastTest : public ProjectileTest {
protected:
    static constexpr Vec3 kAt{0, -8, 0};
    static constexpr Vec3 kOutside{6, -8, 0};

    double blastAt = 0;
    void blast() {
        blasts().PlayBoomImpact(kAt, 5, 1);
        blastAt = engine->clock().time();
    }
    // Game time since the blast, frame by frame, until `until`; the game time at each hit taken.
    std::vector<double> watch(EnemyBaseController& e, double until, std::function<void(double)> meanwhile = {}) {
        std::vector<double> hitTimes;
        int before = hits(e);
        while (engine->clock().time() - blastAt < until) {
            if (meanwhile) meanwhile(engine->clock().time() - blastAt);
            frames(1);
            if (hits(e) > before) hitTimes.push_back(engine->clock().time() - blastAt);
            before = hits(e);
        }
        return hitTimes;
    }
};

TEST_F(BlastTest, AnEnemyInTheAreaFromTheStartIsHitOnceWhenTheAreaComesOn) {
    EnemyBaseController& e = spawnIdle(kAt);
    frames(2);
    blast();
    std::vector<double> hitTimes = watch(e, 1.2);
    ASSERT_EQ(hitTimes.size(), 1u);
    EXPECT_GE(hitTimes[0], 0.3 - 1e-6);
    EXPECT_LT(hitTimes[0], 0.3 + 2.5 / 60);
    EXPECT_EQ(blastCount(), 0u); // gone after its second
}

TEST_F(BlastTest, EnemiesWalkingInAreHitWhileTheAreaIsOnAndAgainAtEachReEntry) {
    EnemyBaseController& walker = spawnIdle(kOutside);
    EnemyBaseController& late = spawnIdle(kOutside + Vec3{0, 4, 0});
    frames(2);
    blast();
    struct Move {
        double at;
        EnemyBaseController& who;
        Vec3 to;
    };
    std::vector<Move> moves = {{0.5, walker, kAt},
                               {0.7, walker, kOutside},
                               {0.8, walker, kAt},
                               {1.1, late, kAt}}; // the last after the blast is over
    size_t next = 0;
    std::vector<double> hitTimes = watch(walker, 1.3, [&](double t) {
        if (next < moves.size() && t >= moves[next].at - 1e-9) {
            place(moves[next].who, moves[next].to);
            ++next;
        }
    });
    ASSERT_EQ(hitTimes.size(), 2u);
    EXPECT_NEAR(hitTimes[0], 0.5, 2.5 / 60);
    EXPECT_NEAR(hitTimes[1], 0.8, 2.5 / 60);
    EXPECT_EQ(hits(late), 0);
}

// Even when the missile's damage is 5: the blast deals its own.
TEST_F(BlastTest, EveryHostileTargetInTheAreaTakesTheBlastsOwnDamageOnce) {
    EnemyBaseController& a = spawnIdle(kAt + Vec3{-1, -1, 0});
    EnemyBaseController& b = spawnIdle(kAt + Vec3{-1, 1, 0});
    player->object().setPosition(kAt + Vec3{1.2f, 0, 0}); // in the area, out of the enemies' reach
    frames(2);
    Missile& missile = *PoolManager::GetInstance()->GetObject("Missile3").getComponent<Missile>();
    missile.damage = 5;
    missile.Play(kAt, kAt, nullptr); // no length: it arrives at once
    blastAt = engine->clock().time();
    watch(a, 1.2);
    EXPECT_EQ(hits(a), 1);
    EXPECT_EQ(hits(b), 1);
    EXPECT_EQ(playerUnit().GetResource(ResourceType::Health), playerUnit()[PropertyType::MaxHealth].Value());
}

TEST_F(BlastTest, APauseDelaysTheAreaAndTheEndByItsLength) {
    EnemyBaseController& e = spawnIdle(kAt);
    frames(2);
    blast();
    double pausedFor = 0;
    std::vector<double> hitRunTimes;
    double startRun = backend.runTime();
    int before = hits(e);
    for (int frame = 0; blastCount() > 0 && frame < 300; ++frame) {
        bool paused = frame >= 6 && frame < 36; // 0.1 s in, for half a second
        Time::setTimeScale(paused ? 0 : 1);
        if (paused) pausedFor += 1.0 / 60;
        frames(1);
        if (hits(e) > before) hitRunTimes.push_back(backend.runTime() - startRun);
        before = hits(e);
    }
    ASSERT_EQ(hitRunTimes.size(), 1u);
    EXPECT_NEAR(hitRunTimes[0], 0.3 + pausedFor, 2.5 / 60);
    EXPECT_NEAR(backend.runTime() - startRun, 1 + pausedFor, 2.5 / 60);
}

TEST_F(BlastTest, OneBlastServiceAtATime) {
    BoomImpactPool& first = blasts();
    auto doc = Document::parse("service", R"({"objects": [{"name": "Second", "components": [
        {"type": "BoomImpactPool", "fields": {"prefab": "Boom"}}]}]})");
    Ref<SceneObject> second(engine->instantiate(*doc));
    frames(1);
    EXPECT_FALSE(second); // removed, object and all
    EXPECT_EQ(BoomImpactPool::instance(), &first);

    engine->destroy(first.object());
    frames(1);
    EXPECT_EQ(BoomImpactPool::instance(), nullptr); // gone with its object: none
    SceneObject* third = engine->instantiate(*doc);
    EXPECT_EQ(BoomImpactPool::instance(), third->getComponent<BoomImpactPool>());
}
