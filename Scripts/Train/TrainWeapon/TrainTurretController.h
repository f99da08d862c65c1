#pragma once
#include "Train/TrainWeapon/TrainWeapon.h"

// The turret: it searches for the nearest enemy in range (one search a frame), turns its y
// axis toward where that enemy stood while its cooldown runs, and once ready fires a fan of
// pooled bullets from its muzzle with the train unit's turret properties, then searches
// again. It fires the way it faces, aimed or not; a rate of 0 never lets it fire again.
class TrainTurretController : public TrainWeapon {
public:
    // The effect of a shot.
    static constexpr int kShotEffect = 6;

    Tanglewick::EnumSets::TrainWeaponType WeaponType() const override {
        return Tanglewick::EnumSets::TrainWeaponType::Turret;
    }
    void AttackLogic() override;
    void AttackAnimation() override {}
    // The position of the nearest living enemy within TrainBullet_Range (inclusive), or (1, 1, 1)
    // (also while no train is bound).
    platform::Vec3 FindNearestEnemy() const;
    // The bullets of one shot for a TrainBullet_Barrel: its whole part, at least 1 and at most
    // what the pools serve (one log line when cut).
    static int FanSize(float barrel);

    static void describe(platform::ComponentDescribe<TrainTurretController>& d);

protected:
    // The muzzle: bullets leave from its world position along its x axis, so the template turns
    // it to lie along the turret's y axis, the one that faces the target.
    platform::Ref<platform::SceneObject> shotPoints;

private:
    void TurnTowardTarget();
    void Fire();
    float Stat(PropertyType type) const { return Parent->Value(type); }
};
