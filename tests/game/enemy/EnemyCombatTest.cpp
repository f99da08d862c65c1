#include <cmath>
#include <vector>

#include "game/enemy/EnemyFixture.h"
#include "platform/nav/NavAgent.h"
#include "platform/render/MeshRenderer.h"

using namespace platform;
using Tanglewick::EnumSets::EnemyBehaviour;

namespace {
// Where a pig man's attack trigger overlaps the character's hit box at the origin.
const Vec3 kTouching{0.3f, 0, 0};
const Vec3 kApart{6, 0, 0};
} // namespace

class EnemyContactTest : public EnemyTest {
protected:
    // Runs for seconds of game time, noting the enemy's clock at each hit on the character.
    void watch(EnemyBaseController& e, double seconds) {
        double until = backend.runTime() + seconds;
        while (backend.runTime() < until) {
            float before = playerHealth();
            frames(1);
            if (playerHealth() < before) {
                hits.push_back(e.InternalTime());
                // The pig man's Dmg, truncated, from the real table.
                EXPECT_FLOAT_EQ(before - playerHealth(),
                                std::trunc(JsonAsset<UnitData>::Get("PigMan")->GetValue(PropertyType::Dmg, 1)));
            }
        }
    }
    std::vector<float> hits;
};

TEST_F(EnemyContactTest, AHeldContactHitsAtItsStartAndThenEveryDamageCooldownOfTheEnemysClock) {
    EnemyBaseController& e = spawnIdle(kApart);
    frames(2);
    place(e, kTouching);
    watch(e, 3.5);
    ASSERT_EQ(hits.size(), 4u);
    for (size_t i = 1; i < hits.size(); ++i) {
        EXPECT_GE(hits[i] - hits[i - 1], 1.0f - 1e-4f); // DmgCD 1
        EXPECT_LT(hits[i] - hits[i - 1], 1.0f + 1.5f / 60);
    }

    place(e, kApart); // the exit ends the contact
    hits.clear();
    watch(e, 3);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(e.State(), EnemyBehaviour::ChaseTarget);
}

TEST_F(EnemyContactTest, AnEnemyKilledWhileTouchingStopsHittingWhenItsCollidersGoOff) {
    EnemyBaseController& e = spawnIdle(kApart);
    frames(2);
    place(e, kTouching);
    watch(e, 0.5);
    ASSERT_EQ(hits.size(), 1u);
    e.DamageTaken(1000, 0);
    hits.clear();
    watch(e, 1.9);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(e.State(), EnemyBehaviour::AfterDeath); // the exit leaves a dead enemy dead
    EXPECT_TRUE(registry->GetEnemyPositions().empty());
    watch(e, 0.3);
    EXPECT_FALSE(registered(e)); // removed 2 s after its death, as ever
}

TEST_F(EnemyTest, AHitPushesTheAgentBackAgainstItsOwnMovementByTheForce) {
    EnemyBaseController& walker = spawn({8, 0, 0}); // chases the character at the origin
    EnemyBaseController& idle = spawnIdle({0, 8, 0});
    frames(30);
    NavAgent& agent = *walker.GetNavAgent();
    Vec3 v = agent.velocity();
    ASSERT_LT(v.x, -1); // walking left
    walker.DamageTaken(1, 30);
    Vec3 pushed = agent.velocity();
    EXPECT_NEAR(pushed.x, -v.x / v.length() * 30, 1e-3);
    EXPECT_NEAR(pushed.y, -v.y / v.length() * 30, 1e-3);

    idle.DamageTaken(1, 30);
    EXPECT_EQ(idle.GetNavAgent()->velocity(), Vec3{});
}

TEST_F(EnemyTest, ASecondHitRestartsTheFlashFromWhite) {
    EnemyBaseController& e = spawnIdle({4, 0, 0});
    const Material& material = e.object().getComponent<MeshRenderer>()->material();
    auto flash = [&] { return material.getColor("_Tint").a; };
    e.DamageTaken(1, 0);
    frames(1);
    EXPECT_GT(flash(), 0.8);
    frames(5);
    ASSERT_LT(flash(), 0.5);
    e.DamageTaken(1, 0);
    frames(1);
    EXPECT_GT(flash(), 0.8);
    frames(8); // 0.25 s after the first hit, whose flash would be over
    EXPECT_GT(flash(), 0.1);
    frames(6);
    EXPECT_EQ(material.getColor("_Tint"), Color::clear());
}
