#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/Maths.h"

class dtCrowd;
class dtNavMesh;
class dtNavMeshQuery;
struct dtCrowdAgent;
struct dtCrowdAgentParams;

namespace platform {

// How agents keep clear of each other. Separation pushes close neighbours apart; the
// obstacle-avoidance qualities also sample velocities that avoid collisions ahead of time,
// at a cost per agent that grows with the quality (bench_navigation measures them).
enum class NavAvoidance { Separation, Low, Medium, Good, High };

// What an agent steers with.
struct NavAgentShape {
    float radius;
    float speed;
    float acceleration;
};

enum class NavPathState {
    None,    // no destination
    Pending, // the search is under way
    Valid,   // leads to the destination
    Partial, // leads as close to the destination as the mesh allows
    Failed,
};

// A Detour crowd on one nav mesh, in game-plane units. Agents live in numbered slots.
class NavCrowd {
public:
    // No agent may be wider than maxAgentRadius. Nothing when Detour cannot set the crowd up.
    static std::unique_ptr<NavCrowd> create(dtNavMesh& mesh, int capacity, float maxAgentRadius,
                                            NavAvoidance avoidance);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    int capacity() const;
    void setAvoidance(NavAvoidance avoidance);

    // The mesh point nearest to p; nothing when p lies off the mesh, that is farther outside
    // the mesh's bounds than the mesh's larger side (or at no finite point).
    std::optional<Vec2> nearestPoint(Vec2 p) const;

    // A slot for an agent standing at the mesh point nearest to position; -1 when full or when
    // the position lies off the mesh.
    int add(Vec2 position, const NavAgentShape& shape);
    void remove(int slot);
    void setShape(int slot, const NavAgentShape& shape);

    Vec2 position(int slot) const;
    Vec2 velocity(int slot) const;
    void setVelocity(int slot, Vec2 velocity);

    // A path search toward the mesh point nearest to target, made in the next update; false
    // when the target lies off the mesh.
    bool requestPath(int slot, Vec2 target);
    // Slides the end of a valid, complete path across the surface to target, without a
    // search; false when the surface between the old end and target does not allow it.
    bool moveTarget(int slot, Vec2 target);
    void clearPath(int slot);
    NavPathState pathState(int slot) const;
    // Along the path's corners when its end is in sight, otherwise infinite.
    float remainingDistance(int slot) const;

    void update(float dt);
    // Path searches handed to Detour by requestPath.
    uint64_t pathRequests() const { return requests_; }

private:
    struct Nearest;
    NavCrowd() = default;
    // Without a bound, the search box of a far point (a spawn 10^7 units out) would span
    // millions of tiles.
    bool withinReach(const float* detourPoint) const;
    std::optional<Nearest> nearest(Vec2 p) const;
    // Moves the path's end toward goal; true when it got there.
    bool slideTarget(dtCrowdAgent& agent, const float* goal);
    dtCrowdAgentParams paramsFor(const NavAgentShape& shape) const;

    struct CrowdDeleter {
        void operator()(dtCrowd* c) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* q) const;
    };
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    NavAvoidance avoidance_ = NavAvoidance::Separation;
    float meshMin_[3]{};
    float meshMax_[3]{};
    uint64_t requests_ = 0;
};

} // namespace platform
