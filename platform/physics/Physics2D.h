#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Maths.h"
#include "platform/physics/ContactFilter2D.h"

namespace platform {

class Collider2D;

// Physics as game code reaches it, on the current engine's PhysicsWorld.
class Physics2D {
public:
    // The colliders overlapping a collider's outline where its object stands now (a turned box
    // included), also while that collider is off; colliders of its own body are left out.
    // Other colliders are taken where the last physics step or transform write put them. The
    // list is cleared first and sorted by serial; returns its length.
    static int overlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                               std::vector<Collider2D*>& out);
    // The colliders overlapping a circle, the same way.
    static int overlapCircle(Vec2 center, float radius, const ContactFilter2D& filter, std::vector<Collider2D*>& out);

    static void setLayersCollide(int a, int b, bool collide);
    static bool layersCollide(int a, int b);
    // The layer named so in "Settings/Physics", or -1.
    static int nameToLayer(std::string_view name);
    static Vec2 gravity();
    static void setGravity(Vec2 gravity);
};

} // namespace platform
