#include "platform/physics/ColliderShape.h"

#include <box2d/b2_common.h>

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"

namespace platform {
namespace {
bool finite(b2Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
} // namespace

b2Vec2 ShapeFrame::point(float localX, float localY) const {
    Vec3 w = object_.transformPoint({localX, localY, 0});
    return b2MulT(target_, b2Vec2(w.x, w.y));
}

float ShapeFrame::length(float local) const {
    Vec3 s = object_.lossyScale();
    return local * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool ColliderShape::setCircle(b2Vec2 center, float radius) {
    // The body's mass is spread over its shapes' areas: an infinite one would make it NaN.
    if (!finite(center) || !(radius >= 0) || !std::isfinite(b2_pi * radius * radius)) return false;
    circle_.m_p = center;
    circle_.m_radius = radius;
    isCircle_ = true;
    return true;
}

bool ColliderShape::setBox(const b2Vec2 (&corners)[4]) {
    for (const b2Vec2& c : corners)
        if (!finite(c)) return false;
    // Box2D welds points closer than half a slop and asserts on a hull that collapses,
    // so both sides and the height across them must be at least one slop.
    b2Vec2 e1 = corners[1] - corners[0];
    b2Vec2 e2 = corners[3] - corners[0];
    float l1 = e1.Length(), l2 = e2.Length();
    float area = std::fabs(b2Cross(e1, e2));
    if (!std::isfinite(area) || l1 < b2_linearSlop || l2 < b2_linearSlop) return false;
    if (area / std::max(l1, l2) < b2_linearSlop) return false;
    polygon_.Set(corners, 4);
    isCircle_ = false;
    return true;
}

const b2Shape& ColliderShape::shape() const {
    if (isCircle_) return circle_;
    return polygon_;
}

b2AABB ColliderShape::bounds(const b2Transform& xf) const {
    b2AABB box;
    shape().ComputeAABB(&box, xf, 0);
    return box;
}

} // namespace platform
