#pragma once
#include <memory>
#include <string>

#include "Enemy/EntityAnimationController.h"
#include "HitBox.h"
#include "IDamageInterface.h"
#include "ScheduleSystem.h"
#include "Unit/UnitInfo.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"

// What makes a pooled unit an enemy: it chases its target through a navigation agent lent by
// the enemy registry, deals contact damage, is knocked back and flashes when hit, dies in
// timed steps with a loot roll and leaves the view. The registry, not the engine, runs its
// per-frame update (OnUpdate).
class EnemyBaseController : public platform::Component, public IDamageable, public IAttack {
public:
    using EnemyBehaviour = Tanglewick::EnumSets::EnemyBehaviour;

    EnemyBehaviour State() const { return _behaviour; }
    bool NeedRemove = false;
    platform::Ref<platform::SceneObject> target;

    void RefreshStateData(int level);
    // The spawn reset: scheduler cleared, agent taken and placed, navigation started, walk
    // animation, drawing on, removal mark cleared.
    void Reset();
    void OnUpdate();
    void ReleaseNavAgent();
    void SetVisible(bool vis);
    platform::NavAgent* GetNavAgent() const { return navAgent.get(); }

    void DamageTaken(int damageValue, float force) override;
    UnitInfo* GetUnitInfo() override { return unitInfo.get(); }
    void SetUnitInfo(UnitInfo* unit) override { unitInfo = unit; }
    Tanglewick::EnumSets::HostilityIdentifier GetHostility() override {
        return Tanglewick::EnumSets::HostilityIdentifier::Hostile;
    }
    void DoDamage(IDamageable& damageable, int damageValue, float force) override;

    void ChangeBehaviourState(EnemyBehaviour state);
    void RunBehaviour(EnemyBehaviour state);
    void SetTarget(platform::SceneObject* t) { target = t; }
    void SetMoveSpeed(float speed);
    void StartNavigation();
    void StopNavigation();
    void SetNavigationTarget(const platform::SceneObject& t);
    void UpdateFacingDirection();
    void ReSetNav();
    platform::Vec2 GetDirection() const;

    // Seconds on the enemy's own clock; it runs on across the enemy's lives.
    float InternalTime() const { return m_EntityInternalTimer; }

    void onCreate() override;
    void onAfterFrame() override;
    void onTriggerEnter(platform::Collider2D& other) override;
    void onTriggerExit(platform::Collider2D& other) override;
    void onDestroy() override;
    void onDisable() override;
    static void describe(platform::ComponentDescribe<EnemyBaseController>& d);

protected:
    virtual void ChaseTarget();
    virtual void Attack();
    virtual void Dead();
    virtual void OnSpawn();
    virtual void SpawnRewardOnKill();

    bool Alive() const { return unitInfo && !unitInfo->isDead(); }
    float Prop(PropertyType type) { return unitInfo->Value(type); }
    void SetState(EnemyBehaviour s) { _behaviour = s; }

    template <class T>
    static void describeEnemy(platform::ComponentDescribe<T>& d) {
        d.field("animation", &EnemyBaseController::animation)
            .field("attackBounds", &EnemyBaseController::attackBounds)
            .field("hitBounds", &EnemyBaseController::hitBounds)
            .field("attackAnimName", &EnemyBaseController::attackAnimName)
            .field("walkAnimName", &EnemyBaseController::walkAnimName)
            .field("deadAnimName", &EnemyBaseController::deadAnimName);
    }

    platform::Ref<platform::SkeletonAnimation> animation;
    platform::Ref<platform::Collider2D> attackBounds;
    platform::Ref<platform::Collider2D> hitBounds;
    std::string attackAnimName;
    std::string walkAnimName;
    std::string deadAnimName;
    ScheduleSystem m_Schedule;
    std::unique_ptr<EntityAnimationController> m_AnimController;
    bool m_AllowUpdateDirection = true;
    float m_NoAttackTimer = 0;
    platform::Ref<platform::NavAgent> navAgent;

private:
    bool Holds(const platform::NavAgent* agent) const { return agent && agent->enabled(); }

    float DamageableTime = -1;
    // The character's damage target while the contact lasts.
    platform::Ref<IDamageable> damageable;
    float m_EntityInternalTimer = 0;
    platform::TweenSequence hurtEffectTweenSequence;
    EnemyBehaviour _behaviour = EnemyBehaviour::ChaseTarget;
    platform::Ref<UnitInfo> unitInfo;
    bool isFacingLeft = false;
    int frames = 0;
};
