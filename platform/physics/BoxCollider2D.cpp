/*
 * Builds a rectangle's outline by carrying its four local corners through the frame one by one, so
 * the object's rotation and scale shape the result.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/physics/ColliderShape.h"

namespace platform {

void BoxCollider2D::describe(ComponentDescribe<BoxCollider2D>& d) {
    describeCommon(d);
    d.field("size", &BoxCollider2D::size_);
}

void BoxCollider2D::setSize(Vec2 size) {
    size_ = size;
    outlineChanged();
}

bool BoxCollider2D::buildShape(const ShapeFrame& frame, ColliderShape& out) const {
    Vec2 c = offset(), h = size_ * 0.5f;
    // Offset (1, 0) and size (2, 4) give local corners from (0, -2) to (2, 2), in
    // counter-clockwise order.
    const b2Vec2 corners[4] = {frame.point(c.x - h.x, c.y - h.y), frame.point(c.x + h.x, c.y - h.y),
                               frame.point(c.x + h.x, c.y + h.y), frame.point(c.x - h.x, c.y + h.y)};
    return out.setBox(corners);
}

} // namespace platform
