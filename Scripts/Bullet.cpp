/*
 * Moves a pooled bullet, finds what it touches and decides how the flight goes on. A shot is taken
 * from the pool, which should enable it, and then placed by ReStart. Each frame moves it and
 * checks range and life; each contact goes through DoDamage, which pierces, ricochets or releases
 * it. The active flag is shared by these paths and stops both movement and damage.
 */
#include "Bullet.h"

#include "Enemy/EnemyManager.h"
#include "HitBox.h"
#include "Utilities/PoolManager.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"

using namespace platform;
using Tanglewick::EnumSets::HostilityIdentifier;

namespace {
// The distance test runs on every third moving frame only.
constexpr int kDistanceTestEvery = 3;
} // namespace

void Bullet::describe(ComponentDescribe<Bullet>& d) {
    d.field("bulletSpeed", &Bullet::bulletSpeed)
        .field("lifeTime", &Bullet::lifeTime)
        .field("damage", &Bullet::damage)
        .field("piercing", &Bullet::piercing)
        .field("ricochet", &Bullet::ricochet)
        .field("MaxDistance", &Bullet::MaxDistance);
}

Bullet& Bullet::TakeFromPool() {
    PoolManager& pools = PoolManager::Required();
    SceneObject& made = pools.GetObject("Bullet");
    if (auto* bullet = made.getComponent<Bullet>()) return *bullet;
    // Hands the object back before throwing, so a wrong template does not leave it checked out of
    // the pool.
    pools.Release("Bullet", &made);
    throw std::runtime_error("The template Bullet has no Bullet on its root");
}

void Bullet::ReStart(Vec3 pos, Quat rot, Vec3 scal, int pier, int rico) {
    object().setPosition(pos);
    object().setRotation(rot);
    object().setLocalScale(scal);
    piercing = pier;
    ricochet = rico;
    StartPos = pos;
    // Without this, a reused bullet would ignore the target that ended its previous flight.
    lastDmged = nullptr;
}

void Bullet::onEnable() {
    active = true;
    leftLife = lifeTime;
}

void Bullet::onDisable() { active = false; }

void Bullet::onFrame() {
    const float dt = Time::deltaTime();
    if (active) {
        SceneObject& o = object();
        Vec3 forward = o.rotation() * Vec3{1, 0, 0};
        o.setPosition(o.position() + forward * (bulletSpeed * dt));
        ++frames;
        // The bullet can pass MaxDistance before a test notices: at speed 200 and 0.02 s a frame
        // it covers 4 units a frame, 12 between tests.
        if (frames % kDistanceTestEvery == 0 && distance(StartPos, o.position()) > MaxDistance) {
            DeleteBullet();
            // Leaves at once, so the life check below cannot release the same bullet a second
            // time.
            return;
        }
    }
    leftLife -= dt;
    if (leftLife < 0) DeleteBullet();
}

void Bullet::onTriggerEnter(Collider2D& other) {
    if (IDamageable* target = HitBox::DamageableOf(other)) DoDamage(*target, damage, kForce);
}

void Bullet::DoDamage(IDamageable& damageable, int, float force) {
    // Ended already (at a hit earlier in this step, say): a bullet that is gone hits nobody.
    if (!active) return;
    if (damageable.GetHostility() != HostilityIdentifier::Hostile) return;
    // Only the latest target is remembered. Touching A twice in a row hurts it once, but A, B, A
    // hurts A twice.
    if (lastDmged.get() == &damageable) return;
    lastDmged = &damageable;
    damageable.DamageTaken(damage, force);
    // The counters are read before they are spent: with piercing 1 and ricochet 0, the first hit
    // pierces and the second ends the flight.
    if (ricochet <= 0) {
        if (piercing <= 0) {
            active = false;
            DeleteBullet();
        } else {
            Piercing();
        }
    } else if (piercing <= 0 || Random::range(0, 100) < 50) {
        Ricochet(damageable);
    } else {
        Piercing();
    }
}

void Bullet::Piercing() {
    --piercing;
    // Each pierce or ricochet grants a full new life, but StartPos stays, so the range still
    // counts from the firing point.
    leftLife = lifeTime;
}

void Bullet::Ricochet(IDamageable& damageable) {
    --ricochet;
    leftLife = lifeTime;
    Vec3 d = FindNearestEnemy(damageable.GetUnitInfo());
    // (1, 1, 1) is the answer for no other enemy; the bullet then leaves in a random direction in
    // the plane.
    if (d == Vec3::one()) {
        Vec2 r = Random::insideUnitCircle();
        d = {r.x, r.y, 0};
    }
    // Only the heading turns: x along d. A draw too short to have a direction keeps the old one.
    Vec3 heading = d.normalised();
    if (heading.sqrLength() == 0) return;
    object().setRotation(Quat::fromToRotation({1, 0, 0}, heading));
}

Vec3 Bullet::FindNearestEnemy(const UnitInfo* except) const {
    Vec3 result = Vec3::one();
    EnemyManager* registry = EnemyManager::Singleton();
    if (!registry) return result;
    const Vec3 here = object().position();
    float best = kMaxFloat;
    for (const Vec3& p : registry->GetEnemyPositions(except)) {
        // Squared lengths order the same way as lengths, so no root is needed. On a tie the
        // earlier position wins.
        float d2 = (p - here).sqrLength();
        if (d2 < best) {
            best = d2;
            result = p - here;
        }
    }
    return result;
}

void Bullet::DeleteBullet() { PoolManager::Required().Release("Bullet", &object()); }
