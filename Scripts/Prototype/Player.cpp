/*
 * Drives the character from one frame step: the shot timer runs, keys become a velocity and a
 * state, the facing follows the velocity, a changed state starts its animation, and the velocity
 * goes to the body. currentState is shared with outside callers such as the goal and the ledge,
 * and with animation completions, which set it between steps; comparing it with previousState
 * picks up those changes. Damage goes to PlayerAttr, which calls CheckDead back once health runs
 * out.
 */
#include "Prototype/Player.h"

#include <array>
#include <optional>
#include <stdexcept>

#include "Bullet.h"
#include "GameManager.h"
#include "PlayerAttr.h"
#include "Prototype/BodyColliders.h"
#include "platform/input/Input.h"

using namespace platform;
using State = Player::PlayerStates;

namespace {
constexpr const char* kSkin = "VezarAro";
constexpr int kBodyTrack = 0;
constexpr int kArmTrack = 1;

// What the frame step plays on the body track when the state changes to each state, and the
// state that the animation's completion sets.
struct StateAnimation {
    const char* name; // none: nothing is played
    bool loop;
    // Empty when the state lasts until something else changes it.
    std::optional<State> then;
};
// clang-format off
constexpr std::array<StateAnimation, 26> kStateAnimations{{
    {"idle", true, {}},           {"run", true, {}},          {"run2", true, {}},
    {"walk", true, {}},           {"crouchIdle", true, {}},   {"crouchWalk", true, {}},
    {"jump", false, State::falling}, {"jump3", false, {}},     {"falling", true, {}},
    {"roll", true, State::idle},  {"land", false, State::idle}, {"wallIdle", true, {}},
    {"wallJump", false, State::falling}, {"climbIdle", true, {}}, {"climbUp", true, {}},
    {"climbDown", true, {}},      {"pushIdle", true, {}},     {"push", true, {}},
    {"pullIdle", true, {}},       {"pull", true, {}},         {"swim", true, {}},
    {"swimIdle", true, {}},       {"edgeClimb", false, State::idle}, {nullptr, false, {}},
    {"skid", false, State::idle}, {"celebration", false, State::idle},
}};
// clang-format on

// From jumping to celebration the keys are ignored.
bool ignoresKeys(State s) { return s >= State::jumping && s <= State::celebration; }
bool keepsFacing(State s) { return s == State::doubleJump || s == State::falling || s == State::wallIdle; }
} // namespace

void Player::describe(ComponentDescribe<Player>& d) {
    d.field("AutoShoot", &Player::AutoShoot).required("BulletPos", &Player::BulletPos);
}

void Player::onStart() {
    animation = getComponent<SkeletonAnimation>();
    body = getComponent<Body2D>();
    mPlayerAttr = getComponent<PlayerAttr>();
    if (!animation || !body || !mPlayerAttr) {
        Log::error("Player on '" + object().name() +
                   "' needs a SkeletonAnimation, a Body2D and a PlayerAttr on its object; it stays off");
        setEnabled(false);
        return;
    }
    animation->setSkin(kSkin);
    animation->state().setAnimation(kArmTrack, "pistolFarIdle", true);
    combatState = CombatStates::pistol;
}

void Player::onFrame() {
    PlayerAttr* attr = mPlayerAttr.get();
    // Stopping here when dead keeps the fall animation and the zero velocity set by CheckDead from
    // being overwritten. ShotTimer and Move also rely on this check when they use mPlayerAttr
    // directly.
    if (!attr || attr->IsDead()) return;
    if (AutoShoot) ShotTimer();
    Move();
    Face();
    // Only a change starts an animation; setting it every frame would restart it every frame.
    if (currentState != previousState) PlayStateAnimation();
    if (auto* b = body.get()) b->setVelocity(velocity);
    // Move writes only the axes whose keys are held, so without this reset a released key would
    // keep the character moving.
    velocity = {0, 0};
    previousState = currentState;
}

void Player::ShotTimer() {
    fireTime -= Time::deltaTime();
    // With 0.01 s left and a 0.02 s frame the timer reaches -0.01 and the shot is fired.
    if (fireTime > 0) return;
    // The overshoot below 0 is dropped.
    fireTime = mPlayerAttr->pistolFireRate;
    // The shot plays on the arm track, so the body's animation on the other track runs on.
    if (auto* skeleton = animation.get()) skeleton->state().setAnimation(kArmTrack, "pistolFarShoot", false);
    SceneObject* muzzle = BulletPos.get();
    if (!muzzle) return;
    Bullet::TakeFromPool().ReStart(muzzle->position(), muzzle->rotation(), {1, 1, 1}, 0, 0);
}

void Player::Move() {
    // The velocity is still zero here, so a celebrating or hanging character is held in place.
    if (ignoresKeys(currentState)) return;
    const float s = mPlayerAttr->runSpeed;
    auto held = [this](Key key, float& axis, float value) {
        if (!Input::keyHeld(key)) return;
        axis = value;
        currentState = State::running;
    };
    // In this order, so D wins over A and S over W; a diagonal is full speed on both axes.
    held(Key::A, velocity.x, -s);
    held(Key::D, velocity.x, s);
    held(Key::W, velocity.y, s);
    held(Key::S, velocity.y, -s);
    // Reached only in states that obey the keys, so it cannot cut a jump or a celebration short.
    if (velocity == Vec2{0, 0}) currentState = State::idle;
}

void Player::Face() {
    if (keepsFacing(currentState)) return;
    // Zero x matches neither branch: moving straight up or down keeps the last facing.
    if (velocity.x > 0) object().setLocalRotation(Quat::identity());
    else if (velocity.x < 0) object().setLocalRotation(flippedRotation);
}

void Player::PlayStateAnimation() {
    // The state's number is the row index, so the table must follow the order of PlayerStates:
    // jumping is 6, and row 6 plays "jump" and then sets falling.
    const StateAnimation& a = kStateAnimations[static_cast<size_t>(currentState)];
    SkeletonAnimation* skeleton = animation.get();
    // edgeIdle has no name in the table; LedgeHang starts that animation itself.
    if (!a.name || !skeleton) return;
    auto entry = skeleton->state().setAnimation(kBodyTrack, a.name, a.loop);
    if (!a.then) return;
    State next = *a.then;
    // Only the state is set here; the next frame step notices the change and plays its animation.
    // Arriving at idle also gives the keys back.
    entry->onComplete = {*this, [this, next](TrackEntry&) { currentState = next; }};
}

// Tests nothing itself: PlayerAttr::GetHurt calls it on the hit that takes health to 0.
void Player::CheckDead() {
    SkeletonAnimation* skeleton = animation.get();
    if (skeleton) skeleton->state().setAnimation(kBodyTrack, "hitBig", false);
    SetBodyColliders(object(), false);
    if (skeleton) skeleton->state().setAnimation(kArmTrack, "reset", false);
    // The frame step no longer writes the velocity once dead, so the body would otherwise keep its
    // last one.
    if (auto* b = body.get()) b->setVelocity({0, 0});
    startRoutine(PauseAfterFall());
}

Routine Player::PauseAfterFall() {
    co_await waitSeconds(1);
    if (auto* game = GameManager::Singleton()) game->PauseGame();
}

void Player::DamageTaken(int damageValue, float) {
    // The force is ignored; only health is affected.
    if (auto* attr = getComponent<PlayerAttr>()) attr->GetHurt(damageValue);
}

UnitInfo* Player::GetUnitInfo() { throw std::logic_error("not implemented: the prototype character has no unit"); }

void Player::SetUnitInfo(UnitInfo*) { throw std::logic_error("not implemented: the prototype character has no unit"); }
