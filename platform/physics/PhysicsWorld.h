#pragma once
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <cstdint>
#include <memory>
#include <memory_resource>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Maths.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/KinematicIndex.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/PhysicsProfile.h"
#include "platform/physics/SimulatedBodyPtr.h"

namespace platform {

class Body2D;
class Collider2D;
class ColliderShape;
class SceneObject;
class SimulatedBody;
struct ContactFilter2D;

// The 2D physics of an engine: one Box2D world without gravity (unless the settings give one),
// stepped at the engine's fixed step; fixedStep lists the phases of a step, each with what it
// reads and writes. Only objects changed since the last step are read (bodies and colliders
// watch theirs, see PoseWatch). Kinematic bodies that no dynamic solid can meet are kept out of
// Box2D's broad phase (see KinematicIndex). Box2D's sleeping is off: a teleport or a new fixture
// must never wait for a sleeping pair to wake. Only kinematic bodies that stand still are put to
// rest before each step (see SimulatedBody::restIfStill), so that Box2D is spared an island for
// each. Nothing is allocated per step once the buffers have grown to the scene's needs, nor,
// once the world's own memory has grown to them, when bodies and colliders are switched on and
// off (pooled objects).
//
// Contact calls (onTriggerEnter/Stay/Exit, onCollisionEnter/Stay/Exit) run at the end of a step
// and within the switching off of a collider that touches others, between the world's own
// changes; the world is whole then. A call may do what the game does in its calls:
//   - switch objects, components, bodies and colliders off and on (a pool taking an object back
//     or handing it out);
//   - destroy objects (they go at the end of the frame) and make them (objects, components,
//     templates);
//   - reparent objects, and move and turn them (transforms, Body2D::setPosition, velocities and
//     the bodies' other settings);
//   - deal damage that kills, which comes to all of these;
// and also query the world (overlaps) and change its settings (the layer matrix, gravity). A
// pair that such a change ends gets no more calls in that step (see ContactTracker). A call must
// not step the world, which would refill the lists the calls are delivered from: fixedStep, from
// a contact call or from anything one runs (a frame), stops a debug build with a message.
class PhysicsWorld : public EngineSystem {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    void fixedStep(float dt) override;

    // The time of every step so far, phase by phase.
    const PhysicsProfile& profile() const { return profile_; }

    // The collision layer matrix, from "Settings/Physics" when present (see PhysicsSettings).
    const PhysicsLayers& layers() const { return layers_; }
    void setLayersCollide(int a, int b, bool collide);
    bool layersCollide(int a, int b) const { return layers_.collide(a, b); }
    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    // Overlap queries, see Physics2D.
    int overlapCollider(const Collider2D& collider, const ContactFilter2D& filter, std::vector<Collider2D*>& out);
    int overlapCircle(Vec2 center, float radius, const ContactFilter2D& filter, std::vector<Collider2D*>& out);

    b2World& box2d() { return world_; }
    // Bodies, their collider lists and the lists a call needs for a moment come from here and
    // go back to it. Each call has lists of its own: contact exit calls run within a switching
    // off and may switch bodies on and off again.
    std::pmr::memory_resource& memory() { return *memory_; }

    // Used by bodies and colliders as they come and go.
    SimulatedBodyPtr makeBody(SceneObject& object, Body2D* owner, b2BodyType type);
    void addBody(Body2D& body);
    void removeBody(Body2D& body);
    void rehomeColliders(Body2D& destroyed);
    void place(SimulatedBody& body, Vec2 position);
    void attach(Collider2D& collider);
    void detach(Collider2D& collider);
    void rebuild(Collider2D& collider);
    void enlist(SimulatedBody& body);
    void delist(SimulatedBody& body);

private:
    static Collider2D& colliderOf(const b2Fixture& fixture);

    // The phases of a step, in order (see fixedStep).
    void syncPoses();
    void sortKinematicBodies();
    void findKinematicPairs();
    void stepBox2D(float dt);
    void pushPoses(float dt);
    void findContacts();
    void findCrossings();

    // Poses in (PhysicsWorldPosesIn.cpp): what game code wrote to objects since the last look,
    // taken into the bodies and their fixtures.
    void syncBody(SimulatedBody& body);
    bool chainMoved(Collider2D& collider);
    void watchChain(Collider2D& collider);
    void buildFixture(Collider2D& collider);
    b2Filter filterFor(Collider2D& collider);

    uint16_t solidCategoriesOfDynamicBodies() const;
    bool needsBox2D(const SimulatedBody& body, uint16_t dynamicSolids) const;
    // The fixtures of the given layers (category bits) whose bounds overlap box.
    void query(const b2AABB& box, uint16_t categories, std::vector<b2Fixture*>& out);
    void sweep(SimulatedBody& body);
    int overlap(const ColliderShape& shape, const b2Body* exclude, const ContactFilter2D& filter,
                std::vector<Collider2D*>& out);

    std::unique_ptr<std::pmr::memory_resource> memory_; // outlives the bodies made from it
    b2World world_;
    PhysicsLayers layers_;
    ContactTracker contacts_;
    KinematicIndex index_;
    // The layers of the fixtures in the index, as of the last step.
    uint16_t indexedCategories_ = 0;
    std::vector<SimulatedBody*> bodies_;
    // Room for what a fixture deep in a swarm at the enemy cap meets, so that a denser moment
    // allocates nothing.
    static constexpr size_t kRoomForCandidates = 1024;
    std::vector<b2Fixture*> candidates_, queryCandidates_;
    // Room for the triggers that a turret's fan of fast bullets crosses in one step, so that the
    // first such step in a battle allocates nothing either.
    static constexpr size_t kRoomForCrossings = 256;
    std::vector<std::pair<Collider2D*, Collider2D*>> crossings_;
    uint32_t epochs_ = 0;
    PhysicsProfile profile_;
};

} // namespace platform
