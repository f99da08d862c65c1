#pragma once
#include <string>

#include "BoomImpactPool.h"
#include "Bullet.h"
#include "Missile.h"
#include "Utilities/PoolManager.h"
#include "game/enemy/EnemyFixture.h"

// The real battle with nothing firing or spawning by itself: the test fires the pooled bullets
// and missiles of the real templates at enemies it places.
class ProjectileTest : public EnemyTest {
protected:
    static PrefabPool& pool(const std::string& name) { return *PoolManager::GetInstance()->PrefabPools().at(name); }
    static bool inUse(const std::string& poolName, const platform::SceneObject& o) {
        for (const auto& used : pool(poolName).UsedList)
            if (used.get() == &o) return true;
        return false;
    }

    // A bullet out of the pool, fired from `from` at `degrees` (counter-clockwise from +x).
    Bullet& fire(platform::Vec2 from, float degrees, int pier = 0, int rico = 0, float speed = 20) {
        Bullet& b = Bullet::TakeFromPool();
        b.ReStart({from.x, from.y, 0}, platform::Quat::aboutZ(degrees), platform::Vec3::one(), pier, rico);
        b.bulletSpeed = speed;
        b.damage = 1;
        b.MaxDistance = 100;
        return b;
    }
    static bool flying(const Bullet& b) { return inUse("Bullet", b.object()) && b.Active(); }
    static platform::Vec3 heading(const Bullet& b) { return b.object().rotation() * platform::Vec3{1, 0, 0}; }

    float health(EnemyBaseController& e) { return unitOf(e).GetResource(ResourceType::Health); }
    float fullHealth(EnemyBaseController& e) { return unitOf(e)[PropertyType::MaxHealth].Value(); }
    // Out of reach of any number of hits.
    void toughen(EnemyBaseController& e) {
        unitOf(e)[PropertyType::MaxHealth].SetBaseValue(1e6f);
        unitOf(e).SetResource(ResourceType::Health, 1e6f);
    }
    // Hits taken of one damage each.
    int hits(EnemyBaseController& e) { return static_cast<int>(fullHealth(e) - health(e)); }

    static BoomImpactPool& blasts() { return *BoomImpactPool::instance(); }
    static size_t blastCount() { return blasts().object().children().size(); }
};
