#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "Enemy/EnemyBaseController.h"
#include "Train/TrainController.h"
#include "Utilities/PoolManager.h"
#include "game/battle/BattleFixture.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"

// The real battle with the spawn tick, the character and the train's weapons switched off: the
// test spawns, places and hits the enemies itself, the character stands still at the origin
// without striking, and the train runs its loop without firing.
class EnemyTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        if (HasFatalFailure()) return;
        frames(1);
        game->setEnabled(false);
        player->setEnabled(false);
        // The carriages run their weapons; unarmed, they still move and throw enemies back.
        for (const auto& root : engine->activeScene()->roots)
            if (auto* car = root->getComponent<TrainController>(); car && !car->isMotor) car->setEnabled(false);
        registry = EnemyManager::Singleton();
        ASSERT_NE(registry, nullptr);
    }

    EnemyBaseController& spawn(platform::Vec3 at, const std::string& id = "PigMan") {
        registry->SpawnEnemy(at, id, 1);
        return *registry->GetEnemyAt(registry->totalEnemyCount() - 1);
    }
    // An enemy that stays where it is put: it has nothing to chase.
    EnemyBaseController& spawnIdle(platform::Vec3 at, const std::string& id = "PigMan") {
        EnemyBaseController& e = spawn(at, id);
        e.target = nullptr;
        return e;
    }
    // Spawns the unit of an enemy that has been returned to its pool once more.
    EnemyBaseController& respawn(UnitInfo& unit, platform::Vec3 at) {
        handOutNext(unitPool(unit.ID()).FreeList, unit);
        return spawn(at, unit.ID());
    }
    // Makes a free pooled element the next one its pool hands out, its oldest free one.
    template <class T>
    static void handOutNext(PoolList<platform::Ref<T>>& free, T& element) {
        ASSERT_TRUE(free.contains(&element));
        free.moveToFront(&element);
    }
    // Moves an enemy and the agent it follows.
    static void place(EnemyBaseController& e, platform::Vec3 at) {
        if (auto* agent = e.GetNavAgent()) agent->object().setPosition(at);
        e.object().setPosition(at);
    }
    static platform::Vec3 atViewport(float x, float y) {
        platform::Vec3 p = platform::Camera::main()->viewportToWorld({x, y, 0});
        return {p.x, p.y, 0};
    }
    static UnitInfo& unitOf(EnemyBaseController& e) { return *e.object().getComponent<UnitInfo>(); }
    static platform::Collider2D& bounds(EnemyBaseController& e, const char* child) {
        return *e.object().findChild(child)->getComponent<platform::Collider2D>();
    }
    static void setLootRate(EnemyBaseController& e, float rate) {
        unitOf(e)[PropertyType::LootRate].SetBaseValue(rate);
    }
    static UnitPool& unitPool(const std::string& id) { return *PoolManager::GetInstance()->UnitPools().at(id); }
    static PrefabPool& expPool() { return *PoolManager::GetInstance()->PrefabPools().at("Exp"); }
    bool registered(const EnemyBaseController& e) const {
        for (int i = 0; i < registry->totalEnemyCount(); ++i)
            if (registry->GetEnemyAt(i) == &e) return true;
        return false;
    }
    float playerHealth() { return playerUnit().GetResource(ResourceType::Health); }

    EnemyManager* registry = nullptr;
};
