#pragma once
#include "Train/TrainWeapon/TrainWeapon.h"

// A turret mount that aims and fires at nothing: the carriages' weapon until the train's
// turrets and missile launchers are built.
class IdleTrainWeapon : public TrainWeapon {
public:
    Tanglewick::EnumSets::TrainWeaponType WeaponType() const override {
        return Tanglewick::EnumSets::TrainWeaponType::Turret;
    }
    void AttackLogic() override {}
    void AttackAnimation() override {}

    static void describe(platform::ComponentDescribe<IdleTrainWeapon>& d) { describeWeapon(d); }
};
