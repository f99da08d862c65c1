/*
 * Declares a component that is at once a damage receiver, an attacker and the owner of the
 * character's per-frame state. The lifecycle overrides drive the private stages, which pass
 * results to one another through the m_ members; the public getters expose those results without
 * letting callers change them. The OnPlayer and On...Change methods are public callback targets,
 * registered in onStart with the animation controller and the unit. Links to scene objects are
 * held as Ref and tested before use where they may be absent.
 */
#pragma once
#include <memory>
#include <vector>

#include "CAnimation.h"
#include "IDamageInterface.h"
#include "Player/PlayerAnimationController.h"
#include "Player/PlayerStateData.h"
#include "Player/PlayerStates.h"
#include "ScheduleSystem.h"
#include "UI/JoyStick.h"
#include "Unit/UnitInfo.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/ContactFilter2D.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"

// The steered character: each physics step turns the stick and the keys into the body's
// velocity; each frame it picks the nearest enemy hit box in range, faces it, starts attacks by
// its cooldown, drives its animation, runs its delayed actions and stays inside the view. It
// takes damage with a red flash. Its live stats are the properties of its unit.
class PlayerController : public platform::Component, public IDamageable, public IAttack {
public:
    // World position the character is heading for, rewritten by each steered physics step; equal
    // to its own position when it has no heading.
    platform::Vec2 NavTargetPosition{};
    // Speed for the current step. UserInput reloads it from the unit, so a value written from
    // outside lasts until the next physics step.
    float MoveSpeed = 1;

    void DamageTaken(int damageValue, float force) override;
    UnitInfo* GetUnitInfo() override { return unitInfo.get(); }
    // onStart replaces whatever was set before it with the UnitInfo found on the same object.
    void SetUnitInfo(UnitInfo* unit) override { unitInfo = unit; }
    // DoDamage strikes Hostile targets alone, so this answer keeps one player character from
    // hurting another through it.
    Tanglewick::EnumSets::HostilityIdentifier GetHostility() override {
        return Tanglewick::EnumSets::HostilityIdentifier::Player;
    }
    void DoDamage(IDamageable& damageable, int damageValue, float force) override;

    void OnBackpackItemCountChange(float value);
    void OnShardPickupRadiusChange(float origin, float value);
    void OnWalkSpeedChange(float origin, float value);

    // The attacks, wired to the animation control at start.
    void OnPlayerMeleeAttack();
    void OnPlayerRangeAttack();
    void OnPlayerDashStart();
    void OnPlayerDashEnd();
    void TransferLootToTrain();
    platform::Routine TransferLoot();

    PlayerBehaviourState BehaviourState() const { return m_BehaviourState; }
    PlayerAttackState AttackState() const { return m_PlayerAttackState; }
    PlayerMovementState MovementState() const { return m_PlayerMoveState; }
    PlayerSkillState SkillState() const { return m_PlayerSkillState; }
    PlayerDirection Direction() const { return direction; }
    platform::SceneObject* AttackTarget() const { return m_AttackTarget.get(); }
    float AttackTimer() const { return AtkCD; }
    const ScheduleSystem& Schedule() const { return m_ScheduleSystem; }

    void onCreate() override;
    void onStart() override;
    void onFixedStep() override;
    void onFrame() override;
    void onDestroy() override;
    // Enter and stay share one handler, because UserInput sets the navigation target anew each
    // step and a lasting contact has to cancel it again.
    void onCollisionEnter(const platform::Collision2D& c) override { AvoidObstacle(c); }
    void onCollisionStay(const platform::Collision2D& c) override { AvoidObstacle(c); }
    static void describe(platform::ComponentDescribe<PlayerController>& d);

private:
    void UserInput();
    void MouseNavigationAndPositionControl();
    void SearchEnemy();
    void UpdateFacingDirection();
    void AutoAttack();
    void UseSkill();
    void UpdatePosition();
    void AvoidObstacle(const platform::Collision2D& c);
    void MeleeHit();
    // Needs a unit: it dereferences unitInfo without a test, so entry points such as onFrame and
    // UserInput return early when there is none.
    float Prop(PropertyType type) { return unitInfo->Value(type); }

    // The source asset, which is copied in onCreate and not changed by this class.
    std::shared_ptr<PlayerStateData> stateData;
    platform::Ref<PlayerAnimationController> animationController;
    platform::Ref<platform::Collider2D> hitBox;
    platform::Ref<platform::Collider2D> attackBox;
    platform::ContactFilter2D contactFilter;
    platform::Ref<platform::Collider2D> rangeAttackRange;
    platform::Ref<platform::Collider2D> meleeAttackRange;
    platform::ContactFilter2D AttackRangeContactFilter;
    platform::Ref<platform::SceneObject> gunFireTransform;
    platform::Ref<platform::SceneObject> shadow;
    platform::Ref<platform::Body2D> rigidbody2d;
    platform::Ref<platform::SceneObject> backpackStatus;
    platform::Ref<platform::SceneObject> backpackStatusFill;
    platform::Ref<platform::CircleCollider2D> shardPickUpRadiusBound;
    platform::Ref<JoyStick> StickControl;
    platform::Ref<platform::Renderer> render;
    PlayerBehaviourState m_BehaviourState = PlayerBehaviourState::AutoMelee;
    // Worked out again every frame; null when no enemy hit box is in range or during a dash.
    platform::Ref<platform::SceneObject> m_AttackTarget;
    PlayerMovementState m_PlayerMoveState = PlayerMovementState::Idle;
    PlayerAttackState m_PlayerAttackState = PlayerAttackState::StopAttack;
    PlayerSkillState m_PlayerSkillState = PlayerSkillState::NoSkill;
    // Its queued actions point back to this object. Held by value, the queue ends together with
    // the controller.
    ScheduleSystem m_ScheduleSystem;
    // The mode that OnPlayerDashEnd returns to; UserInput stores the outgoing mode here when a
    // mode key is pressed.
    PlayerBehaviourState m_LastBehaviourState = PlayerBehaviourState::AutoRange;
    platform::TweenSequence hurtEffectTweenSequence;
    // Also used as an index into the four attack effects in MeleeHit, so its values must stay
    // within 0 to 3.
    PlayerDirection direction = PlayerDirection::UP;
    // Seconds since the last attack, counting up; an attack may start once it reaches the AtkCD
    // property. It begins at 0, so the first attack has to wait for the cooldown as well.
    float AtkCD = 0;
    platform::Ref<CAnimation> AttackEffectUp;
    platform::Ref<CAnimation> AttackEffectDown;
    platform::Ref<CAnimation> AttackEffectLeft;
    platform::Ref<CAnimation> AttackEffectRight;
    platform::Ref<UnitInfo> unitInfo;
    // Reused by the overlap queries, so a search allocates nothing once warm.
    std::vector<platform::Collider2D*> overlaps;
};
