#include <algorithm>
#include <string>

#include "Enemy/EnemyBaseController.h"
#include "game/battle/BattleFixture.h"
#include "platform/render/Camera.h"

using namespace platform;

// The shipped battle camera draws an enemy only while its body is in the camera's box, which
// reaches past the view but not as far as where enemies leave the battle.
class BattleCameraViewTest : public BattleTest {
protected:
    static constexpr const char* kName = "Watched";

    EnemyBaseController& spawnNearThePlayer() {
        EnemyManager& registry = *EnemyManager::Singleton();
        registry.SpawnEnemy(game->Player->position() + Vec3{4, 0, 0}, "PigMan", 1);
        EnemyBaseController& enemy = *registry.GetEnemyAt(registry.totalEnemyCount() - 1);
        enemy.object().setName(kName);
        return enemy;
    }
    // Right of the camera by a share of the view's width, as the removal test measures it.
    static Vec3 beside(float viewWidths) { return Camera::main()->viewportToWorld({0.5f + viewWidths, 0.5f, 0}); }
    static void moveTo(EnemyBaseController& enemy, Vec3 p) {
        enemy.object().setPosition({p.x, p.y, 0});
        enemy.GetNavAgent()->object().setPosition({p.x, p.y, 0});
    }
    bool drawn() const {
        const auto& world = backend.lastDraws().world;
        return std::any_of(world.begin(), world.end(), [](const WorldDraw& d) { return d.source == kName; });
    }
};

TEST_F(BattleCameraViewTest, AnEnemyPastTheBoxIsNotDrawnAndIsDrawnAgainWithinThreeFramesOfComingBack) {
    LogCapture log;
    frames(120); // the camera settles on the character
    EnemyBaseController& enemy = spawnNearThePlayer();
    frames(3);
    ASSERT_TRUE(drawn());

    moveTo(enemy, beside(0.5f + 0.08f)); // out of the box, not yet out of the battle
    frames(3);
    EXPECT_FALSE(drawn());
    EXPECT_FALSE(enemy.NeedRemove);

    moveTo(enemy, beside(0.3f));
    frames(3);
    EXPECT_TRUE(drawn());
    // Solid contacts: none of the camera's trigger lines.
    EXPECT_FALSE(log.contains(LogLevel::Message, ">>>>>>>"));
    EXPECT_FALSE(log.contains(LogLevel::Message, "#########"));
}
