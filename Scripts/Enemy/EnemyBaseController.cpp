/*
 * Drives an enemy as a small state machine: it chases its target, attacks, dies and then waits to
 * be removed. OnUpdate advances the enemy's own timer, runs the current behaviour, repeats contact
 * damage and finally runs the scheduled steps. Movement belongs to a separate navigation agent
 * borrowed from a pool, whose position onAfterFrame copies to the enemy. Trigger events and
 * DamageTaken change the contact and the state from outside that loop. The enemy does not remove
 * itself but raises NeedRemove.
 */
#include "Enemy/EnemyBaseController.h"

#include "Depth2D.h"
#include "Enemy/EnemyManager.h"
#include "Exp.h"
#include "ExpCollectForceField.h"
#include "HurtFlash.h"
#include "Utilities/PoolManager.h"
#include "platform/core/Random.h"
#include "platform/core/WholeNumber.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"

using namespace platform;
using Tanglewick::EnumSets::EnemyBehaviour;
using Tanglewick::EnumSets::HostilityIdentifier;

namespace {
constexpr float kContactForce = 10;
// An enemy further outside the view than a tenth of it leaves the battle.
constexpr float kViewMargin = 0.1f;
const Color kFlashWhite{1, 1, 1, 1};
} // namespace

void EnemyBaseController::describe(ComponentDescribe<EnemyBaseController>& d) { describeEnemy(d); }

void EnemyBaseController::onCreate() {
    m_Schedule = ScheduleSystem();
    m_AnimController = std::make_unique<EntityAnimationController>(*this, animation, walkAnimName);
    // SetMoveSpeed and DamageTaken use this without a check, so the object must carry a UnitInfo.
    unitInfo = getComponent<UnitInfo>();
}

void EnemyBaseController::onDestroy() { m_Schedule.Reset(); }

// Switched off, the enemy is back in its pool (or its battle is being left): its pending steps
// would never run, and are dropped now rather than held until its next spawn.
void EnemyBaseController::onDisable() { m_Schedule.Reset(); }

void EnemyBaseController::RefreshStateData(int) { OnSpawn(); }

// Dead switches both bounds off, so an enemy that is used again needs them switched on here.
void EnemyBaseController::OnSpawn() {
    if (auto* a = attackBounds.get()) a->setEnabled(true);
    if (auto* h = hitBounds.get()) h->setEnabled(true);
    _behaviour = EnemyBehaviour::ChaseTarget;
}

// Prepares the enemy for another life. The order matters: old steps are dropped before they can
// act on the new life, and an agent must be held before it can be placed and started.
void EnemyBaseController::Reset() {
    m_Schedule.Reset();
    ReSetNav();
    if (NavAgent* agent = navAgent.get()) {
        Vec3 p = object().position();
        // onAfterFrame moves the enemy to its agent, so an agent left where its last user stopped
        // would pull the enemy there.
        agent->object().setPosition({p.x, p.y, 0});
    }
    _behaviour = EnemyBehaviour::ChaseTarget;
    StartNavigation();
    m_AnimController->Play(walkAnimName, true, 0);
    SetVisible(true);
    NeedRemove = false;
}

// Takes an agent from the pool unless one is already held. Without a manager or a pool the enemy
// stays without an agent, and the navigation methods then do nothing.
void EnemyBaseController::ReSetNav() {
    if (navAgent) return;
    EnemyManager* registry = EnemyManager::Singleton();
    if (!registry || !registry->NavAgentPool) return;
    Ref<SceneObject> agentObject = registry->NavAgentPool->Get();
    navAgent = agentObject->getComponent<NavAgent>();
    if (!navAgent) Log::error("The NavAgent template has no NavAgent component");
    agentObject->setPosition(object().position());
}

void EnemyBaseController::ReleaseNavAgent() {
    NavAgent* agent = navAgent.get();
    if (!agent) return;
    agent->setStopped(true);
    if (EnemyManager* registry = EnemyManager::Singleton(); registry && registry->NavAgentPool)
        registry->NavAgentPool->Release(&agent->object());
    // Forgetting the returned agent lets the next ReSetNav take a new one, and keeps this enemy
    // from steering one that may serve another.
    navAgent = nullptr;
}

void EnemyBaseController::SetVisible(bool vis) {
    if (auto* mesh = getComponent<MeshRenderer>()) mesh->setEnabled(vis);
    if (auto* skeleton = getComponent<SkeletonAnimation>()) skeleton->setEnabled(vis);
    if (auto* depth = getComponent<Depth2D>()) depth->setEnabled(vis);
}

void EnemyBaseController::OnUpdate() {
    m_EntityInternalTimer += Time::deltaTime();
    ++frames;
    // The view check runs on one update in three, counted separately for this enemy.
    if (frames % 3 == 0) {
        if (Camera* camera = Camera::main()) {
            Vec3 vp = camera->worldToViewport(object().position());
            // Viewport coordinates run from 0 to 1 across the view, so the limits are -0.1 and
            // 1.1: an x of 1.05 stays, one of 1.2 leaves.
            if (vp.y > 1 + kViewMargin || vp.y < -kViewMargin || vp.x < -kViewMargin || vp.x > 1 + kViewMargin) {
                NeedRemove = true;
                return;
            }
        }
    }
    if (m_EntityInternalTimer > 0) RunBehaviour(_behaviour);
    // DamageableTime is the timer's value at the last contact hit, or -1 once contact has ended.
    // With a DmgCD of 0.5 and a hit at 2.0, the next one lands on the first update at 2.5 or
    // later.
    if (DamageableTime > 0 && damageable && Prop(PropertyType::DmgCD) <= m_EntityInternalTimer - DamageableTime) {
        DoDamage(*damageable, wholeNumber(Prop(PropertyType::Dmg)), kContactForce);
        DamageableTime = m_EntityInternalTimer;
    }
    // Running last, the schedule already holds the steps that Dead may have added in this same
    // update.
    m_Schedule.RunSchedule();
}

void EnemyBaseController::onAfterFrame() {
    NavAgent* agent = navAgent.get();
    // A dying enemy no longer follows its agent, so it stays where it fell even while the agent is
    // still moving.
    if (Holds(agent) && (_behaviour == EnemyBehaviour::ChaseTarget || _behaviour == EnemyBehaviour::Attack))
        object().setPosition(agent->object().position());
}

void EnemyBaseController::RunBehaviour(EnemyBehaviour state) {
    switch (state) {
    case EnemyBehaviour::ChaseTarget: ChaseTarget(); break;
    case EnemyBehaviour::Attack: Attack(); break;
    case EnemyBehaviour::Dead: Dead(); break;
    // Nothing to do here: the steps scheduled by Dead finish the enemy off.
    case EnemyBehaviour::AfterDeath: break;
    }
}

void EnemyBaseController::ChangeBehaviourState(EnemyBehaviour state) {
    if (_behaviour != state) _behaviour = state;
}

void EnemyBaseController::ChaseTarget() {
    if (!Alive() || !target) return;
    m_AnimController->Play(walkAnimName, true, 0);
    // Passed on at each chase update, so a change of the MoveSpeed property takes effect during
    // the chase.
    if (NavAgent* agent = navAgent.get(); Holds(agent)) agent->setSpeed(Prop(PropertyType::MoveSpeed));
    SetNavigationTarget(*target);
    UpdateFacingDirection();
    // Chasing builds up the time that Attack compares with AtkCD.
    m_NoAttackTimer += Time::deltaTime();
}

void EnemyBaseController::Attack() {
    if (m_NoAttackTimer < Prop(PropertyType::AtkCD)) {
        _behaviour = EnemyBehaviour::ChaseTarget;
        m_NoAttackTimer += Time::deltaTime();
    }
    // Ends the attack: the enemy may turn again, goes back to the chase and starts counting
    // towards AtkCD from 0.
    Callback<> attackEnds(*this, [this] {
        m_AllowUpdateDirection = true;
        _behaviour = EnemyBehaviour::ChaseTarget;
        m_NoAttackTimer = 0;
        if (auto* a = attackBounds.get()) a->setEnabled(false);
    });
    m_AnimController->Play(attackAnimName, false, 0, attackEnds);
    m_AllowUpdateDirection = false;
    StopNavigation();
}

// Runs for a single update: it starts the death animation, schedules the stop and the loot, and
// moves on to AfterDeath.
void EnemyBaseController::Dead() {
    if (auto* a = attackBounds.get()) a->setEnabled(false);
    if (auto* h = hitBounds.get()) h->setEnabled(false);
    m_AnimController->Play(deadAnimName, false, 0);
    Callback<> lootAndLeave(*this, [this] {
        // The enemy goes also when its loot roll fails, instead of haunting the register.
        struct MarkForRemoval {
            EnemyBaseController& e;
            // A destructor also runs while an exception unwinds, such as the one SpawnRewardOnKill
            // throws when the pickup has no Exp.
            ~MarkForRemoval() { e.NeedRemove = true; }
        } mark{*this};
        SpawnRewardOnKill();
    });
    m_Schedule.Delay(0.2f, {this, &EnemyBaseController::StopNavigation}, "[EnemyBaseController]")
        .Delay(2, lootAndLeave, "EnemyBaseController");
    // Without this the next update would run Dead again and schedule a second loot roll.
    _behaviour = EnemyBehaviour::AfterDeath;
}

void EnemyBaseController::SpawnRewardOnKill() {
    float r = Random::value();
    // With a LootRate of 0.3 a roll of 0.25 drops a pickup and one of 0.3 does not.
    if (r >= Prop(PropertyType::LootRate)) return;
    SceneObject& pickup = PoolManager::Required().GetObject("Exp");
    pickup.setPosition(object().position());
    Exp* exp = pickup.getComponent<Exp>();
    if (!exp) throw std::runtime_error("The Exp template has no Exp component");
    // The pickup comes from a pool and may still carry the state of its last use, which is cleared
    // before ReStart sets it going.
    exp->targetTransform = nullptr;
    exp->isUsed = false;
    exp->jumpComplete = false;
    ExpCollectForceField::Unreserve(*exp);
    exp->ReStart();
}

void EnemyBaseController::SetNavigationTarget(const SceneObject& t) {
    NavAgent* agent = navAgent.get();
    // A stopped agent gets no destination until StartNavigation lets it move again.
    if (!Holds(agent) || agent->isStopped()) return;
    // A new destination at every call, a hair away from the target.
    Vec2 u = Random::insideUnitCircle();
    Vec3 p = t.position();
    agent->setDestination({p.x + 0.0001f * u.x, p.y + 0.0001f * u.y, p.z});
}

void EnemyBaseController::StartNavigation() {
    NavAgent* agent = navAgent.get();
    if (!Holds(agent)) return;
    agent->setSpeed(Prop(PropertyType::MoveSpeed));
    agent->setStopped(false);
}

void EnemyBaseController::StopNavigation() {
    NavAgent* agent = navAgent.get();
    if (Holds(agent)) agent->setStopped(true);
}

// Changes the base value only; the agent gets the resulting speed at the next ChaseTarget or
// StartNavigation.
void EnemyBaseController::SetMoveSpeed(float speed) { (*unitInfo)[PropertyType::MoveSpeed].SetBaseValue(speed); }

void EnemyBaseController::UpdateFacingDirection() {
    NavAgent* agent = navAgent.get();
    if (!m_AllowUpdateDirection || !Alive() || !agent) return;
    float vx = agent->velocity().x;
    // Movement towards negative x shows the object unturned with isFacingLeft false; towards
    // positive x it is turned half round the y axis with the flag true. At exactly 0 the last
    // facing stays.
    if (vx < 0) {
        isFacingLeft = false;
        object().setLocalRotation(Quat::identity());
    } else if (vx > 0) {
        isFacingLeft = true;
        object().setLocalRotation(Quat::angleAxis(180, {0, 1, 0}));
    }
}

Vec2 EnemyBaseController::GetDirection() const {
    NavAgent* agent = navAgent.get();
    if (!Holds(agent)) return {};
    Vec3 v = agent->velocity();
    float length = v.length();
    // A velocity of (3, 4, 0) gives (0.6, 0.8). One too short to divide by gives the zero vector.
    return length > 1e-5f ? Vec2{v.x / length, v.y / length} : Vec2{};
}

void EnemyBaseController::onTriggerEnter(Collider2D& other) {
    if (!other.object().compareTag("Player")) return;
    HitBox* hitBox = other.object().getComponent<HitBox>();
    if (!hitBox) return;
    damageable = hitBox->GetDamageable();
    if (!damageable) return;
    DoDamage(*damageable, wholeNumber(Prop(PropertyType::Dmg)), kContactForce);
    // The first hit lands on contact, and this time stamp makes OnUpdate wait a full DmgCD before
    // the next.
    DamageableTime = m_EntityInternalTimer;
}

void EnemyBaseController::onTriggerExit(Collider2D& other) {
    if (!other.object().compareTag("Player")) return;
    // Only a living enemy goes back to the chase; setting this without the check would revive one
    // that is dying.
    if (_behaviour == EnemyBehaviour::ChaseTarget || _behaviour == EnemyBehaviour::Attack)
        _behaviour = EnemyBehaviour::ChaseTarget;
    damageable = nullptr;
    DamageableTime = -1;
}

void EnemyBaseController::DoDamage(IDamageable& target_, int damageValue, float force) {
    if (target_.GetHostility() == HostilityIdentifier::Player) target_.DamageTaken(damageValue, force);
}

// Takes the life away, starts the death when none is left, and then pushes the enemy back and
// flashes it, whether or not it survived.
void EnemyBaseController::DamageTaken(int damageValue, float force) {
    unitInfo->AddLife(-damageValue);
    // Only a living enemy dies: one that is already dying keeps its single death and loot roll.
    bool alive = _behaviour == EnemyBehaviour::ChaseTarget || _behaviour == EnemyBehaviour::Attack;
    if (unitInfo->isDead() && alive) {
        _behaviour = EnemyBehaviour::Dead;
        // Reached once in a life, because the state has just left the two living ones.
        if (EnemyManager* registry = EnemyManager::Singleton()) registry->CountKill();
    }
    Vec2 d = GetDirection();
    // The push goes against the direction of travel with force as its speed: moving along (0.6,
    // 0.8), a force of 10 gives (-6, -8). An enemy at rest has no direction, so its velocity is
    // set to zero.
    if (NavAgent* agent = navAgent.get(); Holds(agent)) agent->setVelocity({-d.x * force, -d.y * force, 0});
    if (auto* mesh = getComponent<MeshRenderer>()) HurtFlash(hurtEffectTweenSequence, *mesh, kFlashWhite);
}
