#pragma once
#include <memory>
#include <span>
#include <vector>

#include "platform/core/Maths.h"

// Plane curves that map a parameter t to a point, in 32-bit float. The missile's flight is a
// cubic; the other degrees complete the set.
namespace BezierCurveTool {

using platform::Vec2;

class BezierBase {
public:
    virtual ~BezierBase() = default;
    virtual Vec2 GetPoint(float t) const = 0;

protected:
    BezierBase() = default;
};

// A straight segment; t is not clamped.
class Bezier1 : public BezierBase {
public:
    Bezier1& Init(Vec2 p0, Vec2 p1);
    // Needs at least 2 points; a shorter array raises std::out_of_range after copying what it has.
    Bezier1& Init(std::span<const Vec2> ps);
    Vec2 GetPoint(float t) const override;

protected:
    Vec2 point0, point1;
};

// A quadratic; t is not clamped.
class Bezier2 : public BezierBase {
public:
    Bezier2& Init(Vec2 p0, Vec2 p1, Vec2 p2);
    // Needs at least 3 points; a shorter array raises std::out_of_range after copying what it has.
    Bezier2& Init(std::span<const Vec2> ps);
    Vec2 GetPoint(float t) const override;

protected:
    Vec2 point0, point1, point2;
};

// A cubic; t is not clamped, so values past 1 extrapolate beyond the end point.
class Bezier3 : public BezierBase {
public:
    Bezier3& Init(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3);
    // Needs at least 4 points; a shorter array raises std::out_of_range after copying what it has.
    Bezier3& Init(std::span<const Vec2> ps);
    Vec2 GetPoint(float t) const override;

protected:
    Vec2 point0, point1, point2, point3;
};

// Any number of control points, by de Casteljau's construction with t clamped to 0..1.
class BezierAny : public BezierBase {
public:
    // The caller's array itself: later changes to it change the curve.
    std::shared_ptr<std::vector<Vec2>> points;

    BezierAny& Init(std::shared_ptr<std::vector<Vec2>> ps);
    // A copy of the list.
    void Init(const std::vector<Vec2>& ps);
    // With no points, std::out_of_range; before Init, std::logic_error.
    Vec2 GetPoint(float t) const override;

protected:
    // Runs the construction on pts in place and returns its result.
    static Vec2 Construct(std::vector<Vec2>& pts, float t);
    const std::vector<Vec2>& Points() const;

private:
    mutable std::vector<Vec2> cache;
};

class BezierDynamics : public BezierAny {
public:
    // The construction on points themselves: afterwards they hold its intermediate values and
    // points[0] is the result.
    Vec2 GetPoint1(float t);
};

} // namespace BezierCurveTool
