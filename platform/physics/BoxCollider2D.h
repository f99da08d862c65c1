#pragma once
#include "platform/physics/Collider2D.h"

namespace platform {

// A rectangle of `size` around the offset, turned and scaled with its object.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

    static void describe(ComponentDescribe<BoxCollider2D>& d);

protected:
    bool buildShape(const ShapeFrame& frame, ColliderShape& out) const override;

private:
    Vec2 size_{1, 1};
};

} // namespace platform
