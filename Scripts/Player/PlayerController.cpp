/*
 * Turns input into velocity in the physics step, then does the frame work in a fixed order: move
 * state, target search, facing, attack choice, animation, delayed actions, clamping to the view.
 * The stages communicate through members, so the order matters: facing and attack choice both read
 * the target the search has just stored. The chosen states go to the animation controller, whose
 * callbacks come back here and queue hits or bullets, which RunSchedule carries out once their
 * delay is over. Stats are read from the unit through Prop, so the step and frame work is skipped
 * while there is no unit.
 */
#include "Player/PlayerController.h"

#include <cmath>
#include <stdexcept>

#include "Bullet.h"
#include "Enemy/EnemyBaseController.h"
#include "HitBox.h"
#include "HurtFlash.h"
#include "SoundManager.h"
#include "Utilities/PoolBound.h"
#include "platform/core/WholeNumber.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

using namespace platform;
using Tanglewick::EnumSets::HostilityIdentifier;

namespace {
constexpr int kHurtEffect = 0;
constexpr int kAutoAttackEffect = 9;
constexpr int kHitLandsEffect = 10;
constexpr float kMeleeForce = 30;
// Seconds between the melee callback and the overlap test in MeleeHit.
constexpr float kMeleeHitDelay = 0.2f;
const Color kHurtRed{1, 0, 0, 1};
} // namespace

void PlayerController::describe(ComponentDescribe<PlayerController>& d) {
    // The animation controller and the body are declared required because the step and frame code
    // dereferences them without a null test. Parts such as the stick, the shadow and the backpack
    // bar may stay unset, and the code that uses them checks first.
    d.field("stateData", &PlayerController::stateData)
        .required("animationController", &PlayerController::animationController)
        .field("hitBox", &PlayerController::hitBox)
        .field("attackBox", &PlayerController::attackBox)
        .field("contactFilter", &PlayerController::contactFilter)
        .field("rangeAttackRange", &PlayerController::rangeAttackRange)
        .field("meleeAttackRange", &PlayerController::meleeAttackRange)
        .field("AttackRangeContactFilter", &PlayerController::AttackRangeContactFilter)
        .field("gunFireTransform", &PlayerController::gunFireTransform)
        .field("shadow", &PlayerController::shadow)
        .required("rigidbody2d", &PlayerController::rigidbody2d)
        .field("backpackStatus", &PlayerController::backpackStatus)
        .field("backpackStatusFill", &PlayerController::backpackStatusFill)
        .field("shardPickUpRadiusBound", &PlayerController::shardPickUpRadiusBound)
        .field("StickControl", &PlayerController::StickControl)
        .field("render", &PlayerController::render)
        .field("AttackEffectUp", &PlayerController::AttackEffectUp)
        .field("AttackEffectDown", &PlayerController::AttackEffectDown)
        .field("AttackEffectLeft", &PlayerController::AttackEffectLeft)
        .field("AttackEffectRight", &PlayerController::AttackEffectRight)
        .method("TransferLootToTrain", &PlayerController::TransferLootToTrain);
}

void PlayerController::onCreate() {
    m_ScheduleSystem = ScheduleSystem();
    // The returned copy is not kept here: CreateInstance also stores it in
    // PlayerStateData::instance, which is where OnPlayerRangeAttack reads the bullet count.
    if (stateData) stateData->CreateInstance();
    NavTargetPosition = object().position().xy();
    if (auto* stick = StickControl.get()) stick->object().setActive(true);
}

void PlayerController::onStart() {
    unitInfo = getComponent<UnitInfo>();
    // Failing at start makes a missing unit visible at once; otherwise onFrame and UserInput would
    // just return early and the character would stand still without a reason.
    if (!unitInfo) throw std::logic_error("PlayerController needs a UnitInfo on its object");
    PlayerAnimationController& anim = *animationController;
    anim.InitAnimationTracks();
    anim.SetOnMeleeAttackAction({this, &PlayerController::OnPlayerMeleeAttack})
        .SetOnRangeAttackAction({this, &PlayerController::OnPlayerRangeAttack});
    anim.SetSkillOnStart(PlayerSkillState::Fly, {this, &PlayerController::OnPlayerDashStart});
    anim.SetSkillOnComplete(PlayerSkillState::Fly, {this, &PlayerController::OnPlayerDashEnd});
    unitInfo->SetCallBack(ResourceType::BackpackItemCount, {this, &PlayerController::OnBackpackItemCountChange});
    unitInfo->SetCallBack(PropertyType::ShardPickupRadius, {this, &PlayerController::OnShardPickupRadiusChange});
    unitInfo->SetCallBack(PropertyType::MoveSpeed, {this, &PlayerController::OnWalkSpeedChange});
    // The callback above covers later changes of the radius, so the collider gets its starting
    // value by hand.
    if (auto* circle = shardPickUpRadiusBound.get()) circle->setRadius(Prop(PropertyType::ShardPickupRadius));
}

void PlayerController::onDestroy() {
    // The unit can be missing here, either because onStart never found one or because it is
    // already gone; then there is nothing to unregister from. Otherwise the three pairs must match
    // those set in onStart, so that the unit keeps no callback bound to this object.
    UnitInfo* u = unitInfo.get();
    if (!u) return;
    u->RemoveCallBack(ResourceType::BackpackItemCount, {this, &PlayerController::OnBackpackItemCountChange});
    u->RemoveCallBack(PropertyType::ShardPickupRadius, {this, &PlayerController::OnShardPickupRadiusChange});
    u->RemoveCallBack(PropertyType::MoveSpeed, {this, &PlayerController::OnWalkSpeedChange});
}

void PlayerController::onFixedStep() { UserInput(); }

void PlayerController::UserInput() {
    if (!unitInfo) return;
    MoveSpeed = Prop(PropertyType::MoveSpeed);
    // During a dash the velocity set by OnPlayerDashStart has to last, so neither the stick nor
    // the mode keys are read until OnPlayerDashEnd restores the earlier mode.
    if (m_BehaviourState == PlayerBehaviourState::Dash) return;
    if (Input::keyWentDown(Key::Digit1)) {
        m_LastBehaviourState = m_BehaviourState;
        m_BehaviourState = PlayerBehaviourState::AutoMelee;
    } else if (Input::keyWentDown(Key::Digit2)) {
        m_LastBehaviourState = m_BehaviourState;
        m_BehaviourState = PlayerBehaviourState::AutoRange;
    }
    JoyStick* stick = StickControl.get();
    // Replaces the walking speed read above for this step alone; the next step starts again from
    // the MoveSpeed property, so letting go of the button or key needs no reset.
    if (stick && stick->ButtonB()) MoveSpeed = Prop(PropertyType::DashSpeed);
    if (Input::keyHeld(Key::Space)) MoveSpeed = Prop(PropertyType::DashSpeed);
    Vec2 dir = stick ? stick->Direction().normalised() : Vec2{};
    Body2D& body = *rigidbody2d;
    // The target lies one unit ahead of the body in the stick's direction, or on the body itself
    // when there is no direction. OnPlayerDashStart takes its heading from this point and
    // AvoidObstacle pulls it back.
    NavTargetPosition = body.position() + dir.normalised();
    body.setVelocity(dir * MoveSpeed);
    if (stick && stick->ButtonA() && AtkCD >= Prop(PropertyType::AtkCD)) {
        AtkCD = 0;
        m_PlayerAttackState = PlayerAttackState::MeleeAttack;
    } else {
        m_PlayerAttackState = PlayerAttackState::StopAttack;
    }
}

void PlayerController::onFrame() {
    if (!unitInfo) return;
    MouseNavigationAndPositionControl();
    SearchEnemy();
    UpdateFacingDirection();
    AutoAttack();
    UseSkill();
    animationController->SetPlayerAnimation(m_PlayerMoveState, m_PlayerAttackState, m_PlayerSkillState);
    // Runs after UpdateFacingDirection, so a melee hit that falls due in this frame uses the
    // attack box as turned for the current facing.
    m_ScheduleSystem.RunSchedule();
    UpdatePosition();
    // Counted after AutoAttack has tested it. With a cooldown of 1 and frames of 0.25 s, the
    // attack frame resets the timer to 0 and ends at 0.25, and the fourth frame after it finds 1.0
    // and may attack again.
    AtkCD += Time::deltaTime();
}

void PlayerController::MouseNavigationAndPositionControl() {
    // A small threshold instead of zero, so that leftover drift of the body does not count as
    // walking.
    m_PlayerMoveState = rigidbody2d->velocity().length() < 0.1f ? PlayerMovementState::Idle : PlayerMovementState::Walk;
}

// Stores the nearest enabled hit box whose parent is an enemy, or null when there is none. The
// target is the hit box's own object, not the enemy above it. In a dash no query is made, the list
// stays empty and the target is cleared.
void PlayerController::SearchEnemy() {
    overlaps.clear();
    if (m_BehaviourState != PlayerBehaviourState::Dash) {
        Collider2D* range =
            m_BehaviourState == PlayerBehaviourState::AutoMelee ? meleeAttackRange.get() : rangeAttackRange.get();
        if (range) Physics2D::overlapCollider(*range, AttackRangeContactFilter, overlaps);
    }
    float best = kMaxFloat;
    SceneObject* bestTarget = nullptr;
    Vec3 here = object().position();
    for (Collider2D* c : overlaps) {
        if (!c->object().getComponent<HitBox>()) continue;
        // A hit box at the top of the tree has no enemy above it to belong to.
        SceneObject* parent = c->object().parent();
        if (!parent || !parent->getComponent<EnemyBaseController>()) continue;
        if (!c->enabled()) continue;
        float d = distance(here, c->object().position());
        // The strict comparison keeps the first of equally near boxes: distances 4, 2.5 and 2.5
        // select the second entry.
        if (d < best) {
            best = d;
            bestTarget = &c->object();
        }
    }
    m_AttackTarget = bestTarget;
}

void PlayerController::UpdateFacingDirection() {
    Vec3 v;
    if (SceneObject* t = m_AttackTarget.get()) v = (t->position() - object().position()).normalised();
    else v = Vec3(rigidbody2d->velocity()).normalised();
    // The ratio compares sideways with vertical distance. An offset of (1, 4) gives 0.25 and faces
    // up, while (3, 4) gives 0.75 and faces right. With v.y at 0 the ratio is infinite, or NaN if
    // v.x is 0 too; both fail the range test, so the sign of v.x decides and a zero vector faces
    // right.
    float r = v.x / v.y;
    PlayerDirection facing;
    float angle;
    if (r >= -0.5f && r <= 0.5f) {
        facing = v.y > 0 ? PlayerDirection::UP : PlayerDirection::Down;
        angle = v.y > 0 ? 90.0f : -90.0f;
    } else {
        facing = v.x >= 0 ? PlayerDirection::Right : PlayerDirection::Left;
        angle = v.x >= 0 ? 0.0f : 180.0f;
    }
    direction = facing;
    // Angle 0 stands for right, so the box turns counterclockwise to 90 for up and 180 for left,
    // and to -90 for down.
    if (auto* box = attackBox.get()) box->object().setLocalRotation(Quat::aboutZ(angle));
    animationController->SetDirection(facing);
}

// An attack state lasts one frame under a positive cooldown: starting it resets the timer, so the
// next call falls through to StopAttack.
void PlayerController::AutoAttack() {
    PlayerAttackState result = PlayerAttackState::StopAttack;
    if (m_AttackTarget && AtkCD >= Prop(PropertyType::AtkCD)) {
        AtkCD = 0;
        SoundManager::Play(kAutoAttackEffect);
        if (m_BehaviourState == PlayerBehaviourState::AutoMelee) result = PlayerAttackState::MeleeAttack;
        else if (m_BehaviourState == PlayerBehaviourState::AutoRange) result = PlayerAttackState::RangeAttack;
        else return;
    }
    m_PlayerAttackState = result;
}

void PlayerController::UseSkill() {
    // Sets the skill but does not clear it; OnPlayerDashEnd puts it back to NoSkill.
    if (m_BehaviourState == PlayerBehaviourState::Dash) m_PlayerSkillState = PlayerSkillState::Fly;
}

void PlayerController::UpdatePosition() {
    Camera* camera = Camera::main();
    if (!camera) return;
    // Viewport coordinates run from 0 to 1 across the view, so an x of 1.2 becomes 1, the right
    // edge. The object's position is what gets clamped, so its picture may still reach past the
    // edge. The z value goes back unchanged to keep the depth.
    Vec3 vp = camera->worldToViewport(object().position());
    vp.x = clamp01(vp.x);
    vp.y = clamp01(vp.y);
    object().setPosition(camera->viewportToWorld(vp));
}

// Drops the navigation target when the contact lies less than 90 degrees away from the direction
// to it. With the body at (0, 0) and the target at (1, 0), a contact at (1, 0) gives 0 degrees and
// cancels the target, while one at (-1, 0) gives 180 and leaves it.
void PlayerController::AvoidObstacle(const Collision2D& c) {
    Vec2 body = rigidbody2d->position();
    Vec2 a = c.point - body;
    Vec2 b = NavTargetPosition - body;
    float d = std::sqrt(a.sqrLength() * b.sqrLength());
    // If either vector has almost no length there is no angle to measure, and the division below
    // would be by about zero.
    if (d < 1e-15f) {
        NavTargetPosition = body;
        return;
    }
    // Rounding can push the quotient slightly past 1 or -1, where acos returns NaN; the clamp
    // prevents that.
    float angle = std::acos(clampf(dot(a, b) / d, -1, 1)) * kRadToDeg;
    if (angle < 90) NavTargetPosition = body;
}

void PlayerController::OnBackpackItemCountChange(float value) {
    if (auto* status = backpackStatus.get())
        status->setActive(unitInfo->GetResource(ResourceType::BackpackItemCount) != 0);
    float capacity = Prop(PropertyType::BackpackMaxCapacity);
    // No capacity: an empty bar rather than a fill at an infinite or undefined height.
    float ratio = capacity > 0 ? value / capacity : 0.0f;
    // The fill slides up from below: 5 items of 20 give a ratio of 0.25 and a height of -0.75, an
    // empty bag gives -1 and a full one 0.
    if (auto* fill = backpackStatusFill.get()) fill->setLocalPosition({0, ratio - 1, 0});
}

void PlayerController::OnShardPickupRadiusChange(float, float value) {
    if (auto* circle = shardPickUpRadiusBound.get()) circle->setRadius(value);
}

void PlayerController::OnWalkSpeedChange(float, float value) { MoveSpeed = value; }

void PlayerController::DamageTaken(int damageValue, float) {
    SoundManager::Play(kHurtEffect);
    unitInfo->AddLife(-damageValue);
    if (auto* r = render.get()) HurtFlash(hurtEffectTweenSequence, *r, kHurtRed);
}

void PlayerController::DoDamage(IDamageable& damageable, int damageValue, float force) {
    // The test lets damage through to hostile targets alone, so the sound is not played for a
    // refused hit either.
    if (damageable.GetHostility() != HostilityIdentifier::Hostile) return;
    SoundManager::Play(kHitLandsEffect);
    damageable.DamageTaken(damageValue, force);
}

void PlayerController::OnPlayerMeleeAttack() {
    // The hit is queued rather than dealt now, so MeleeHit uses the direction and the box position
    // of the moment it runs, not those of the swing's start.
    m_ScheduleSystem.Delay(kMeleeHitDelay, {this, &PlayerController::MeleeHit}, "[Unknown]");
}

void PlayerController::MeleeHit() {
    Ref<CAnimation> effects[] = {AttackEffectUp, AttackEffectDown, AttackEffectLeft, AttackEffectRight};
    // The array order must follow the numbers of PlayerDirection: UP 0, Down 1, Left 2, Right 3.
    effects[static_cast<int>(direction)]->Play(false, 1);
    overlaps.clear();
    Physics2D::overlapCollider(*attackBox, contactFilter, overlaps);
    // The list may be refilled by a search inside a hit; walk a copy (kept from hit to hit:
    // a hit never strikes again from inside itself).
    struck.assign(overlaps.begin(), overlaps.end());
    for (Collider2D* c : struck)
        if (IDamageable* target = HitBox::DamageableOf(*c))
            DoDamage(*target, wholeNumber(Prop(PropertyType::MeleeDamage)), kMeleeForce);
}

void PlayerController::OnPlayerRangeAttack() {
    const int count = WithinPoolBound(PlayerStateData::instance ? PlayerStateData::instance->BulletPerShot() : 0,
                                      "PlayerController", "bulletPerShot");
    // Every shot of the volley leaves from the pose of the first one.
    struct Volley {
        Vec3 position{};
        Quat rotation{};
    };
    // Shared ownership, because the pose must outlive this call and be the same object for each
    // copy of the action.
    auto volley = std::make_shared<Volley>();
    ScheduleSystem::Action shot(*this, [this, volley] {
        // A zero position marks a pose not yet taken. It is read when the first bullet fires, not
        // when the volley is queued, so movement during the delay still counts.
        if (volley->position == Vec3::zero()) {
            volley->position = gunFireTransform->position();
            volley->rotation = gunFireTransform->rotation();
        }
        // Damage, speed and range are the bullet's own.
        Bullet::TakeFromPool().ReStart(volley->position, volley->rotation, {1, 1, 1}, 0, 0);
    });
    for (int i = 0; i < count; ++i) {
        float s = Prop(PropertyType::RangeAttackSpeed);
        // A speed of 0 or less would give no finite delay: such a volley does not start.
        if (!(s > 0)) return;
        // The first bullet waits 0.5 s whatever the speed; the speed divides just the gaps. At
        // speed 2 the fourth bullet, i = 3, leaves after 0.5 + 0.15 / 2 = 0.575 s.
        m_ScheduleSystem.Delay(0.5f + (static_cast<float>(i) * 0.05f) / s, shot, "[Unknown]");
    }
}

void PlayerController::OnPlayerDashStart() {
    // NavTargetPosition still holds the last steered heading, since UserInput leaves it alone
    // during a dash.
    Vec2 dir = (NavTargetPosition - object().position().xy()).normalised();
    if (auto* s = shadow.get()) Tweens::scale(*s, 0.65f, 0.1f);
    rigidbody2d->setVelocity(dir * Prop(PropertyType::DashSpeed));
}

void PlayerController::OnPlayerDashEnd() {
    m_BehaviourState = m_LastBehaviourState;
    NavTargetPosition = object().position().xy();
    if (auto* s = shadow.get()) Tweens::scale(*s, 0.7f, 0.1f);
    rigidbody2d->setVelocity({0, 0});
    m_PlayerSkillState = PlayerSkillState::NoSkill;
}

void PlayerController::TransferLootToTrain() { startRoutine(TransferLoot()); }

// Takes one item from the backpack every 0.04 s until none is left, so 3 items go 2, 1, 0 and then
// the routine ends. The count is read afresh in each round, so items gained meanwhile are moved
// too.
Routine PlayerController::TransferLoot() {
    for (;;) {
        float count = unitInfo->GetResource(ResourceType::BackpackItemCount);
        if (!(count > 0)) co_return;
        unitInfo->SetResource(ResourceType::BackpackItemCount, count - 1);
        co_await waitSeconds(0.04);
    }
}
