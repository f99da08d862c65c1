#pragma once
#include "Train/TrainWeapon/TrainWeapon.h"

// Runs a weapon every frame as its car does: after the weapon's own cooldown step.
struct WeaponRunner : platform::Component {
    platform::Ref<TrainWeapon> weapon;
    void onFrame() override {
        if (TrainWeapon* w = weapon.get()) {
            w->AttackLogic();
            w->AttackAnimation();
        }
    }
};
