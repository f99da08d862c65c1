#pragma once
#include <vector>

#include "Tanglewick/EnumSets.h"
#include "Unit/UnitInfo.h"
#include "platform/core/Engine.h"

// The base of the train's weapons. A car runs each of its weapons every frame, the logic of all
// of them before their animations; the weapon counts its own cooldown down in its frame step,
// which the engine runs before the cars' (see kStepOrder), so a weapon is ready in the very
// frame its cooldown has passed. Every weapon reads its stats from the train unit (Parent),
// whichever car carries it, and follows its car only through the car's mount points.
class TrainWeapon : public platform::Component {
public:
    // Before the cars in every frame: the cooldown is counted before the weapons are run.
    static constexpr int kStepOrder = -10;

    virtual Tanglewick::EnumSets::TrainWeaponType WeaponType() const = 0;
    virtual bool IsReady() const { return cooldownTimer <= 0; }
    // One frame of the weapon's behaviour, then of its animation.
    virtual void AttackLogic() = 0;
    virtual void AttackAnimation() = 0;

    int Level() const { return level; }
    int MaxLevel() const { return maxLevel; }
    float Cooldown() const { return cooldown; }
    float CooldownTimer() const { return cooldownTimer; }
    int Damage() const { return damage; }
    // World position only: rotation and parent stay.
    void SetTransformPosition(platform::Vec3 position) { object().setPosition(position); }
    void SetAimTarget(platform::Vec3 target) { aimTarget = target; }

    // Binds the train unit; a kind may replace it.
    void onStart() override;
    // The cooldown step: scaled time, so it stands still while the game is paused.
    void onFrame() override;

protected:
    // The no-target value of aimTarget.
    static constexpr platform::Vec3 kNoTarget{1, 1, 1};

    template <class T>
    static void describeWeapon(platform::ComponentDescribe<T>& d) {
        d.field("level", &TrainWeapon::level)
            .field("maxLevel", &TrainWeapon::maxLevel)
            .field("cooldown", &TrainWeapon::cooldown)
            .field("damage", &TrainWeapon::damage)
            .field("attackPoints", &TrainWeapon::attackPoints);
    }

    platform::Ref<UnitInfo> Parent;
    int level = 1;
    int maxLevel = 3;
    float cooldown = 1;
    int damage = 1;
    std::vector<platform::Ref<platform::SceneObject>> attackPoints;
    platform::Vec3 aimTarget = kNoTarget;
    float cooldownTimer = 0;
};
