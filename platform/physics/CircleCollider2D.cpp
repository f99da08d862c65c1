/*
 * Builds a circle's outline from its offset and radius, and reports each radius change so that a
 * simulated collider is rebuilt.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/physics/ColliderShape.h"

namespace platform {

void CircleCollider2D::describe(ComponentDescribe<CircleCollider2D>& d) {
    describeCommon(d);
    d.field("radius", &CircleCollider2D::radius_);
}

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    outlineChanged();
}

bool CircleCollider2D::buildShape(const ShapeFrame& frame, ColliderShape& out) const {
    // Radius 0.5 under scales 2 and 3 becomes 1.5.
    return out.setCircle(frame.point(offset().x, offset().y), frame.length(radius_));
}

} // namespace platform
