#pragma once
#include "platform/core/Maths.h"

namespace platform {

class Collider2D;
class Body2D;

// A solid contact as one side sees it, given to onCollisionEnter/Stay/Exit.
struct Collision2D {
    Collider2D* collider = nullptr;      // this side's collider
    Collider2D* otherCollider = nullptr; // the collider touched
    Body2D* otherBody = nullptr;         // its body; none when it has no Body2D
    // The first contact point in world coordinates; on exit, where it was last seen.
    Vec2 point;
    // Unit normal at the point, pointing from the other collider toward this one.
    Vec2 normal;
    // The other body's velocity minus this one's, at the point.
    Vec2 relativeVelocity;
};

} // namespace platform
