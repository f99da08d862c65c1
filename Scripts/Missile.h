#pragma once
#include "Barrage/BezierCurveTool.h"
#include "IDamageInterface.h"
#include "platform/core/Engine.h"

// The pooled missile (pool "Missile3"): it flies a cubic arc from its launch point to where its
// target stood at launch, 12 units above both ends, in the straight-line distance over its
// speed, and there asks the blast service for a blast. It is always one step behind the point
// it computed: it stands at the last one, facing the next. Its life ends lifeTime after it was
// taken from the pool, arrived or not.
class Missile : public platform::Component, public IAttack {
public:
    // Height of the arc's inner control points above its two ends.
    static constexpr float kArcHeight = 12;

    // The flight: where the missile is, where it goes next, and for how long.
    class LocusBezierCurve {
    public:
        platform::Ref<platform::SceneObject> owner;
        BezierCurveTool::Bezier3 bezier;
        bool isPlaying = false;

        void Init(platform::Vec3 from, platform::Vec3 to, platform::SceneObject* target, float speed);
        void StartBezier(platform::Vec2 p0, platform::Vec2 p1, platform::Vec2 p2, platform::Vec2 p3);
        void SetNext(float dt, platform::Vec2 pos);
        // One frame of the flight; true once it has arrived.
        bool MoveNext();

        float TotalTime() const { return m_TotalTime; }
        platform::Vec2 TargetPosition() const { return m_TargetPosition; }
        platform::SceneObject* Target() const { return m_Target.get(); }

    private:
        platform::Ref<platform::SceneObject> m_Target;
        float m_Speed = 0;
        platform::Vec2 m_TargetPosition;
        float m_TotalTime = 0;
        float m_Time = 0;
        platform::Vec2 m_Next;
    };

    float speed = 10;
    float lifeTime = 10;
    int damage = 1;
    LocusBezierCurve locus;

    void Play(platform::Vec3 selfPosition, platform::Vec3 targetPosition, platform::SceneObject* target);
    // The arrival: a blast where the missile is, then the missile ends. Neither damageable nor
    // force is used; the blast deals its own damage.
    void DoDamage(IDamageable& damageable, int damageValue, float force) override;
    void DeleteMissile();

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    static void describe(platform::ComponentDescribe<Missile>& d);

private:
    void Arrive(int damageValue);

    bool active = true;
};
