#pragma once
#include <box2d/b2_math.h>

#include <cmath>

#include "platform/core/Maths.h"

namespace platform {

// Conversions between the engine's maths and Box2D's plane.
inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline bool isFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline bool isFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool isFinite(Quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// The angle in radians at which a rotation's x axis lies in the plane. A rotation that also
// tilts or mirrors the object (180 degrees about y turns it to face left) keeps a plane angle;
// what it does to the outline is left to the shapes, which are built from the transformed points.
inline float planeAngle(Quat q) {
    Vec3 x = q * Vec3{1, 0, 0};
    if (x.x * x.x + x.y * x.y < 1e-12f) return 0; // x axis along z: no heading in the plane
    return std::atan2(x.y, x.x);
}

} // namespace platform
