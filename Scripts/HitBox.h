#pragma once
#include "IDamageInterface.h"
#include "platform/core/Engine.h"

// Sits on a collider of a damageable object and names the object the hits belong to.
class HitBox : public platform::Component {
public:
    // The damageable of the designated object, or nothing (also when none is designated).
    IDamageable* GetDamageable() const;
    void SetTarget(platform::SceneObject* target) { targetDamageable = target; }

    static void describe(platform::ComponentDescribe<HitBox>& d);

private:
    platform::Ref<platform::SceneObject> targetDamageable;
};
