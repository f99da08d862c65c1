#pragma once
#include <array>
#include <vector>

#include "Train/MissileLauncher.h"
#include "Train/TrainWeapon/TrainWeapon.h"

// The missile weapon: each frame its first two launchers fire, by their own cooldowns, at an
// enemy drawn at random from the register (dying ones too), from the launch points 0 and 1.
// A launcher's cooldown runs only in frames in which an enemy was drawn.
class TrainWeaponMissile : public TrainWeapon {
public:
    Tanglewick::EnumSets::TrainWeaponType WeaponType() const override {
        return Tanglewick::EnumSets::TrainWeaponType::Missile;
    }
    void AttackLogic() override { LaunchMissileSkill(); }
    void AttackAnimation() override {}
    // The launch points: _launchers, else attackPoints, else the weapon itself (which then
    // becomes its attack point).
    const std::vector<platform::Ref<platform::SceneObject>>& launchers();
    void LaunchMissileSkill();
    const MissileLauncher& Launcher(size_t i) const { return m_MissileLaunchers.at(i); }

    // Makes the launchers; the train unit is not bound, as nothing here reads it.
    void onStart() override;
    static void describe(platform::ComponentDescribe<TrainWeaponMissile>& d);

private:
    static constexpr int kFiringLaunchers = 2;

    std::vector<platform::Ref<platform::SceneObject>> _launchers;
    std::array<MissileLauncher, 4> m_MissileLaunchers;
};
