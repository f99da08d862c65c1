#pragma once
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

namespace platform {

class SceneObject;

// Carries a collider's local points into a plane frame: the world's, or its body's.
class ShapeFrame {
public:
    ShapeFrame(const SceneObject& object, const b2Transform& target) : object_(object), target_(target) {}
    b2Vec2 point(float localX, float localY) const;
    // A local length, scaled by the larger of the object's x and y scales.
    float length(float local) const;

private:
    const SceneObject& object_;
    b2Transform target_;
};

// A Box2D shape made from a collider: a circle or a four-sided polygon. The setters refuse
// what Box2D would assert on (a collapsed box, a negative radius, non-finite numbers) and
// outlines whose area is not finite (the mass spread over it would be NaN).
class ColliderShape {
public:
    bool setCircle(b2Vec2 center, float radius);
    // Corners in order around the box (either winding).
    bool setBox(const b2Vec2 (&corners)[4]);
    const b2Shape& shape() const;
    b2AABB bounds(const b2Transform& xf) const;

private:
    b2CircleShape circle_;
    b2PolygonShape polygon_;
    bool isCircle_ = true;
};

} // namespace platform
