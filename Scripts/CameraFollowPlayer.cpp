/*
 * Sets up the camera and canvas once, then eases the camera toward its target every frame.
 * Collision events separately show and hide enemies, while trigger events are only logged.
 */
#include "CameraFollowPlayer.h"

#include "Enemy/EnemyBaseController.h"
#include "platform/physics/Collision2D.h"
#include "platform/render/Camera.h"

using namespace platform;

namespace {
constexpr float kOrthographicSize = 30;
constexpr float kCameraDepth = -10;

void setEnemyVisible(Collider2D* collider, bool visible) {
    // Accepts a missing collider and ignores objects without the Enemy tag. The tag is read from
    // the collider's own object, but the controller is looked up through its parents, so the
    // collider may sit on a child.
    if (!collider || !collider->object().compareTag("Enemy")) return;
    if (auto* enemy = collider->object().getComponentInParent<EnemyBaseController>()) enemy->SetVisible(visible);
}
} // namespace

void CameraFollowPlayer::describe(ComponentDescribe<CameraFollowPlayer>& d) {
    d.field("follow", &CameraFollowPlayer::follow)
        .field("smoothing", &CameraFollowPlayer::smoothing)
        .field("offsetX", &CameraFollowPlayer::offsetX)
        .field("offsetY", &CameraFollowPlayer::offsetY)
        .field("mainCanvasScaler", &CameraFollowPlayer::mainCanvasScaler);
}

void CameraFollowPlayer::onStart() {
    if (auto* camera = getComponent<Camera>()) camera->orthographicSize = kOrthographicSize;
    if (auto* canvas = mainCanvasScaler.get()) {
        canvas->referenceResolution = {1080, 1920};
        canvas->matchWidthOrHeight = 0;
    }
}

void CameraFollowPlayer::onFrame() {
    SceneObject* target = follow.get();
    if (!target) return;
    // The share of the remaining way covered this frame. Smoothing 5 at 0.02 s gives 0.1; at 0.25
    // s the product 1.25 is cut to 1, so a slow frame lands on the goal instead of overshooting.
    float t = clamp01(smoothing * Time::deltaTime());
    // The depth is fixed, not taken from the target, so the camera's z settles at kCameraDepth.
    Vec3 goal{target->position().x + offsetX, target->position().y + offsetY, kCameraDepth};
    Vec3 p = object().position();
    object().setPosition(p + (goal - p) * t);
}

void CameraFollowPlayer::onCollisionEnter(const Collision2D& c) { setEnemyVisible(c.otherCollider, true); }
void CameraFollowPlayer::onCollisionExit(const Collision2D& c) { setEnemyVisible(c.otherCollider, false); }
void CameraFollowPlayer::onTriggerEnter(Collider2D& other) { Log::message(">>>>>>>" + other.tag()); }
void CameraFollowPlayer::onTriggerExit(Collider2D& other) { Log::message("#########" + other.tag()); }
