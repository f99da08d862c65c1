#pragma once
#include <box2d/b2_body.h>

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <vector>

#include "platform/core/Maths.h"
#include "platform/core/PoseWatch.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/KinematicIndex.h"

namespace platform {

class Collider2D;
class PhysicsWorld;
class SceneObject;

b2BodyType toB2(BodyType2D type);

// A Box2D body and the scene object whose pose it follows: a Body2D's, or the static body of
// its own that a collider without a Body2D gets. Keeps the pose last exchanged with the object,
// so that a pose written by game code is told apart from one the simulation produced.
class SimulatedBody {
public:
    SimulatedBody(PhysicsWorld& world, SceneObject& object, Body2D* owner, b2BodyType type);
    ~SimulatedBody();
    SimulatedBody(const SimulatedBody&) = delete;
    SimulatedBody& operator=(const SimulatedBody&) = delete;

    static SimulatedBody& of(const b2Body& body) {
        return *reinterpret_cast<SimulatedBody*>(const_cast<b2Body&>(body).GetUserData().pointer);
    }

    b2Body& b2() const { return *body_; }
    SceneObject& object() const { return object_; }
    Body2D* owner() const { return owner_; }
    bool isDynamic() const { return body_->GetType() == b2_dynamicBody; }
    // A non-dynamic body that asks for contacts with other non-dynamic bodies.
    bool wantsNonDynamicContacts() const;
    bool isContinuous() const;
    // Kept out of Box2D's broad phase, in the world's KinematicIndex (its Box2D body disabled).
    bool isIndexed() const { return indexEntry_.isIndexed(); }
    KinematicIndex::Entry& indexEntry() { return indexEntry_; }
    std::pmr::vector<Collider2D*>& colliders() { return colliders_; }

    // Takes a pose written by game code into Box2D (a teleport). True when the object was
    // rescaled, tilted or mirrored, so that its fixtures' shapes must be rebuilt.
    bool pullFromObject();
    // Writes the pose the simulation reached back to the object.
    void pushToObject();

    // The sweep of a continuous body starts where the last step (or a placing) left it; a body
    // new to the world has no such place until its first step.
    bool hasSweepStart() const { return hasSweepStart_; }
    b2Vec2 sweepStart() const { return sweepStart_; }
    void markSweepStart();

    // The velocity at a world point as the body moved at the start of the last step (what a
    // contact found in that step met), or now when it has not stepped yet.
    b2Vec2 velocityAt(b2Vec2 point) const;
    void rememberVelocity();

    // A kinematic body standing still (moved, if at all, by teleports) is kept asleep, so that
    // Box2D does not solve an island for each; a velocity given to it wakes it.
    void restIfStill();
    // An indexed body moves by its velocities over a step as Box2D would move it, the limits on
    // a step's travel and turn included.
    void advanceIndexed(float dt);

    // Gives a dynamic body its owner's mass, spread over its fixtures' areas.
    void applyMass();

private:
    friend class PhysicsWorld;
    friend struct RetireSimulatedBody;
    void remember();
    void watchPose();

    PhysicsWorld& world_;
    SceneObject& object_;
    Body2D* owner_;
    b2Body* body_ = nullptr;
    std::pmr::vector<Collider2D*> colliders_;
    // Last pose exchanged with the object, and the Box2D pose that matched it.
    Vec3 objectPosition_;
    Quat objectRotation_;
    Vec3 objectScale_;
    Quat tilt_; // the rotation without its turn in the plane
    b2Vec2 bodyPosition_;
    float bodyAngle_ = 0;
    bool badPoseLogged_ = false;
    b2Vec2 velocityBefore_{0, 0};
    float angularVelocityBefore_ = 0;
    b2Vec2 centerBefore_{0, 0};
    bool stepped_ = false;
    bool hasSweepStart_ = false;
    b2Vec2 sweepStart_;
    size_t slot_ = 0; // index in the world's list of bodies
    KinematicIndex::Entry indexEntry_;
    // Set by changes to the object or its ancestors (poseWritten_), and to a collider's object
    // or the objects between it and this body's (chainWritten_): the world rereads only then.
    bool poseWritten_ = true;
    bool chainWritten_ = true;
    PoseWatch poseWatch_;
};

} // namespace platform
