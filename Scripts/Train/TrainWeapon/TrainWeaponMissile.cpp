/*
 * Fires the missile weapon by giving each firing launcher a launch point and its own randomly
 * drawn enemy, so both launchers may get the same one.
 */
#include "Train/TrainWeapon/TrainWeaponMissile.h"

#include "Enemy/EnemyBaseController.h"
#include "Enemy/EnemyManager.h"
#include "platform/core/Random.h"

using namespace platform;

void TrainWeaponMissile::describe(ComponentDescribe<TrainWeaponMissile>& d) {
    describeWeapon(d);
    d.field("_launchers", &TrainWeaponMissile::_launchers);
}

void TrainWeaponMissile::onStart() { m_MissileLaunchers = {}; }

const std::vector<Ref<SceneObject>>& TrainWeaponMissile::launchers() {
    if (!_launchers.empty()) return _launchers;
    // Filling the list here keeps the result from ever being empty, which the modulo in
    // LaunchMissileSkill relies on.
    if (attackPoints.empty()) attackPoints = {Ref<SceneObject>(&object())};
    return attackPoints;
}

void TrainWeaponMissile::LaunchMissileSkill() {
    EnemyManager* registry = EnemyManager::Singleton();
    if (!registry) return;
    for (int i = 0; i < kFiringLaunchers; ++i) {
        const auto& pts = launchers();
        // The index wraps round: with a single launch point both launchers use it, as 1 % 1 is 0.
        SceneObject* point = pts[static_cast<size_t>(i) % pts.size()].get();
        EnemyBaseController* enemy = registry->GetEnemyAt(Random::range(0, registry->totalEnemyCount()));
        // A launch point that is gone fires nothing; nor does a frame without an enemy.
        if (!point || !enemy) continue;
        m_MissileLaunchers[i].Launcher(point->position(), enemy->object().position(), &enemy->object());
    }
}
