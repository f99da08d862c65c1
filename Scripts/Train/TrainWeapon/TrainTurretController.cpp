/*
 * Runs the turret as a small state machine held in aimTarget and cooldownTimer. Each AttackLogic
 * call takes one step: it searches while there is no target, turns while the cooldown runs, and
 * otherwise fires, which restarts the cooldown and clears the target. The target is a stored
 * position, so it does not follow the enemy between searches. Stats are read from the train unit
 * at the moment of use, so a changed property counts from the next step.
 */
#include "Train/TrainWeapon/TrainTurretController.h"

#include <algorithm>

#include "Bullet.h"
#include "Enemy/EnemyManager.h"
#include "SoundManager.h"
#include "Utilities/PoolBound.h"
#include "platform/core/WholeNumber.h"

using namespace platform;

namespace {
constexpr const char* kOwner = "TrainTurretController";

// A count of bullets or of their pierces and ricochets, as a whole number the pools can serve.
int BoundedCount(float value, const char* what) { return WithinPoolBound(wholeNumber(value), kOwner, what); }
} // namespace

int TrainTurretController::FanSize(float barrel) { return std::max(1, BoundedCount(barrel, "TrainBullet_Barrel")); }

void TrainTurretController::describe(ComponentDescribe<TrainTurretController>& d) {
    describeWeapon(d);
    d.required("shotPoints", &TrainTurretController::shotPoints);
}

void TrainTurretController::AttackLogic() {
    if (!Parent) return; // its start step has not bound the train yet
    // The search takes up the whole call, so even a ready turret fires one call after finding its
    // target at the earliest.
    if (aimTarget == kNoTarget) {
        aimTarget = FindNearestEnemy();
        return;
    }
    if (!IsReady()) {
        TurnTowardTarget();
        return;
    }
    Fire();
}

void TrainTurretController::TurnTowardTarget() {
    Vec3 toward = (aimTarget - object().position()).normalised();
    // World z stays the forward direction and the target direction serves as up, which is what
    // brings the turret's y axis round to the enemy.
    Quat goal = Quat::lookRotation({0, 0, 1}, toward);
    float step = Stat(PropertyType::TrainBullet_RotateSpeed) * Time::deltaTime();
    object().setRotation(Quat::rotateTowards(object().rotation(), goal, step));
}

void TrainTurretController::Fire() {
    SceneObject* muzzle = shotPoints.get();
    // Leaving here keeps the target and the elapsed cooldown, so the next call tries to fire
    // again.
    if (!muzzle) return;
    if (SoundManager* sound = SoundManager::GetInstance()) sound->PlayAudio(kShotEffect, false);
    const int n = FanSize(Stat(PropertyType::TrainBullet_Barrel));
    const float spread = Stat(PropertyType::TrainBullet_BarrelAngle);
    const int dmg = wholeNumber(Stat(PropertyType::TrainBullet_Dmg));
    const float speed = static_cast<float>(wholeNumber(Stat(PropertyType::TrainBullet_Speed)));
    const int pier = BoundedCount(Stat(PropertyType::TrainBullet_Piercing), "TrainBullet_Piercing");
    const int rico = BoundedCount(Stat(PropertyType::TrainBullet_Ricochet), "TrainBullet_Ricochet");
    const float sizeValue = Stat(PropertyType::TrainBullet_Size);
    const float size = sizeValue > 0 ? sizeValue : 1;
    const float range = Stat(PropertyType::TrainBullet_Range);
    const Vec3 from = muzzle->position();
    const Quat facing = muzzle->rotation();
    for (int i = 0; i < n; ++i) {
        // The fan is centred on the muzzle's facing: with a spread of 10, three bullets get -10, 0
        // and 10, and two get -5 and 5.
        Quat rotation = facing * Quat::aboutZ(spread * (static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f));
        Bullet& bullet = Bullet::TakeFromPool();
        bullet.ReStart(from, rotation, {size, size, size}, pier, rico);
        bullet.damage = dmg;
        bullet.bulletSpeed = speed;
        bullet.MaxDistance = range;
    }
    // The rate counts shots per second: a rate of 4 gives a cooldown of 0.25 seconds.
    cooldownTimer = 1 / Stat(PropertyType::TrainBullet_Rate);
    aimTarget = kNoTarget;
}

Vec3 TrainTurretController::FindNearestEnemy() const {
    Vec3 result = kNoTarget;
    EnemyManager* registry = EnemyManager::Singleton();
    if (!registry || !Parent) return result;
    const float r = Stat(PropertyType::TrainBullet_Range);
    const Vec3 here = object().position();
    float best = kMaxFloat;
    for (const Vec3& p : registry->GetEnemyPositions()) {
        float d2 = (p - here).sqrLength();
        // Squared distances avoid a square root: with a range of 15, an enemy exactly 15 away
        // gives 225 and still counts. On a tie the earlier enemy in the list is kept.
        if (d2 <= r * r && d2 < best) {
            best = d2;
            result = p;
        }
    }
    return result;
}
