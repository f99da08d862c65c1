/*
 * Links a collider to the physics world: switching it on attaches it, switching it off detaches
 * it, and a changed outline is rebuilt while it has a body. Subclasses supply only the outline,
 * through buildShape().
 */
#include "platform/physics/Collider2D.h"

#include <box2d/b2_fixture.h>

#include "platform/core/Engine.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SimulatedBody.h"

namespace platform {
namespace {
PhysicsWorld& world() { return Engine::current().system<PhysicsWorld>(); }
} // namespace

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() = default;

// Compares exactly, without a tolerance, so even the smallest change of a pose counts as a change.
bool Collider2D::LocalPose::operator==(const LocalPose& o) const {
    return position.x == o.position.x && position.y == o.position.y && position.z == o.position.z &&
           rotation.x == o.rotation.x && rotation.y == o.rotation.y && rotation.z == o.rotation.z &&
           rotation.w == o.rotation.w && scale.x == o.scale.x && scale.y == o.scale.y && scale.z == o.scale.z;
}

void Collider2D::setTrigger(bool trigger) {
    isTrigger_ = trigger;
    // Box2D can flip this flag on the existing fixture, so no rebuild is needed.
    if (fixture_) fixture_->SetSensor(trigger);
}

void Collider2D::setOffset(Vec2 offset) {
    offset_ = offset;
    outlineChanged();
}

void Collider2D::outlineChanged() {
    if (body_) world().rebuild(*this);
}

Body2D* Collider2D::attachedBody() const { return object().getComponentInParent<Body2D>(); }
const std::string& Collider2D::tag() const { return object().tag(); }
int Collider2D::layer() const { return object().layer(); }

bool Collider2D::worldShape(ColliderShape& out) const {
    // With an identity target the frame's points stay in world coordinates; no fixture or body is
    // needed.
    b2Transform identity;
    identity.SetIdentity();
    return buildShape(ShapeFrame(object(), identity), out);
}

void Collider2D::onEnable() { world().attach(*this); }
void Collider2D::onDisable() { world().detach(*this); }

} // namespace platform
