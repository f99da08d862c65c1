/*
 * Registers an enabled drawer with the render system and flattens its object's 3D transform into
 * the position, angle and signed scale of one 2D drawing.
 */
#include "platform/render/Renderer.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace platform {

void Renderer::onEnable() { Engine::current().system<RenderSystem>().add(*this); }

void Renderer::onDisable() { Engine::current().system<RenderSystem>().remove(*this); }

WorldDraw Renderer::drawOf(SpriteRef sprite, bool flipX) const {
    const SceneObject& o = object();
    Quat r = o.rotation();
    Vec3 s = o.lossyScale();
    Vec2 xAxis = (r * Vec3{s.x, 0, 0}).xy();
    Vec2 yAxis = (r * Vec3{0, s.y, 0}).xy();
    // The angle follows the drawn y axis; the x axis then either agrees with it or is mirrored.
    float height = yAxis.length();
    // A y axis scaled or turned to almost nothing has no usable direction, so the x axis gives the
    // angle instead.
    float radians = height > kNormaliseEpsilon ? std::atan2(-yAxis.x, yAxis.y) : std::atan2(xAxis.y, xAxis.x);
    // For an object turned 180 degrees about y, the x axis is (-1, 0) and the y axis (0, 1): the
    // angle is 0 and the width -1, a mirrored drawing.
    float width = dot(xAxis, Vec2{std::cos(radians), std::sin(radians)});

    WorldDraw d;
    d.sprite = std::move(sprite);
    d.position = o.position();
    d.rotationDegrees = radians * kRadToDeg;
    d.scale = {flipX ? -width : width, height};
    d.color = color;
    d.tint = material_.getColor("_Tint", Color::clear());
    d.order = drawOrder;
    d.source = o.name();
    return d;
}

} // namespace platform
