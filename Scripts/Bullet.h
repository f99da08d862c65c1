#pragma once
#include "IDamageInterface.h"
#include "platform/core/Engine.h"

class UnitInfo;

// The pooled straight projectile: it flies along its own x axis, hits the first hostile target
// it touches, and then pierces it, ricochets toward the nearest other enemy, or ends. It ends
// (back to the pool "Bullet") when its life runs out, when it is farther than MaxDistance from
// where it was fired, or at a hit with nothing left to pierce or ricochet. ReStart places a
// shot; the values it leaves alone (damage, speed, range, life) stay those of the last use.
class Bullet : public platform::Component, public IAttack {
public:
    static constexpr float kForce = 10;

    float bulletSpeed = 200;
    float lifeTime = 5;
    int damage = 1;
    int piercing = 0;
    int ricochet = 0;
    float MaxDistance = 10;

    // A bullet out of the pool "Bullet", switched on, for the caller to ReStart; an error when
    // the pool's template has no Bullet.
    static Bullet& TakeFromPool();

    void ReStart(platform::Vec3 pos, platform::Quat rot, platform::Vec3 scal, int pier, int rico);
    // Deals the bullet's own damage; damageValue is not used. A bullet that has ended deals none.
    void DoDamage(IDamageable& damageable, int damageValue, float force) override;
    void Ricochet(IDamageable& damageable);
    void Piercing();
    // The offset to the nearest living enemy other than except's, or (1, 1, 1) when there is none.
    platform::Vec3 FindNearestEnemy(const UnitInfo* except) const;
    void DeleteBullet();

    bool Active() const { return active; }
    float LeftLife() const { return leftLife; }
    platform::Vec3 FiredFrom() const { return StartPos; }
    int MovingFrames() const { return frames; }

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    void onTriggerEnter(platform::Collider2D& other) override;
    static void describe(platform::ComponentDescribe<Bullet>& d);

private:
    bool active = true;
    float leftLife = 0;
    platform::Vec3 StartPos;
    int frames = 0;
    platform::Ref<IDamageable> lastDmged;
};
