#include "Exp.h"

#include "ExpCollectForceField.h"
#include "GameManager.h"
#include "Utilities/PoolManager.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {
// A pickup further than this from the magnet gives up.
constexpr float kGiveUpDistance = 30;
constexpr float kHopSeconds = 0.4f;
} // namespace

void Exp::describe(ComponentDescribe<Exp>& d) {
    d.field("exp", &Exp::exp).field("rb", &Exp::rb).field("jumpPower", &Exp::jumpPower).field("shadow", &Exp::shadow);
}

void Exp::ReStart() {
    GameManager* game = GameManager::Singleton();
    SceneObject* player = game ? game->Player.get() : nullptr;
    unifo = player ? player->getComponent<UnitInfo>() : nullptr;
    if (jumpComplete) return;
    // A hop of the pickup's previous life must not steer this one.
    hop.kill();
    shadowHop.kill();
    Vec2 u = Random::insideUnitCircle();
    Vec3 offset{u.x * jumpPower * 3, u.y * jumpPower * 3, 0};
    hop = Tweens::jump(object(), object().position() + offset, 2 * jumpPower, 1, kHopSeconds);
    hop.setEase(Ease::Linear).onComplete({*this, [this] { jumpComplete = true; }});
    if (auto* s = shadow.get()) {
        shadowHop = Tweens::move(*s, s->position() + offset, kHopSeconds);
        shadowHop.setEase(Ease::Linear);
    }
}

bool Exp::IsExpFull() const {
    UnitInfo* u = unifo.get();
    return !u || !ExpCollectForceField::HasRoom(*u);
}

void Exp::onFrame() {
    SceneObject* target = targetTransform.get();
    if (!target) return;
    Vec3 delta = target->position() - object().position();
    if (delta.length() > kGiveUpDistance) {
        ReturnToPool();
        return;
    }
    Vec2 dir = delta.xy().normalised();
    float speed = maxVelocity + (unifo ? (*unifo)[PropertyType::MoveSpeed].Value() : 0.0f);
    if (auto* body = rb.get()) body->setVelocity(dir * speed);
}

void Exp::onDisable() {
    // Back in its pool, a pickup is on nobody's way: a new battle's backpack has its full room.
    ExpCollectForceField::Unreserve(*this);
    // Nor does it fly on when it is dropped again: its body keeps its velocity while switched off.
    if (auto* body = rb.get()) body->setVelocity({0, 0});
    hop.kill();
    shadowHop.kill();
}

void Exp::onTriggerEnter(Collider2D& other) {
    if (!other.object().compareTag("Player")) return;
    if (isUsed) return;
    if (IsExpFull() && !ExpCollectForceField::IsReserved(*this)) return;
    UnitInfo* u = unifo.get();
    if (!u) return;
    isUsed = true;
    u->SetResource(ResourceType::BackpackItemCount, u->GetResource(ResourceType::BackpackItemCount) + 1);
    if (OnReachCallback) OnReachCallback();
    object().setActive(false);
    ReturnToPool();
}

void Exp::ReturnToPool() {
    targetTransform = nullptr;
    if (auto* pools = PoolManager::GetInstance()) pools->Release("Exp", &object());
}
