/*
 * Keeps the list of agents, the current mesh and the crowd built on it, and drives them each
 * frame. Agents stay listed while there is no crowd; a new mesh, a full crowd or too wide an agent
 * leads to rebuildCrowd, which joins every listed agent to a fresh crowd.
 */
#include "platform/nav/NavigationSystem.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/nav/NavAgent.h"

namespace platform {

void NavigationSystem::frame(float dt, float) {
    if (!crowd_) return;
    // Runs before the pause check, so an object moved at dt 0 is still followed.
    for (NavAgent* a : agents_) a->followTransform();
    if (dt <= 0) return;
    for (NavAgent* a : agents_) a->updateBrake();
    crowd_->update(dt);
    for (NavAgent* a : agents_) a->takeCrowdPosition();
}

void NavigationSystem::setNavMesh(const NavMeshSurface& owner, NavMeshPtr mesh) {
    meshOwner_ = &owner;
    // The crowd walks on the old mesh, so it goes before the assignment frees that mesh.
    dropCrowd();
    mesh_ = std::move(mesh);
    rebuildCrowd();
}

void NavigationSystem::clearNavMesh(const NavMeshSurface& owner) {
    if (meshOwner_ != &owner) return;
    meshOwner_ = nullptr;
    dropCrowd();
    mesh_.reset();
}

std::optional<Vec2> NavigationSystem::nearestPoint(Vec2 p) const {
    if (!crowd_) return std::nullopt;
    return crowd_->nearestPoint(p);
}

void NavigationSystem::setAvoidance(NavAvoidance avoidance) {
    avoidance_ = avoidance;
    if (crowd_) crowd_->setAvoidance(avoidance);
}

uint64_t NavigationSystem::pathRequests() const { return earlierRequests_ + (crowd_ ? crowd_->pathRequests() : 0); }

void NavigationSystem::add(NavAgent& agent) {
    agent.listIndex_ = static_cast<int>(agents_.size());
    agents_.push_back(&agent);
    if (!crowd_) return;
    // The agent is already listed, so the rebuild joins it too; a 513th agent takes the capacity
    // from 512 to 1024.
    if (static_cast<int>(agents_.size()) > capacity_ || agent.radius() > crowdRadius_) {
        rebuildCrowd();
        return;
    }
    agent.joinCrowd(*crowd_);
}

void NavigationSystem::remove(NavAgent& agent) {
    if (agent.listIndex_ < 0) return;
    agent.leaveCrowd();
    NavAgent* last = agents_.back();
    agents_[agent.listIndex_] = last;
    // When the agent is itself the last, this rewrites its own index, hence the reset to -1 comes
    // at the end.
    last->listIndex_ = agent.listIndex_;
    agents_.pop_back();
    agent.listIndex_ = -1;
}

void NavigationSystem::shapeChanged(NavAgent& agent) {
    if (agent.radius() > crowdRadius_) rebuildCrowd();
    else if (agent.crowd_) agent.crowd_->setShape(agent.slot_, agent.shape());
}

void NavigationSystem::dropCrowd() {
    // Agents point into the crowd and must leave before it is destroyed.
    for (NavAgent* a : agents_) a->leaveCrowd();
    if (crowd_) earlierRequests_ += crowd_->pathRequests();
    crowd_.reset();
}

void NavigationSystem::rebuildCrowd() {
    struct Carried {
        NavAgent* agent;
        Vec2 velocity;
    };
    std::vector<Carried> carried;
    carried.reserve(agents_.size());
    for (NavAgent* a : agents_) {
        // Velocities are read here because dropCrowd takes the agents out of their slots.
        carried.push_back({a, a->velocity().xy()});
        crowdRadius_ = std::max(crowdRadius_, a->radius());
    }
    while (capacity_ < static_cast<int>(agents_.size())) capacity_ *= 2;
    dropCrowd();
    if (!mesh_) return;
    crowd_ = NavCrowd::create(*mesh_, capacity_, crowdRadius_, avoidance_);
    if (!crowd_) {
        Log::error("The navigation crowd cannot be made for " + std::to_string(capacity_) + " agents");
        return;
    }
    for (const Carried& c : carried) {
        c.agent->joinCrowd(*crowd_);
        if (c.agent->crowd_) crowd_->setVelocity(c.agent->slot_, c.velocity);
    }
}

} // namespace platform
