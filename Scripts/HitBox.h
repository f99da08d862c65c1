#pragma once
#include "IDamageInterface.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"

// Sits on a collider of a damageable object and names the object the hits belong to.
class HitBox : public platform::Component {
public:
    // The damageable of the designated object, or nothing (also when none is designated).
    IDamageable* GetDamageable() const;
    // What a collider touched serves: the damageable of its hit box, or nothing when it has no
    // hit box or its hit box serves none.
    static IDamageable* DamageableOf(const platform::Collider2D& touched);
    void SetTarget(platform::SceneObject* target) { targetDamageable = target; }

    static void describe(platform::ComponentDescribe<HitBox>& d);

private:
    platform::Ref<platform::SceneObject> targetDamageable;
};
