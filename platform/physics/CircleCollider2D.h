#pragma once
#include "platform/physics/Collider2D.h"

namespace platform {

// A circle of `radius` around the offset, scaled by the larger of its object's x and y scales.
// Changing the radius at run time takes effect at once (Box2D gets a new fixture); contacts
// that still hold go on as stays, those the circle lost end at the next physics step.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

    static void describe(ComponentDescribe<CircleCollider2D>& d);

protected:
    bool buildShape(const ShapeFrame& frame, ColliderShape& out) const override;

private:
    float radius_ = 0.5f;
};

} // namespace platform
