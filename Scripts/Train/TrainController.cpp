#include "Train/TrainController.h"

#include "Enemy/EnemyBaseController.h"
#include "SoundManager.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collision2D.h"

using namespace platform;

namespace {
constexpr int kEngineEffect = 1;
// An enemy that runs into a car is thrown back along its approach at this speed.
constexpr float kPushBackSpeed = 10;

// The object a solid contact's other side belongs to: its body's, or the collider's own.
SceneObject& otherObjectOf(const Collision2D& collision) {
    if (Body2D* body = collision.otherBody) return body->object();
    return collision.otherCollider->object();
}
} // namespace

void TrainController::describe(ComponentDescribe<TrainController>& d) {
    describeUnit(d);
    d.field("turretPrefab", &TrainController::turretPrefab).field("isMotor", &TrainController::isMotor);
}

void TrainController::onStart() {
    // One source plays the effect, and each call restarts it: one loop however many cars.
    if (SoundManager* sound = SoundManager::GetInstance()) sound->PlayAudio(kEngineEffect, true);
    if (isMotor) OnGet();
    else CreateWeapon();
}

void TrainController::CreateWeapon() {
    if (!turretPrefab) {
        Log::error("TrainController on " + object().name() + ": a carriage without a weapon template has no weapon");
        return;
    }
    SceneObject* made = Engine::current().instantiate(*turretPrefab);
    if (!made) return;
    TrainWeapon* weapon = made->getComponent<TrainWeapon>();
    if (!weapon) {
        Log::error("TrainController on " + object().name() + ": the weapon template '" + turretPrefab->path +
                   "' has no TrainWeapon on its root");
        Engine::current().destroy(*made);
        return;
    }
    weapons.emplace_back(weapon);
}

void TrainController::onFrame() {
    // Every weapon's logic before any animation.
    for (const auto& w : weapons)
        if (TrainWeapon* weapon = w.get()) weapon->AttackLogic();
    for (const auto& w : weapons)
        if (TrainWeapon* weapon = w.get()) weapon->AttackAnimation();
}

void TrainController::onCollisionEnter(const Collision2D& collision) {
    SceneObject& other = otherObjectOf(collision);
    if (!other.compareTag("Enemy")) return;
    auto* enemy = other.getComponent<EnemyBaseController>();
    NavAgent* agent = enemy ? enemy->GetNavAgent() : nullptr;
    if (!agent) return;
    Vec3 v = agent->velocity();
    Vec2 away = Vec2{v.x, v.y}.normalised() * -kPushBackSpeed;
    agent->setVelocity({away.x, away.y, 0});
    agent->resetPath();
}

void TrainController::SetTurretPosition(const std::vector<Ref<SceneObject>>& position) {
    for (size_t i = 0; i < weapons.size() && i < position.size(); ++i) {
        TrainWeapon* weapon = weapons[i].get();
        SceneObject* mount = position[i].get();
        if (weapon && mount) weapon->SetTransformPosition(mount->position());
    }
}
