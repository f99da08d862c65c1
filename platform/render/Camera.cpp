/*
 * Converts between world and viewport coordinates for an orthographic camera and takes the
 * snapshot of its view that a frame is drawn with. Enabling the camera registers it with the
 * render system and disabling takes it off again. Both conversions go through halfExtent(), which
 * makes them inverses of each other in x and y.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace platform {

namespace {
// Keeps the conversions finite for a camera set to size 0.
constexpr float kMinHalfExtent = 1e-4f;
} // namespace

void Camera::describe(ComponentDescribe<Camera>& d) {
    d.field("orthographicSize", &Camera::orthographicSize).field("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::main() { return Engine::current().system<RenderSystem>().mainCamera(); }

void Camera::onEnable() { Engine::current().system<RenderSystem>().add(*this); }

void Camera::onDisable() { Engine::current().system<RenderSystem>().remove(*this); }

float Camera::aspect() const {
    Vec2 screen = Engine::current().backend().screenSize();
    // A screen without a size counts as square, which also avoids dividing by zero.
    return screen.x > 0 && screen.y > 0 ? screen.x / screen.y : 1.0f;
}

Vec2 Camera::halfExtent() const {
    float h = std::max(orthographicSize, kMinHalfExtent);
    return {std::max(h * aspect(), kMinHalfExtent), h};
}

Vec3 Camera::worldToViewport(Vec3 world) const {
    Vec2 half = halfExtent();
    Vec3 c = object().position();
    // With size 5 on a 1080 × 1920 screen the half extent is 2.8125 by 5, so a point 5 above the
    // centre gets y = 5 / 10 + 0.5 = 1, the top edge.
    return {(world.x - c.x) / (2 * half.x) + 0.5f, (world.y - c.y) / (2 * half.y) + 0.5f, world.z};
}

Vec3 Camera::viewportToWorld(Vec3 viewport) const {
    Vec2 half = halfExtent();
    Vec3 c = object().position();
    return {c.x + (viewport.x - 0.5f) * 2 * half.x, c.y + (viewport.y - 0.5f) * 2 * half.y, viewport.z};
}

CameraView Camera::view() const {
    CameraView v;
    v.valid = true;
    v.center = object().position().xy();
    v.orthographicSize = orthographicSize;
    v.background = backgroundColor;
    return v;
}

} // namespace platform
