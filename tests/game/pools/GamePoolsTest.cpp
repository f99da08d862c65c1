/*
 * Takes the pool manager of the running battle scene, compares its pools with the expected names,
 * fills them frame by frame, and sends one object of each pool out and back. The fill has to
 * finish before the round trip, as the final counts rely on it.
 */
#include <set>
#include <string>

#include "Utilities/PoolManager.h"
#include "game/battle/BattleFixture.h"

using namespace platform;

// The pool manager of the battle scene with the game's own templates.
TEST_F(BattleTest, TheGamesPoolsFillOnePerFrameAndEveryTemplateGoesOutAndBack) {
    PoolManager& pools = *PoolManager::GetInstance();
    // Sorted sets make the comparison independent of the order in which the manager keeps its
    // pools.
    std::set<std::string> names, units;
    for (const auto& [name, pool] : pools.PrefabPools()) names.insert(name);
    for (const auto& [id, pool] : pools.UnitPools()) units.insert(id);
    EXPECT_EQ(names, (std::set<std::string>{"Bullet", "Exp", "Shard", "Missile3"}));
    // Every monster record has its pool, the prototype's walker too.
    EXPECT_EQ(units, (std::set<std::string>{"PigMan", "TreeMonster", "PrototypeWalker"}));
    // Four prefab pools and three unit pools.
    const int poolCount = 7;

    LogCapture log;
    // The first pool is filled within this call, so the progress is already 1/7 before any frame,
    // and six more frames finish it.
    pools.ProcessPrePool();
    for (int frame = 1; frame < poolCount; ++frame) {
        EXPECT_FLOAT_EQ(pools.PreProcess, static_cast<float>(frame) / poolCount);
        frames(1);
    }
    EXPECT_EQ(pools.PreProcess, 1.0f);
    EXPECT_EQ(log.count(LogLevel::Error) + log.count(LogLevel::Exception), 0u);

    for (const auto& name : names) {
        SceneObject& o = pools.GetObject(name);
        EXPECT_TRUE(o.activeSelf()) << name;
        pools.Release(name, &o);
        EXPECT_FALSE(o.activeSelf()) << name;
    }
    for (const auto& id : units) {
        UnitInfo& unit = pools.GetUnit(id);
        EXPECT_EQ(unit.ID(), id); // what ReleaseUnit finds the pool by
        pools.ReleaseUnit(&unit);
        EXPECT_EQ(pools.UnitPools().at(id)->UsedCount(), 0) << id;
    }
    // After the round trip each pool still has at least its hundred free objects.
    for (const auto& [name, pool] : pools.PrefabPools()) EXPECT_GE(pool->FreeCount(), 100) << name;
    for (const auto& [id, pool] : pools.UnitPools()) EXPECT_GE(pool->FreeCount(), 100) << id;
}
