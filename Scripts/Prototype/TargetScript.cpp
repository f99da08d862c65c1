/*
 * A first hit starts growth, growth hands over to shrinking near maxSize, and shrinking ends in
 * the object's destruction. The trigger only sets flags; the frame step does the scaling.
 */
#include "Prototype/TargetScript.h"

#include "Prototype/WeaponTags.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider2D.h"

using namespace platform;

void TargetScript::describe(ComponentDescribe<TargetScript>& d) {
    d.field("rotateSpeed", &TargetScript::rotateSpeed)
        .field("maxSize", &TargetScript::maxSize)
        .field("minSize", &TargetScript::minSize)
        .field("enlargeSpeed", &TargetScript::enlargeSpeed)
        .field("minimizeSpeed", &TargetScript::minimizeSpeed);
}

void TargetScript::onFrame() {
    SceneObject& o = object();
    o.setLocalRotation(o.localRotation() * Quat::aboutZ(rotateSpeed));
    const float dt = Time::deltaTime();
    auto scaleToward = [&o, dt](float size, float speed) {
        // Each frame covers a share of the remaining gap: from 1 toward 2 at speed 1 and 0.02 s
        // gives 1.02. The clamp stops a long frame from overshooting.
        o.setLocalScale(lerp(o.localScale(), Vec3{size, size, size}, clamp01(speed * dt)));
    };
    if (enlarge) {
        scaleToward(maxSize, enlargeSpeed);
        // The approach slows near its goal, so 90 % suffices: 1.8 for a maxSize of 2.
        if (o.localScale().x > 0.9f * maxSize) {
            enlarge = false;
            minimize = true;
        }
    }
    if (minimize) {
        scaleToward(minSize, minimizeSpeed);
        if (o.localScale().x < 1.2f * minSize) Engine::current().destroy(o);
    }
}

void TargetScript::onTriggerEnter(Collider2D& other) {
    if (hit || !IsBulletOrSword(other)) return;
    enlarge = true;
    hit = true;
    if (auto* box = getComponent<BoxCollider2D>()) box->setEnabled(false);
}
