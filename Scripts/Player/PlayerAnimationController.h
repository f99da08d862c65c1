#pragma once
#include <array>
#include <map>
#include <string>

#include "Player/PlayerStates.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Engine.h"

class PlayerController;

// Drives the character's skeleton on track 0 from the controller's states: idle and walk by
// facing, a melee or ranged attack that cannot be interrupted (its start runs the melee or range
// callback), and the Fly skill with start and completion actions. Repeats of the animation
// started last, and every request while a locked animation plays, change nothing.
class PlayerAnimationController : public platform::Component {
public:
    using Action = platform::Callback<>;

    void Play(const std::string& animName, bool loop, int trackIndex, float playSpeed, const Action& OnStart,
              Action OnComplete, bool locke);
    void SetPlayerAnimation(PlayerMovementState movementState, PlayerAttackState attackState,
                            PlayerSkillState skillState);
    void InitAnimationTracks();
    void Idle();
    void Walk();
    void MeleeAttack();
    void RangeAttack();
    void Fly();

    PlayerAnimationController& SetSkillOnStart(PlayerSkillState skill, Action action);
    PlayerAnimationController& SetSkillOnInterrupt(PlayerSkillState skill, Action action);
    PlayerAnimationController& SetSkillOnComplete(PlayerSkillState skill, Action action);
    // The stored action; a skill without one is an error (std::out_of_range).
    const Action& SkillOnStart(PlayerSkillState skill) const { return m_SkillsOnAnimationStartEvents.at(skill); }
    const Action& SkillOnInterrupt(PlayerSkillState skill) const {
        return m_SkillsOnAnimationInterruptEvents.at(skill);
    }
    const Action& SkillOnComplete(PlayerSkillState skill) const { return m_SkillsOnAnimationCompleteEvents.at(skill); }
    PlayerAnimationController& SetOnMeleeAttackAction(Action action);
    PlayerAnimationController& SetOnRangeAttackAction(Action action);
    void SetDirection(PlayerDirection dir) { direction = dir; }

    float MeleeSpeed() const { return m_MeleeAttackSpeed; }
    void SetMeleeSpeed(float v);
    float RangeSpeed() const { return m_RangeAttackSpeed; }
    void SetRangeSpeed(float v) { m_RangeAttackSpeed = v; }
    const std::string& LastAnimation() const { return lastAniName; }
    bool Locked() const { return bLock; }

    void onStart() override;
    static void describe(platform::ComponentDescribe<PlayerAnimationController>& d);

private:
    const std::string& ByDirection(const std::array<std::string, 4>& names) const;

    platform::Ref<platform::SkeletonAnimation> animation;
    std::array<std::string, 4> MoveAni;
    std::array<std::string, 4> AttackAni;
    std::array<std::string, 4> IdleAni;
    std::string FlyAni;
    Action m_OnMeleeAttack;
    Action m_OnRangeAttack;
    platform::Ref<PlayerController> playercontrol;
    PlayerDirection direction = PlayerDirection::Right;
    float m_MeleeAttackSpeed = 1;
    float m_RangeAttackSpeed = 1;
    std::map<PlayerSkillState, Action> m_SkillsOnAnimationStartEvents;
    std::map<PlayerSkillState, Action> m_SkillsOnAnimationInterruptEvents;
    std::map<PlayerSkillState, Action> m_SkillsOnAnimationCompleteEvents;
    std::string lastAniName;
    bool bLock = false;
};
