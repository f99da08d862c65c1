#include "game/enemy/EnemyFixture.h"
#include "platform/nav/NavAgent.h"

using namespace platform;
using Tanglewick::EnumSets::EnemyBehaviour;

TEST_F(EnemyTest, AnEnemyNeitherFollowsNorSteersItsAgentWhileTheAgentIsSwitchedOff) {
    EnemyBaseController& e = spawn({8, 0, 0}); // chases the character at the origin
    frames(30);
    NavAgent& agent = *e.GetNavAgent();
    ASSERT_EQ(e.object().position(), agent.object().position());
    agent.setEnabled(false);
    const Vec3 agentAt = agent.object().position();
    const Vec3 put{5, 5, 0};
    e.object().setPosition(put);
    e.DamageTaken(1, 30);
    frames(10);
    ASSERT_EQ(e.State(), EnemyBehaviour::ChaseTarget);
    EXPECT_EQ(e.object().position(), put);
    EXPECT_EQ(agent.object().position(), agentAt);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(e.GetDirection(), Vec2{});

    // Switched on again, the agent takes up the chase from where it stood and leads the enemy.
    agent.setEnabled(true);
    frames(10);
    EXPECT_TRUE(agent.hasPath());
    EXPECT_LT(agent.object().position().x, agentAt.x);
    EXPECT_EQ(e.object().position(), agent.object().position());
}
