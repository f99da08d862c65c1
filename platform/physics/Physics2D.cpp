/*
 * Forwards static calls to the PhysicsWorld of the engine that is current at that moment. Nothing
 * is kept here between calls, so the settings made through it belong to that engine's world.
 */
#include "platform/physics/Physics2D.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {
PhysicsWorld& world() { return Engine::current().system<PhysicsWorld>(); }
} // namespace

int Physics2D::overlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                               std::vector<Collider2D*>& out) {
    return world().overlapCollider(collider, filter, out);
}

int Physics2D::overlapCircle(Vec2 center, float radius, const ContactFilter2D& filter, std::vector<Collider2D*>& out) {
    return world().overlapCircle(center, radius, filter, out);
}

// Reaches existing colliders too: the world renews the filters of their fixtures after changing
// the matrix.
void Physics2D::setLayersCollide(int a, int b, bool collide) { world().setLayersCollide(a, b, collide); }
bool Physics2D::layersCollide(int a, int b) { return world().layersCollide(a, b); }
int Physics2D::nameToLayer(std::string_view name) { return world().layers().indexOf(name); }
Vec2 Physics2D::gravity() { return world().gravity(); }
void Physics2D::setGravity(Vec2 gravity) { world().setGravity(gravity); }

} // namespace platform
