#pragma once
#include "Unit/UnitInfo.h"
#include "platform/core/Engine.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/Tween.h"

// An experience shard dropped by a defeated enemy: it hops to a spot near the enemy, flies to
// the character's magnet once caught, and adds one backpack item when it touches the character.
class Exp : public platform::Component {
public:
    int exp = 1; // a collected pickup always adds 1
    platform::Ref<platform::Body2D> rb;
    platform::Ref<platform::SceneObject> targetTransform;
    float jumpPower = 1.2f;
    bool isUsed = false;
    platform::Ref<platform::SceneObject> shadow;
    bool jumpComplete = false;
    platform::Callback<> OnReachCallback;

    // The drop hop.
    void ReStart();
    // The backpack has no room beyond the pickups already on their way.
    bool IsExpFull() const;
    void SetTarget(platform::SceneObject* t) { targetTransform = t; }

    void onFrame() override;
    void onDisable() override;
    void onTriggerEnter(platform::Collider2D& other) override;
    static void describe(platform::ComponentDescribe<Exp>& d);

private:
    void ReturnToPool();
    float maxVelocity = 8;
    platform::Tween hop;
    platform::Tween shadowHop;
    platform::Ref<UnitInfo> unifo;
};
