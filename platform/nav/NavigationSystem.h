#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Maths.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMeshBuilder.h"

namespace platform {

class Engine;
class NavAgent;
class NavMeshSurface;

// The nav mesh of the loaded map and the crowd of agents walking on it. Every frame, after the
// game's frame steps have set the destinations, the crowd moves on scaled time (not at all
// while paused) and each agent's object takes its agent's position (x, y; z stays the object's).
class NavigationSystem : public EngineSystem {
public:
    // Room for the enemy cap (301 agents) and the agent pool's growth; a crowd that still runs
    // full is rebuilt with twice the room.
    static constexpr int kInitialCapacity = 512;
    // Separation alone keeps a swarm of 301 chasers apart well enough for about half a
    // millisecond a frame; obstacle avoidance costs two to four times that (bench_navigation).
    static constexpr NavAvoidance kDefaultAvoidance = NavAvoidance::Separation;

    explicit NavigationSystem(Engine&) {}

    void frame(float dt, float unscaledDt) override;

    // One mesh at a time: the latest surface's. The agents move onto it.
    void setNavMesh(const NavMeshSurface& owner, NavMeshPtr mesh);
    // Drops the mesh when it is still the owner's; the agents wait off any mesh.
    void clearNavMesh(const NavMeshSurface& owner);
    bool hasNavMesh() const { return crowd_ != nullptr; }
    // Where an agent placed at p would stand; nothing without a mesh or when p lies off it.
    std::optional<Vec2> nearestPoint(Vec2 p) const;

    NavAvoidance avoidance() const { return avoidance_; }
    void setAvoidance(NavAvoidance avoidance);
    int capacity() const { return capacity_; }
    // Path searches asked of the crowd so far.
    uint64_t pathRequests() const;

private:
    friend class NavAgent;
    void add(NavAgent& agent);
    void remove(NavAgent& agent);
    void shapeChanged(NavAgent& agent);
    // Makes a new crowd on the current mesh, if any, and moves the agents over to it.
    void rebuildCrowd();
    void dropCrowd();

    NavMeshPtr mesh_;
    const NavMeshSurface* meshOwner_ = nullptr;
    std::unique_ptr<NavCrowd> crowd_;
    std::vector<NavAgent*> agents_;
    int capacity_ = kInitialCapacity;
    float crowdRadius_ = 0.5f;
    NavAvoidance avoidance_ = kDefaultAvoidance;
    uint64_t earlierRequests_ = 0;
};

} // namespace platform
