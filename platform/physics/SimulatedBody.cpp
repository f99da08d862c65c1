#include "platform/physics/SimulatedBody.h"

#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlaneMath.h"

namespace platform {

b2BodyType toB2(BodyType2D type) {
    switch (type) {
    case BodyType2D::Kinematic: return b2_kinematicBody;
    case BodyType2D::Static: return b2_staticBody;
    case BodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

SimulatedBody::SimulatedBody(PhysicsWorld& world, SceneObject& object, Body2D* owner, b2BodyType type)
    : world_(world), object_(object), owner_(owner), colliders_(&world.memory()),
      // A kinematic body starts in the index; the world moves it into Box2D's broad phase when
      // one of its solid fixtures may meet a dynamic body's.
      indexEntry_(type == b2_kinematicBody) {
    b2BodyDef def;
    def.type = type;
    def.enabled = !indexEntry_.isIndexed();
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world.box2d().CreateBody(&def);
    // Nothing matches a NaN, so the first pull takes the whole pose.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    objectPosition_ = {nan, nan, nan};
    objectRotation_ = {nan, nan, nan, nan};
    objectScale_ = {nan, nan, nan};
    watchPose();
    pullFromObject();
    world.enlist(*this);
}

SimulatedBody::~SimulatedBody() {
    world_.delist(*this);
    world_.box2d().DestroyBody(body_);
}

void RetireSimulatedBody::operator()(SimulatedBody* body) const {
    std::pmr::polymorphic_allocator<SimulatedBody>(&body->world_.memory()).delete_object(body);
}

bool SimulatedBody::wantsNonDynamicContacts() const {
    return owner_ && owner_->fullKinematicContacts() && !isDynamic();
}

bool SimulatedBody::isContinuous() const { return owner_ && owner_->continuous(); }

bool SimulatedBody::pullFromObject() {
    Vec3 p = object_.position();
    Quat q = object_.rotation();
    Vec3 s = object_.lossyScale();
    bool moved = p.x != objectPosition_.x || p.y != objectPosition_.y;
    bool turned =
        q.x != objectRotation_.x || q.y != objectRotation_.y || q.z != objectRotation_.z || q.w != objectRotation_.w;
    bool rescaled = s.x != objectScale_.x || s.y != objectScale_.y || s.z != objectScale_.z;
    if (!moved && !turned && !rescaled) return false;
    if (!isFinite(p) || !isFinite(q) || !isFinite(s)) {
        if (!badPoseLogged_)
            Log::error("Physics: '" + object_.name() +
                       "' has a position, rotation or scale that is not a finite number; its body stays where it was");
        badPoseLogged_ = true;
        return false;
    }
    badPoseLogged_ = false;
    float angle = turned ? planeAngle(q) : body_->GetAngle();
    body_->SetTransform(b2Vec2(p.x, p.y), angle);
    indexEntry_.boundsMoved();
    bool reshape = rescaled;
    if (turned) {
        // Only a change beyond the turn in the plane alters the fixtures' local outlines.
        Quat tilt = Quat::aboutZ(-angle * kRadToDeg) * q;
        if (!(tilt == tilt_)) {
            tilt_ = tilt;
            reshape = true;
        }
    }
    remember();
    return reshape;
}

void SimulatedBody::pushToObject() {
    b2Vec2 p = body_->GetPosition();
    float angle = body_->GetAngle();
    if (p == bodyPosition_ && angle == bodyAngle_) return;
    object_.setPosition({p.x, p.y, object_.position().z});
    // Turn by what the simulation turned, keeping any tilt or mirroring of the object.
    if (angle != bodyAngle_)
        object_.setRotation((Quat::aboutZ((angle - bodyAngle_) * kRadToDeg) * objectRotation_).normalised());
    remember();
    // The writes just made are the body's own; nothing else wrote since the step began, and a
    // push never moves a collider on its body.
    poseWritten_ = false;
    chainWritten_ = false;
}

void SimulatedBody::watchPose() { poseWatch_.watch(object_, nullptr, poseWritten_); }

void SimulatedBody::remember() {
    objectPosition_ = object_.position();
    objectRotation_ = object_.rotation();
    objectScale_ = object_.lossyScale();
    bodyPosition_ = body_->GetPosition();
    bodyAngle_ = body_->GetAngle();
}

b2Vec2 SimulatedBody::velocityAt(b2Vec2 point) const {
    if (!stepped_) return body_->GetLinearVelocityFromWorldPoint(point);
    return velocityBefore_ + b2Cross(angularVelocityBefore_, point - centerBefore_);
}

void SimulatedBody::rememberVelocity() {
    velocityBefore_ = body_->GetLinearVelocity();
    angularVelocityBefore_ = body_->GetAngularVelocity();
    centerBefore_ = body_->GetWorldCenter();
    stepped_ = true;
}

void SimulatedBody::restIfStill() {
    if (isIndexed() || body_->GetType() != b2_kinematicBody || !body_->IsAwake()) return;
    const b2Vec2& v = body_->GetLinearVelocity();
    if (v.x == 0 && v.y == 0 && body_->GetAngularVelocity() == 0) body_->SetAwake(false);
}

void SimulatedBody::advanceIndexed(float dt) {
    b2Vec2 v = body_->GetLinearVelocity();
    float w = body_->GetAngularVelocity();
    if (v.x == 0 && v.y == 0 && w == 0) return;
    // Box2D's island keeps the limited velocities too.
    b2Vec2 travel = dt * v;
    if (b2Dot(travel, travel) > b2_maxTranslationSquared) {
        v *= b2_maxTranslation / travel.Length();
        body_->SetLinearVelocity(v);
    }
    float turn = dt * w;
    if (turn * turn > b2_maxRotationSquared) {
        w *= b2_maxRotation / b2Abs(turn);
        body_->SetAngularVelocity(w);
    }
    b2Vec2 c = body_->GetPosition();
    c += dt * v;
    body_->SetTransform(c, body_->GetAngle() + dt * w);
    indexEntry_.boundsMoved();
}

void SimulatedBody::markSweepStart() {
    sweepStart_ = body_->GetPosition();
    hasSweepStart_ = true;
}

void SimulatedBody::applyMass() {
    if (!owner_ || !isDynamic()) return;
    // Fixtures carry no density (so that Box2D never works out a mass of its own); the mass
    // is spread over their areas here and handed over whole, with the checks Box2D asserts.
    double area = 0, cx = 0, cy = 0, inertia = 0;
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData part;
        f->GetShape()->ComputeMass(&part, 1.0f);
        area += part.mass;
        cx += double(part.mass) * part.center.x;
        cy += double(part.mass) * part.center.y;
        inertia += part.I;
    }
    float mass = owner_->mass();
    b2MassData data;
    data.mass = mass;
    data.center.SetZero();
    data.I = 0;
    if (area > 0) {
        cx /= area;
        cy /= area;
        double aboutCenter = inertia - area * (cx * cx + cy * cy);
        data.center.Set(float(cx), float(cy));
        double k = mass / area;
        if (aboutCenter > 0) data.I = float(k * aboutCenter + mass * (cx * cx + cy * cy));
        // Box2D subtracts the offset term again in float and asserts on what is left.
        if (data.I - mass * b2Dot(data.center, data.center) <= 0) data.I = 0;
    }
    body_->SetMassData(&data);
}

} // namespace platform
