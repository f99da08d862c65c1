/*
 * Evaluates Bezier curves from stored control points. The fixed degrees multiply each point by its
 * weight in closed form, while the curve of any degree interpolates neighbouring points over and
 * over until one is left. Init supplies the points and has to come before GetPoint.
 */
#include "Barrage/BezierCurveTool.h"

#include <stdexcept>

namespace BezierCurveTool {
namespace {
// Copies ps[0] onward into the points given, as far as ps reaches; then raises the index error
// if it was too short.
template <size_t N>
void copyPoints(std::span<const Vec2> ps, Vec2* (&&out)[N]) {
    for (size_t i = 0; i < N; ++i) {
        // The test sits inside the loop, so points ahead of the gap are already written: three
        // points given to a cubic set point0 to point2, then it throws.
        if (i >= ps.size())
            throw std::out_of_range("Bezier curve: " + std::to_string(N) + " points needed, the array has " +
                                    std::to_string(ps.size()));
        *out[i] = ps[i];
    }
}
} // namespace

Bezier1& Bezier1::Init(Vec2 p0, Vec2 p1) {
    point0 = p0;
    point1 = p1;
    return *this;
}

Bezier1& Bezier1::Init(std::span<const Vec2> ps) {
    copyPoints(ps, {&point0, &point1});
    return *this;
}

Vec2 Bezier1::GetPoint(float t) const { return point0 * (1 - t) + point1 * t; }

Bezier2& Bezier2::Init(Vec2 p0, Vec2 p1, Vec2 p2) {
    point0 = p0;
    point1 = p1;
    point2 = p2;
    return *this;
}

Bezier2& Bezier2::Init(std::span<const Vec2> ps) {
    copyPoints(ps, {&point0, &point1, &point2});
    return *this;
}

Vec2 Bezier2::GetPoint(float t) const {
    float a = 1 - t;
    // The weights add up to 1 for every t; at t = 0.5 they are 0.25, 0.5 and 0.25.
    return point0 * (a * a) + point1 * (2 * a * t) + point2 * (t * t);
}

Bezier3& Bezier3::Init(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
    point0 = p0;
    point1 = p1;
    point2 = p2;
    point3 = p3;
    return *this;
}

Bezier3& Bezier3::Init(std::span<const Vec2> ps) {
    copyPoints(ps, {&point0, &point1, &point2, &point3});
    return *this;
}

Vec2 Bezier3::GetPoint(float t) const {
    // The weights and sums in this order, so that every build gives the same float result.
    float a = 1 - t;
    float b0 = a * (a * a);
    float b1 = ((a * a) * 3) * t;
    float b2 = (t * t) * (a * 3);
    float b3 = (t * t) * t;
    return ((point0 * b0 + point1 * b1) + point2 * b2) + point3 * b3;
}

BezierAny& BezierAny::Init(std::shared_ptr<std::vector<Vec2>> ps) {
    points = std::move(ps);
    // Only sizes the scratch list, empty for a null array; GetPoint refills it on each call, so
    // the array may change length later.
    cache.assign(points ? points->size() : 0, Vec2{});
    return *this;
}

void BezierAny::Init(const std::vector<Vec2>& ps) { Init(std::make_shared<std::vector<Vec2>>(ps)); }

const std::vector<Vec2>& BezierAny::Points() const {
    if (!points) throw std::logic_error("Bezier curve: GetPoint before Init");
    return *points;
}

Vec2 BezierAny::GetPoint(float t) const {
    // Works on a copy because Construct overwrites its input. The copy is a shared member, so one
    // curve must not be evaluated from two threads at once.
    cache = Points();
    return Construct(cache, t);
}

Vec2 BezierAny::Construct(std::vector<Vec2>& pts, float t) {
    if (pts.empty()) throw std::out_of_range("Bezier curve: no points");
    if (pts.size() >= 2) {
        t = platform::clamp01(t);
        // Each pass leaves one point fewer. Going upward, pts[j + 1] still holds the previous
        // pass's value when pts[j] is overwritten. With x values 0, 10, 20 and t = 0.5, the passes
        // give 5, 15 and then 10.
        for (size_t n = pts.size(); n >= 2; --n)
            for (size_t j = 0; j + 1 < n; ++j) pts[j] = pts[j] + (pts[j + 1] - pts[j]) * t;
    }
    return pts[0];
}

Vec2 BezierDynamics::GetPoint1(float t) {
    // Called for its check alone: it throws before Init, ahead of the dereference below.
    Points();
    return Construct(*points, t);
}

} // namespace BezierCurveTool
