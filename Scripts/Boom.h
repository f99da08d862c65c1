#pragma once
#include "IDamageInterface.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"

// A blast: a box trigger that comes on delayTime after the blast is made and hits every hostile
// target entering it (once per entry, those already inside when it comes on included) until
// the blast ends lifeTime after it was made. Made from a template and destroyed, not pooled.
class Boom : public platform::Component, public IAttack {
public:
    static constexpr float kForce = 20;

    float lifeTime = 1;
    float delayTime = 0.3f;
    int damage = 1;

    // Deals the blast's own damage; damageValue is not used.
    void DoDamage(IDamageable& damageable, int damageValue, float force) override;
    // Switches the area on.
    void DelayBoxCollider();
    // Ends the blast: its object goes off and is destroyed.
    void LifeTime();
    // Switches the blast's object off, without destroying it.
    void DeleteBullet();

    void onEnable() override;
    void onTriggerEnter(platform::Collider2D& other) override;
    static void describe(platform::ComponentDescribe<Boom>& d);

private:
    platform::Ref<platform::BoxCollider2D> boxCollider;
};
