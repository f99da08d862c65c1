#include "Prototype/Enemy.h"

#include "PlayerAttr.h"
#include "Prototype/BodyColliders.h"
#include "Prototype/WeaponTags.h"
#include "Unit/UnitInfo.h"
#include "Utilities/PoolManager.h"

using namespace platform;

namespace {
constexpr int kBodyTrack = 0;
constexpr int kOverlayTrack = 1;
constexpr float kKnockBack = 0.25f;
constexpr double kHurtInterval = 1;
constexpr double kSlideSeconds = 0.2;
constexpr double kLieSeconds = 2;

// Why the unit has no pool to go back to; empty when it has one.
std::string MissingPool(const UnitInfo* unit, const PoolManager* pools) {
    if (!unit) return "it has no UnitInfo";
    if (!pools) return "there is no PoolManager";
    if (!pools->UnitPools().contains(unit->ID())) return "Unit[" + unit->ID() + "] not exist!";
    return "";
}
} // namespace

void Enemy::describe(ComponentDescribe<Enemy>& d) {
    d.field("health", &Enemy::health)
        .field("damage", &Enemy::damage)
        .field("moveSpeed", &Enemy::moveSpeed)
        .field("moveAnim", &Enemy::moveAnim)
        .field("target", &Enemy::target)
        .method("Reset", &Enemy::Reset);
}

void Enemy::onCreate() {
    waitTime = kHurtInterval;
    body = getComponent<Body2D>();
    animation = getComponent<SkeletonAnimation>();
    if (body && animation) return;
    Log::error("Enemy on '" + object().name() + "' needs a Body2D and a SkeletonAnimation on its object; it stays off");
    setEnabled(false);
}

void Enemy::onFrame() {
    if (dead) return;
    Body2D* b = body.get();
    if (!b) return;
    // No target: nowhere to go.
    Vec3 d = target ? target->position() - position() : Vec3{};
    float length = d.length();
    Vec3 u = length > kNormaliseEpsilon ? d / length : Vec3{};
    // Only x and y of the direction in space: a depth difference slows the chase.
    b->setVelocity({u.x * moveSpeed, u.y * moveSpeed});
    if (hitAnim) {
        b->setVelocity({moveSpeed * -hitMultiplier, 0});
        return;
    }
    float vx = b->velocity().x;
    if (vx > 0) object().setLocalRotation(Quat::identity());
    else if (vx < 0) object().setLocalRotation(flippedRotation);
}

void Enemy::onTriggerEnter(Collider2D& other) {
    if (IsBulletOrSword(other)) {
        // Health is tested before it is lowered: health h survives h hits.
        if (curHealth <= 0) Die();
        else Hit(other);
    } else if (other.tag() == "Player") {
        if (cor) stopRoutine(cor);
        cor = startRoutine(HurtCor(&other));
    }
}

void Enemy::onTriggerExit(Collider2D& other) {
    if (other.tag() != "Player" || !cor) return;
    stopRoutine(cor);
    cor = {};
}

void Enemy::Hit(const Collider2D& other) {
    hitMultiplier = other.object().position().x > position().x ? kKnockBack : -kKnockBack;
    hitAnim = true;
    if (SkeletonAnimation* skeleton = animation.get()) {
        auto entry = skeleton->state().setAnimation(kBodyTrack, "hit1", false);
        entry->onComplete = {*this, [this](TrackEntry&) {
                                 if (SkeletonAnimation* s = animation.get())
                                     s->state().setAnimation(kBodyTrack, moveAnim, true);
                                 hitAnim = false;
                             }};
    }
    if (Body2D* b = body.get()) b->setVelocity({-b->velocity().x, 0});
    --curHealth;
}

void Enemy::Die() {
    SkeletonAnimation* skeleton = animation.get();
    if (skeleton) skeleton->state().setAnimation(kBodyTrack, "hitBig", false);
    SetBodyColliders(object(), false);
    if (skeleton) skeleton->state().setAnimation(kOverlayTrack, "reset", true);
    dead = true;
    startRoutine(DeathRoutine());
}

Routine Enemy::HurtCor(Ref<Collider2D> collider) {
    for (;;) {
        Collider2D* c = collider.get();
        PlayerAttr* attr = c ? c->object().getComponent<PlayerAttr>() : nullptr;
        // Something tagged "Player" that has no health to lose: nothing to hurt.
        if (!attr) co_return;
        attr->GetHurt(damage);
        co_await waitSeconds(waitTime);
    }
}

Routine Enemy::DeathRoutine() {
    // The body slides on with its last velocity, since the frame step stops once dead.
    co_await waitSeconds(kSlideSeconds);
    if (Body2D* b = body.get()) b->setVelocity({0, 0});
    co_await waitSeconds(kLieSeconds);
    ReturnToPool();
}

void Enemy::ReturnToPool() {
    UnitInfo* unit = getComponent<UnitInfo>();
    PoolManager* pools = PoolManager::GetInstance();
    if (unit && pools && pools->IsUnitInUse(*unit)) {
        pools->ReleaseUnit(unit);
        return;
    }
    // Not one a pool handed out (its scene placed it): it goes off where it is and leaves with its
    // scene, instead of riding under the kept pool manager into the scenes after it.
    if (std::string missing = MissingPool(unit, pools); !missing.empty())
        Log::error("Enemy on '" + object().name() + "' has no unit pool to go back to (" + missing +
                   "); it is switched off");
    object().setActive(false);
}

void Enemy::Reset() {
    dead = false;
    curHealth = health;
    SetBodyColliders(object(), true);
    if (SkeletonAnimation* skeleton = animation.get()) skeleton->state().setAnimation(kBodyTrack, moveAnim, true);
}
