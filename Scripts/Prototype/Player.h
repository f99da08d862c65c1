#pragma once
#include <cstdint>

#include "IDamageInterface.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body2D.h"

class PlayerAttr;

// The side-view character of the prototype level: W, A, S and D move it in the plane, its pistol
// fires a pooled bullet by itself at the interval of its PlayerAttr, it faces the way it moves
// and plays one body animation per movement state. Track 0 of its skeleton carries the body,
// track 1 the arm with the pistol.
class Player : public platform::Component, public IDamageable {
public:
    enum class CombatStates : std::int32_t { unarmed = 0, melee = 1, pistol = 2, gun = 3, machineGun = 4 };

    enum class PlayerStates : std::int32_t {
        idle = 0,
        running = 1,
        sprinting = 2,
        walking = 3,
        crouchIdle = 4,
        crouchWalk = 5,
        jumping = 6,
        doubleJump = 7,
        falling = 8,
        rolling = 9,
        landing = 10,
        wallIdle = 11,
        wallJump = 12,
        ladderIdle = 13,
        ladderClimbUp = 14,
        ladderClimbDown = 15,
        pushIdle = 16,
        push = 17,
        pullIdle = 18,
        pull = 19,
        swim = 20,
        swimIdle = 21,
        edgeClimb = 22,
        edgeIdle = 23,
        skid = 24,
        celebration = 25,
    };

    bool AutoShoot = true;
    // The muzzle: each bullet starts at its position and rotation.
    platform::Ref<platform::SceneObject> BulletPos;
    PlayerStates currentState = PlayerStates::idle;
    PlayerStates previousState = PlayerStates::idle;
    CombatStates combatState = CombatStates::unarmed;
    // Built during one frame step, world units per second.
    platform::Vec2 velocity;
    platform::Ref<platform::SkeletonAnimation> animation;
    platform::Ref<platform::Body2D> body;
    platform::Quat flippedRotation = platform::Quat::angleAxis(180, {0, 1, 0});
    platform::Ref<PlayerAttr> mPlayerAttr;
    // Game seconds until the next shot.
    float fireTime = 0.3f;

    // The next frame step plays the state's animation.
    void SetCurrentState(PlayerStates state) { currentState = state; }
    // The fall: the body stops, the colliders go off, and the game pauses 1 s of game time later.
    void CheckDead();

    void DamageTaken(int damageValue, float force) override;
    // The character has no unit: both raise a not-implemented error.
    UnitInfo* GetUnitInfo() override;
    void SetUnitInfo(UnitInfo* unit) override;
    Tanglewick::EnumSets::HostilityIdentifier GetHostility() override {
        return Tanglewick::EnumSets::HostilityIdentifier::Player;
    }

    void onStart() override;
    void onFrame() override;
    static void describe(platform::ComponentDescribe<Player>& d);

private:
    void ShotTimer();
    void Move();
    void Face();
    void PlayStateAnimation();
    platform::Routine PauseAfterFall();
};
