/*
 * Implements the vector and quaternion operations that Maths.h only declares. Rotations are built
 * from angleAxis and the quaternion product, where the right factor acts first. Comparisons use
 * tolerances, and inputs without a usable direction are mostly answered with zero or the identity
 * instead of a division by zero.
 */
#include "platform/core/Maths.h"

#include <algorithm>
#include <cmath>

namespace platform {

// A vector too long to square (a component near the float range's end) is first brought down
// by its largest component, so that it keeps its direction instead of reading as zero.
Vec2 Vec2::normalised() const {
    float len = length();
    // For (3e30, 4e30) the squares overflow, so it is divided by 4e30 to (0.75, 1) and normalises
    // to (0.6, 0.8). The second call cannot recurse again, as no component exceeds 1 by then.
    if (std::isinf(len))
        if (float m = std::max(std::abs(x), std::abs(y)); std::isfinite(m)) return (*this / m).normalised();
    return len > kNormaliseEpsilon ? *this / len : Vec2{};
}

Vec3 Vec3::normalised() const {
    float len = length();
    if (std::isinf(len))
        if (float m = std::max({std::abs(x), std::abs(y), std::abs(z)}); std::isfinite(m))
            return (*this / m).normalised();
    return len > kNormaliseEpsilon ? *this / len : Vec3{};
}

// Equality within a tolerance is not transitive: x values 0, 0.8e-5 and 1.6e-5 match their
// neighbours, but the first and last differ.
bool operator==(Vec2 a, Vec2 b) { return (a - b).sqrLength() < kVectorEqualitySq; }
bool operator==(Vec3 a, Vec3 b) { return (a - b).sqrLength() < kVectorEqualitySq; }

float angleBetween(Vec2 a, Vec2 b) {
    float d = std::sqrt(a.sqrLength() * b.sqrLength());
    if (d < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN, hence the clamp. The
    // result is unsigned, 0 to 180.
    return std::acos(clampf(dot(a, b) / d, -1, 1)) * kRadToDeg;
}

Color lerp(Color a, Color b, float t) {
    return {lerpf(a.r, b.r, t), lerpf(a.g, b.g, t), lerpf(a.b, b.b, t), lerpf(a.a, b.a, t)};
}

Quat Quat::aboutZ(float degrees) { return angleAxis(degrees, {0, 0, 1}); }

// The axis may have any length above 1e-5. Quaternions hold half the angle: 90 degrees about z
// gives (0, 0, 0.7071, 0.7071).
Quat Quat::angleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.normalised();
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

// eulerAngles() is derived from this order of factors, so the two must change together.
Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
    return angleAxis(yDeg, {0, 1, 0}) * angleAxis(xDeg, {1, 0, 0}) * angleAxis(zDeg, {0, 0, 1});
}

Quat Quat::operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Rotates without building a matrix, and is right only for a unit quaternion. For 90 degrees about
// z and (1, 0, 0), t is (0, 1.414, 0), v + t * w is (1, 1, 0) and the last product adds (-1, 0,
// 0), giving (0, 1, 0).
Vec3 Quat::operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
}

Quat Quat::normalised() const {
    float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n < 1e-12f) return identity();
    return {x / n, y / n, z / n, w / n};
}

float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

float angleBetween(Quat a, Quat b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    float d = std::min(std::fabs(dot(a, b)), 1.0f);
    // Rotations closer than about 0.16 degrees count as equal and give exactly 0, which
    // rotateTowards tests before dividing.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRadToDeg;
}

bool operator==(Quat a, Quat b) { return dot(a, b) > 1.0f - 1e-6f || dot(a, b) < -(1.0f - 1e-6f); }

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.normalised();
    if (f.sqrLength() == 0) return identity();
    Vec3 r = cross(up, f).normalised();
    // No up to go by (zero, or along forward): the shortest turn of z onto forward.
    if (r.sqrLength() == 0) return fromToRotation({0, 0, 1}, f);
    Vec3 u = cross(f, r);
    // Rotation matrix with columns r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quat q;
    // Each branch solves first for a component that is well away from zero, since s is four times
    // that component and divides the others. A half turn about z has trace -1 and w 0, so it takes
    // the last branch, with s = 4 and z = 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalised();
}

Quat Quat::fromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = from.normalised(), b = to.normalised();
    if (a.sqrLength() == 0 || b.sqrLength() == 0) return identity();
    float d = dot(a, b);
    if (d > 1.0f - 1e-6f) return identity();
    // Opposite directions have a zero cross product and so no axis of their own. One is made from
    // x, or from y when a lies along x.
    if (d < -1.0f + 1e-6f) {
        Vec3 axis = cross(Vec3{1, 0, 0}, a);
        if (axis.sqrLength() < 1e-6f) axis = cross(Vec3{0, 1, 0}, a);
        return angleAxis(180, axis);
    }
    Vec3 c = cross(a, b);
    // The cross product has length sin and 1 + d is 1 + cos, which normalise to the sine and
    // cosine of the half angle. From x onto y this is (0, 0, 1, 1), a quarter turn about z.
    return Quat{c.x, c.y, c.z, 1 + d}.normalised();
}

Quat Quat::rotateTowards(Quat from, Quat to, float maxDegrees) {
    float angle = angleBetween(from, to);
    if (angle == 0) return to;
    // The share of the way to go: 30 of 90 degrees gives t = 1/3.
    float t = std::min(1.0f, maxDegrees / angle);
    // Spherical interpolation along the shorter arc.
    float d = dot(from, to);
    Quat b = to;
    // Negating one end keeps its rotation but makes the interpolation take the shorter way round.
    if (d < 0) {
        d = -d;
        b = {-to.x, -to.y, -to.z, -to.w};
    }
    // Below about 3.6 degrees apart the sine used as divisor gets small, so a straight blend,
    // normalised, replaces it.
    if (d > 0.9995f) {
        Quat r{from.x + (b.x - from.x) * t, from.y + (b.y - from.y) * t, from.z + (b.z - from.z) * t,
               from.w + (b.w - from.w) * t};
        return r.normalised();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quat{from.x * wa + b.x * wb, from.y * wa + b.y * wb, from.z * wa + b.z * wb, from.w * wa + b.w * wb}
        .normalised();
}

Vec3 Quat::eulerAngles() const {
    // Inverse of euler(): R = Ry * Rx * Rz.
    Quat q = normalised();
    float sinX = 2 * (q.w * q.x - q.y * q.z);
    sinX = clampf(sinX, -1, 1);
    float ex, ey, ez;
    ex = std::asin(sinX);
    // With x near 90 or 270 degrees, y and z turn about the same line and cannot be told apart, so
    // z is set to 0 and y takes the whole turn.
    if (std::fabs(sinX) < 0.9999f) {
        ey = std::atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y));
        ez = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z));
    } else {
        ey = std::atan2(-2 * (q.x * q.z - q.w * q.y), 1 - 2 * (q.y * q.y + q.z * q.z));
        ez = 0;
    }
    auto wrap = [](float rad) {
        float d = rad * kRadToDeg;
        while (d < 0) d += 360;
        while (d >= 360) d -= 360;
        // Negative angles come out as their positive equal: -30 becomes 330. The angles may differ
        // from those given to euler() for the same rotation: (120, 0, 0) comes back as (60, 180,
        // 180).
        return d;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

} // namespace platform
