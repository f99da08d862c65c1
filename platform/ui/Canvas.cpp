/*
 * Scales a canvas to the screen and registers it with the UiSystem while enabled. scaleFactor
 * drives both the layout size and the transform set by fitTo, which keeps the two in step.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/ui/UiSystem.h"

namespace platform {

void Canvas::describe(ComponentDescribe<Canvas>& d) {
    d.field("space", &Canvas::space)
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("sortOrder", &Canvas::sortOrder);
}

float Canvas::scaleFactor(Vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Blend of the two matches in log space, as a portrait phone layout expects.
    float w = std::log2(screen.x / referenceResolution.x);
    // For a 1080x1920 reference on a 2160x1920 screen, w is 1 and h is 0; a match of 0.5 gives
    // 2^0.5, about 1.41.
    float h = std::log2(screen.y / referenceResolution.y);
    return std::exp2(lerpf(w, h, clamp01(matchWidthOrHeight)));
}

Vec2 Canvas::size(Vec2 screen) const {
    if (space == CanvasSpace::World) return referenceResolution;
    float s = scaleFactor(screen);
    return {screen.x / s, screen.y / s};
}

void Canvas::onEnable() {
    Engine::current().system<UiSystem>().addCanvas(*this);
    if (space == CanvasSpace::Screen && !object().parent()) fitTo(Engine::current().backend().screenSize());
}

void Canvas::onDisable() { Engine::current().system<UiSystem>().removeCanvas(*this); }

void Canvas::fitTo(Vec2 screen) {
    float s = scaleFactor(screen);
    // Detached first, so the local values set below are also world values, in screen pixels.
    object().setParent(nullptr);
    object().setLocalPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
    object().setLocalRotation(Quat::identity());
    object().setLocalScale({s, s, 1});
}

} // namespace platform
