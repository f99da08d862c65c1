#include "Missile.h"

#include <cmath>

#include "BoomImpactPool.h"
#include "Utilities/PoolManager.h"

using namespace platform;

namespace {
// The radius a missile asks of its blast (which keeps its own area).
constexpr float kBlastRadius = 1;
} // namespace

void Missile::describe(ComponentDescribe<Missile>& d) {
    d.field("speed", &Missile::speed)
        .field("lifeTime", &Missile::lifeTime)
        .field("damage", &Missile::damage)
        .method("DeleteMissile", &Missile::DeleteMissile);
}

void Missile::onEnable() {
    active = true;
    invoke("DeleteMissile", lifeTime);
}

void Missile::onDisable() {
    active = false;
    // Back in the pool, however it got there: a later use must not end at this use's time.
    cancelInvoke("DeleteMissile");
}

void Missile::onFrame() {
    if (active && locus.MoveNext()) Arrive(damage);
}

void Missile::Play(Vec3 selfPosition, Vec3 targetPosition, SceneObject* target) {
    locus = LocusBezierCurve();
    locus.owner = &object();
    locus.Init(selfPosition, targetPosition, target, speed);
}

void Missile::DoDamage(IDamageable&, int damageValue, float) { Arrive(damageValue); }

void Missile::Arrive(int damageValue) {
    if (BoomImpactPool* blasts = BoomImpactPool::instance())
        blasts->PlayBoomImpact(object().position(), damageValue, kBlastRadius);
    DeleteMissile();
}

void Missile::DeleteMissile() {
    PoolManager::Required().Release("Missile3", &object());
    cancelInvoke("DeleteMissile");
}

void Missile::LocusBezierCurve::Init(Vec3 from, Vec3 to, SceneObject* target, float speed) {
    m_Speed = speed;
    m_Target = target;
    owner->setPosition(from);
    m_TargetPosition = to.xy();
    isPlaying = true;
    StartBezier(from.xy(), from.xy() + Vec2{0, kArcHeight}, to.xy() + Vec2{0, kArcHeight}, to.xy());
}

void Missile::LocusBezierCurve::StartBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    bezier.Init(p0, p1, p2, p3);
    m_TotalTime = distance(p3, p0) / m_Speed;
    // No length and no speed (0 / 0): there is nowhere to fly, so the flight is over at once.
    if (std::isnan(m_TotalTime)) m_TotalTime = 0;
    m_Time = 0;
    SetNext(Time::deltaTime(), p0);
}

void Missile::LocusBezierCurve::SetNext(float dt, Vec2 pos) {
    m_Time += dt;
    // A flight without length is at its end from the start (the quotient would be infinite).
    float t = m_TotalTime == 0 ? 1 : m_Time / m_TotalTime;
    m_Next = bezier.GetPoint(t);
    // The y axis along the step; a step of no length faces up.
    owner->setRotation(Quat::fromToRotation({0, 1, 0}, Vec3(m_Next - pos)));
}

bool Missile::LocusBezierCurve::MoveNext() {
    if (!isPlaying) return false;
    if (m_Time >= m_TotalTime) return true;
    owner->setPosition({m_Next.x, m_Next.y, 0});
    SetNext(Time::deltaTime(), m_Next);
    return false;
}
