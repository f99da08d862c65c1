/*
 * Turns the character's movement, attack and skill states into animations on track 0.
 * SetPlayerAnimation picks the requests, small methods choose name, speed and callbacks, and Play
 * alone decides whether a request takes effect. Play's decision rests on two shared members:
 * bLock, held while a locked animation runs, and lastAniName, the animation started last. The
 * skill actions for Fly must be set before the first Fly request.
 */
#include "Player/PlayerAnimationController.h"

#include "Player/PlayerController.h"

using namespace platform;

void PlayerAnimationController::describe(ComponentDescribe<PlayerAnimationController>& d) {
    d.required("animation", &PlayerAnimationController::animation)
        .field("MoveAni", &PlayerAnimationController::MoveAni)
        .field("AttackAni", &PlayerAnimationController::AttackAni)
        .field("IdleAni", &PlayerAnimationController::IdleAni)
        .field("FlyAni", &PlayerAnimationController::FlyAni);
}

void PlayerAnimationController::onStart() { playercontrol = getComponent<PlayerController>(); }

// The facing's numeric value is the index into the four names; at() throws for a value outside 0
// to 3.
const std::string& PlayerAnimationController::ByDirection(const std::array<std::string, 4>& names) const {
    return names.at(static_cast<size_t>(direction));
}

void PlayerAnimationController::Play(const std::string& animName, bool loop, int trackIndex, float playSpeed,
                                     const Action& OnStart, Action OnComplete, bool locke) {
    if (bLock || animName == lastAniName) return;
    // Set first: a name the skeleton lacks throws here, and must not leave a lock that no
    // completion would ever clear.
    auto entry = animation->state().setAnimation(trackIndex, animName, loop);
    bLock = locke;
    lastAniName = animName;
    entry->timeScale = playSpeed;
    // Runs inside Play, after the lock and the name are set, so a request made from this callback
    // already meets the new lock.
    OnStart();
    // OnComplete is captured by value because it runs long after Play has returned. The lock is
    // released after it, so a request it makes during a locked animation is still refused.
    entry->onComplete = {*this, [this, OnComplete](TrackEntry&) {
                             OnComplete();
                             bLock = false;
                         }};
}

void PlayerAnimationController::SetPlayerAnimation(PlayerMovementState movementState, PlayerAttackState attackState,
                                                   PlayerSkillState skillState) {
    // A skill takes precedence: movement and attack are not looked at while one is set.
    if (skillState != PlayerSkillState::NoSkill) {
        Fly();
        return;
    }
    if (movementState == PlayerMovementState::Walk) Walk();
    else if (movementState == PlayerMovementState::Idle) Idle();
    // Comes after the movement request, so the attack replaces it on the track. That request also
    // lets an attack repeat: once an attack has ended, lastAniName still holds its name, and Idle
    // or Walk changes it first, so the same attack name passes Play's check again.
    if (attackState == PlayerAttackState::MeleeAttack) MeleeAttack();
    else if (attackState == PlayerAttackState::RangeAttack) RangeAttack();
}

void PlayerAnimationController::InitAnimationTracks() { Play(IdleAni[0], true, 0, 1, nullptr, nullptr, false); }
void PlayerAnimationController::Idle() { Play(ByDirection(IdleAni), true, 0, 1, nullptr, nullptr, false); }
void PlayerAnimationController::Walk() {
    Play(ByDirection(MoveAni), true, 0, m_MeleeAttackSpeed, nullptr, nullptr, false);
}
void PlayerAnimationController::MeleeAttack() {
    Play(ByDirection(AttackAni), false, 0, m_MeleeAttackSpeed, m_OnMeleeAttack, nullptr, true);
}
// The ranged attack is the melee's twin: the attack animation of the facing, at the range
// attack speed and locked, whose start runs the range callback. This is where the character's
// ranged volley is invoked in play.
void PlayerAnimationController::RangeAttack() {
    Play(ByDirection(AttackAni), false, 0, m_RangeAttackSpeed, m_OnRangeAttack, nullptr, true);
}
void PlayerAnimationController::Fly() {
    // Both lookups come before Play and throw std::out_of_range when no action was stored, so
    // nothing has started by then.
    const Action& start = SkillOnStart(PlayerSkillState::Fly);
    const Action& complete = SkillOnComplete(PlayerSkillState::Fly);
    Play(FlyAni, false, 0, 1, start, complete, false);
}

// Setting an action again replaces the earlier one for that skill. The setters return the
// controller so that calls can be chained.
PlayerAnimationController& PlayerAnimationController::SetSkillOnStart(PlayerSkillState skill, Action action) {
    m_SkillsOnAnimationStartEvents[skill] = std::move(action);
    return *this;
}
PlayerAnimationController& PlayerAnimationController::SetSkillOnInterrupt(PlayerSkillState skill, Action action) {
    m_SkillsOnAnimationInterruptEvents[skill] = std::move(action);
    return *this;
}
PlayerAnimationController& PlayerAnimationController::SetSkillOnComplete(PlayerSkillState skill, Action action) {
    m_SkillsOnAnimationCompleteEvents[skill] = std::move(action);
    return *this;
}
PlayerAnimationController& PlayerAnimationController::SetOnMeleeAttackAction(Action action) {
    m_OnMeleeAttack = std::move(action);
    return *this;
}
PlayerAnimationController& PlayerAnimationController::SetOnRangeAttackAction(Action action) {
    m_OnRangeAttack = std::move(action);
    return *this;
}

// A changed speed also requests a melee attack, since timeScale is set when an animation starts;
// Play may still refuse it. An equal value does nothing.
void PlayerAnimationController::SetMeleeSpeed(float v) {
    if (v == m_MeleeAttackSpeed) return;
    m_MeleeAttackSpeed = v;
    MeleeAttack();
}
