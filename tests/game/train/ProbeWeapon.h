#pragma once
#include <string>
#include <vector>

#include "Train/TrainWeapon/TrainWeapon.h"

// A weapon that fires whenever it is ready, and writes down what its car made it do.
struct ProbeWeapon : TrainWeapon {
    static inline std::vector<std::string> calls;
    std::vector<double> shots; // game times

    Tanglewick::EnumSets::TrainWeaponType WeaponType() const override {
        return Tanglewick::EnumSets::TrainWeaponType::Turret;
    }
    void AttackLogic() override {
        calls.push_back(object().name() + ":logic");
        if (!IsReady()) return;
        shots.push_back(platform::Time::time());
        cooldownTimer = cooldown;
    }
    void AttackAnimation() override { calls.push_back(object().name() + ":animation"); }
    UnitInfo* Train() const { return Parent.get(); }

    static void describe(platform::ComponentDescribe<ProbeWeapon>& d) { describeWeapon(d); }
};
