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
#include "platform/physics/SimulatedBodyPtr.h"

namespace platform {

class Body2D;
class Collider2D;
class ColliderShape;
class SceneObject;
class SimulatedBody;
struct ContactFilter2D;

// The 2D physics of an engine: one Box2D world without gravity (unless the settings give one),
// stepped at the engine's fixed step. Each step:
//   1. poses written by game code since the last step go into the bodies (teleports), and
//      colliders moved, rescaled or re-layered on their body get new fixtures or filters; only
//      objects changed since are read (bodies and colliders watch theirs, see PoseWatch);
//   2. kinematic bodies move between Box2D's broad phase and the kinematic index (see
//      KinematicIndex): a kinematic body is left to Box2D only while one of its solid fixtures
//      may meet a solid fixture of a dynamic body, the one kind of pair Box2D must solve;
//   3. the pairs of dynamic bodies with indexed ones are tested where the step starts, as
//      Box2D tests its own pairs;
//   4. Box2D steps, and indexed bodies move by their velocities as Box2D would move them;
//   5. dynamic and kinematic bodies write their poses back to their objects;
//   6. the touching pairs are listed (Box2D's contacts, those of step 3, those of
//      fullKinematicContacts bodies, and the trigger crossings of continuous bodies) and the
//      contact calls are delivered.
// Box2D's sleeping is off: a teleport or a new fixture must never wait for a sleeping pair to
// wake. Only kinematic bodies that stand still are put to rest before each step (see
// SimulatedBody::restIfStill), so that Box2D is spared an island for each. Nothing is allocated
// per step once the buffers have grown to the scene's needs, nor, once the world's own memory
// has grown to them, when bodies and colliders are switched on and off (pooled objects).
class PhysicsWorld : public EngineSystem {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    void fixedStep(float dt) override;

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
    void syncTransforms();
    void syncBody(SimulatedBody& body);
    uint16_t solidCategoriesOfDynamicBodies() const;
    bool needsBox2D(const SimulatedBody& body, uint16_t dynamicSolids) const;
    void setIndexed(SimulatedBody& body, bool indexed);
    void refreshBounds(SimulatedBody& body);
    void gatherIndexedContacts();
    void buildFixture(Collider2D& collider);
    b2Filter filterFor(Collider2D& collider);
    bool chainMoved(Collider2D& collider);
    void watchChain(Collider2D& collider);
    // The fixtures of the given layers (category bits) whose bounds overlap box.
    void query(const b2AABB& box, uint16_t categories, std::vector<b2Fixture*>& out);
    void gatherBox2DContacts();
    void gatherNonDynamicContacts();
    void gatherCrossings();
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
    std::vector<std::pair<Collider2D*, Collider2D*>> crossings_;
    uint32_t epochs_ = 0;
};

} // namespace platform
