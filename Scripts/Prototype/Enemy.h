#pragma once
#include <string>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"

// The prototype level's walker: it chases its target, is knocked back by objects tagged
// "Bullet" or "Sword", dies, and 2.2 s later goes back to its unit pool; while it touches the
// character it hurts it once a second. Its current health starts at 0, so until Reset the
// first hit kills it.
class Enemy : public platform::Component {
public:
    int health = 10;
    int damage = 1;
    float moveSpeed = 2;
    std::string moveAnim = "walk2";
    bool dead = false;
    bool hitAnim = false;
    float hitMultiplier = 0;
    platform::Quat flippedRotation = platform::Quat::angleAxis(180, {0, 1, 0});
    platform::Ref<platform::Body2D> body;
    platform::Ref<platform::SkeletonAnimation> animation;
    platform::Ref<platform::SceneObject> target;
    int curHealth = 0;
    // Game seconds between two passes of the hurt routine.
    double waitTime = 0;
    platform::RoutineHandle cor;

    // Back to life with full health; the hit flag and a running hurt routine stay as they are.
    void Reset();

    void onCreate() override;
    void onFrame() override;
    void onTriggerEnter(platform::Collider2D& other) override;
    void onTriggerExit(platform::Collider2D& other) override;
    static void describe(platform::ComponentDescribe<Enemy>& d);

private:
    void Hit(const platform::Collider2D& other);
    void Die();
    platform::Routine HurtCor(platform::Ref<platform::Collider2D> collider);
    platform::Routine DeathRoutine();
    void ReturnToPool();
};
