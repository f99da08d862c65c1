#include <vector>

#include "game/battle/BattleFixture.h"
#include "game/battle/SmallBattleFixture.h"

using namespace platform;

namespace {
int usedObjects(const PoolManager& pools) {
    int used = 0;
    for (const auto& [name, pool] : pools.PrefabPools()) used += pool->UsedCount();
    for (const auto& [id, pool] : pools.UnitPools()) used += pool->UsedCount();
    return used;
}
} // namespace

TEST_F(SmallBattleTest, RestartAfterAGameOverReturnsEveryPooledObjectAndLoadsTheSceneAtTheEndOfTheFrame) {
    startBattle("1", "3", true);
    PoolManager& pools = *PoolManager::GetInstance();
    runGameTime(3.5);
    Ref<SceneObject> shot(&pools.GetObject("Shot"));
    std::vector<Ref<SceneObject>> units;
    for (const auto& unit : pools.UnitPools().at(kMonster)->UsedList) units.emplace_back(&unit->object());
    ASSERT_EQ(units.size(), 9u);
    game->GameOver();

    game->Restart(0);
    EXPECT_EQ(usedObjects(pools), 0);
    EXPECT_FALSE(shot->activeSelf());
    for (const auto& unit : units) EXPECT_FALSE(unit->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(game->IsGameOver());
    EXPECT_TRUE(stick().activeSelf());
    EXPECT_EQ(engine->scenes().activeName(), "Battle");

    frames(1);
    EXPECT_EQ(engine->scenes().activeName(), "Menu");
    EXPECT_EQ(GameManager::Singleton(), nullptr);
    EXPECT_EQ(PoolManager::GetInstance(), &pools);
    ASSERT_TRUE(shot); // pre-filled objects outlive the battle, free and switched off
    for (const auto& unit : units) ASSERT_TRUE(unit);
    EXPECT_EQ(pools.UnitPools().at(kMonster)->FreeCount(), 100);
}

TEST_F(SmallBattleTest, ARetryStartsAFreshBattleOnTheSamePooledObjects) {
    startBattle("1", "3", true);
    runGameTime(2.5);
    game->SetCurrentGameLevel(4);
    game->GameOver();
    game->Restart(1);
    frames(1);
    game = GameManager::Singleton();
    ASSERT_NE(game, nullptr);
    frames(1);
    EXPECT_EQ(game->CurrentGameLevel(), 1);
    EXPECT_EQ(game->ClockText(), "0 : 1");
    EXPECT_EQ(Time::timeScale(), 1.0f);

    LogCapture log;
    runGameTime(engine->clock().time() + 2.5);
    EXPECT_EQ(enemies(), 6);
    EXPECT_EQ(log.count(LogLevel::Message), 0u); // no pool ran dry
}

// The game started in the battle scene has no loading screen: its pools are used before any
// pre-filling, so what they made goes with the scene.
TEST_F(BattleTest, RetryingTheBattleReplacesTheSceneManagersAndKeepsThePersistentOnes) {
    SoundManager* sound = SoundManager::GetInstance();
    PoolManager* pools = PoolManager::GetInstance();
    runUntil(12);
    ASSERT_GT(EnemyManager::Singleton()->totalEnemyCount(), 0);
    game->GameOver();
    LogCapture log;
    game->Restart(2);
    frames(1);

    EXPECT_EQ(SoundManager::GetInstance(), sound);
    EXPECT_EQ(PoolManager::GetInstance(), pools);
    // The fresh copies went whole, objects and all; nothing of them was kept (the other kept
    // roots are pooled objects that were out of their pools when the battle ended).
    for (const auto& root : engine->activeScene()->roots)
        EXPECT_TRUE(root->name() != "SoundManager" && root->name() != "PoolManager") << root->name();
    for (const auto& root : engine->persistentScene().roots)
        if (root.get() != &sound->object() && root.get() != &pools->object()) {
            EXPECT_FALSE(root->getComponent<SoundManager>() || root->getComponent<PoolManager>()) << root->name();
        }
    game = GameManager::Singleton();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(EnemyManager::Singleton()->totalEnemyCount(), 0);
    EXPECT_EQ(EnemyManager::Singleton()->Chapter->Level, 0);

    game->LevelUp(); // only the new battle's listeners hear it
    runUntil(backend.runTime() + 10);
    EXPECT_EQ(game->CurrentGameLevel(), 2);
    EXPECT_EQ(EnemyManager::Singleton()->totalEnemyCount(),
              pools->UnitPools().at("PigMan")->UsedCount() + pools->UnitPools().at("TreeMonster")->UsedCount());
    for (const auto& [id, pool] : pools->UnitPools()) // what went with the old scene is forgotten
        for (const auto* list : {&pool->FreeList, &pool->UsedList})
            for (const auto& unit : *list) EXPECT_TRUE(unit) << id;
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
    EXPECT_EQ(log.count(LogLevel::Exception), 0u);
}

TEST_F(SmallBattleTest, ARestartIntoNoSceneLeavesTheBattleAsItIs) {
    startBattle("1", "3", true);
    PoolManager& pools = *PoolManager::GetInstance();
    runGameTime(3.5);
    int used = usedObjects(pools);
    ASSERT_GT(used, 0);
    game->GameOver();
    LogCapture log;
    game->Restart(7);
    EXPECT_TRUE(log.contains(LogLevel::Error, "no scene with build index 7"));
    EXPECT_EQ(usedObjects(pools), used);
    EXPECT_TRUE(game->IsGameOver());
}
