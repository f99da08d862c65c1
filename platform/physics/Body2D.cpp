/*
 * Keeps a body's settings in members and passes them on to the Box2D body behind sim_ while there
 * is one. Enabling the component adds it to the physics world and disabling removes it; without a
 * Box2D body the setters only fill the members, and applySettings() hands those over later.
 * Setters test a number before storing it, so a refused value changes neither side. Velocities are
 * read back from Box2D while simulated, because the simulation changes them without touching the
 * members.
 */
#include "platform/physics/Body2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlaneMath.h"
#include "platform/physics/SimulatedBody.h"

namespace platform {

namespace {
PhysicsWorld& world() { return Engine::current().system<PhysicsWorld>(); }
bool positive(float v) { return std::isfinite(v) && v > 0; }
bool notNegative(float v) { return std::isfinite(v) && v >= 0; }
} // namespace

Body2D::Body2D() = default;
Body2D::~Body2D() = default;

void Body2D::describe(ComponentDescribe<Body2D>& d) {
    d.field("type", &Body2D::type_)
        .field("velocity", &Body2D::velocity_)
        .field("angularVelocity", &Body2D::angularVelocity_)
        .field("fixedRotation", &Body2D::fixedRotation_)
        .field("gravityScale", &Body2D::gravityScale_)
        .field("mass", &Body2D::mass_)
        .field("linearDamping", &Body2D::linearDamping_)
        .field("continuous", &Body2D::continuous_)
        .field("fullKinematicContacts", &Body2D::fullKinematicContacts_);
}

void Body2D::onEnable() { world().addBody(*this); }
void Body2D::onDisable() { world().removeBody(*this); }
void Body2D::onDestroy() { world().rehomeColliders(*this); }

// `what` is kept as a string view, not a copy, so it must outlive the body; the callers here pass
// literals. Repeats are matched by text, not by address.
void Body2D::refuse(const char* what, const char* rule) const {
    // A bad value written at every step (a speed that is not a number) would fill the log.
    if (std::find(refused_.begin(), refused_.end(), what) != refused_.end()) return;
    refused_.push_back(what);
    Log::error("Body2D on '" + object().name() + "': " + what + " must be " + rule + "; the value is ignored");
}

// Needs sim_ to be set. The fields bound in describe() can be filled without passing the setters,
// so the same ranges are tested here; a replacement goes into the member first, which keeps member
// and Box2D body in agreement.
void Body2D::applySettings() {
    if (!isFinite(velocity_)) {
        refuse("velocity", "finite");
        velocity_ = {};
    }
    if (!std::isfinite(angularVelocity_)) {
        refuse("angularVelocity", "finite");
        angularVelocity_ = 0;
    }
    if (!std::isfinite(gravityScale_)) {
        refuse("gravityScale", "finite");
        gravityScale_ = 0;
    }
    if (!positive(mass_)) {
        refuse("mass", "a finite number above 0");
        mass_ = 1;
    }
    if (!notNegative(linearDamping_)) {
        refuse("linearDamping", "a finite number of at least 0");
        linearDamping_ = 0;
    }
    b2Body& b = sim_->b2();
    b.SetLinearVelocity(toB2(velocity_));
    // Box2D takes an angular velocity even when rotation is fixed, so a leftover value would still
    // turn the body.
    if (fixedRotation_) angularVelocity_ = 0;
    b.SetFixedRotation(fixedRotation_);
    b.SetAngularVelocity(angularVelocity_ * kDegToRad);
    b.SetGravityScale(gravityScale_);
    b.SetLinearDamping(linearDamping_);
    b.SetBullet(continuous_);
    // Comes after SetFixedRotation, which can make Box2D recompute the mass from the fixtures.
    sim_->applyMass();
}

void Body2D::setType(BodyType2D type) {
    type_ = type;
    if (!sim_) return;
    sim_->b2().SetType(toB2(type));
    // A type change makes Box2D recompute the mass from the fixtures, so the mass setting has to
    // be applied again.
    sim_->applyMass();
}

Vec2 Body2D::velocity() const { return sim_ ? fromB2(sim_->b2().GetLinearVelocity()) : velocity_; }

void Body2D::setVelocity(Vec2 velocity) {
    if (!isFinite(velocity)) return refuse("velocity", "finite");
    velocity_ = velocity;
    if (sim_) sim_->b2().SetLinearVelocity(toB2(velocity));
}

float Body2D::angularVelocity() const { return sim_ ? sim_->b2().GetAngularVelocity() * kRadToDeg : angularVelocity_; }

void Body2D::setAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return refuse("angularVelocity", "finite");
    // Stored in degrees, handed to Box2D in radians: 90 degrees per second arrives there as about
    // 1.571.
    angularVelocity_ = fixedRotation_ ? 0 : degreesPerSecond;
    if (sim_) sim_->b2().SetAngularVelocity(angularVelocity_ * kDegToRad);
}

Vec2 Body2D::position() const { return object().position().xy(); }

void Body2D::setPosition(Vec2 position) {
    if (!isFinite(position)) return refuse("position", "finite");
    if (sim_) {
        world().place(*sim_, position);
        return;
    }
    object().setPosition({position.x, position.y, object().position().z});
}

void Body2D::setFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    angularVelocity_ = 0; // Box2D stops any turning when the setting changes
    if (!sim_) return;
    sim_->b2().SetFixedRotation(fixed);
    sim_->applyMass();
}

void Body2D::setGravityScale(float scale) {
    if (!std::isfinite(scale)) return refuse("gravityScale", "finite");
    gravityScale_ = scale;
    if (sim_) sim_->b2().SetGravityScale(scale);
}

void Body2D::setMass(float mass) {
    if (!positive(mass)) return refuse("mass", "a finite number above 0");
    mass_ = mass;
    if (sim_) sim_->applyMass();
}

void Body2D::setLinearDamping(float damping) {
    if (!notNegative(damping)) return refuse("linearDamping", "a finite number of at least 0");
    linearDamping_ = damping;
    if (sim_) sim_->b2().SetLinearDamping(damping);
}

void Body2D::setContinuous(bool continuous) {
    // Has to run before continuous_ is overwritten: only a change from off to on marks a new sweep
    // start, while setting true again keeps the current one.
    if (sim_ && continuous && !continuous_) sim_->markSweepStart(); // not from where it was long ago
    continuous_ = continuous;
    if (sim_) sim_->b2().SetBullet(continuous);
}

} // namespace platform
