#include "platform/nav/NavCrowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/nav/NavPlane.h"

namespace platform {
namespace {
constexpr float kAgentHeight = 2.0f;
constexpr int kQueryNodes = 256;
// A slid path end closer than this to where it was sent counts as arrived.
constexpr float kSlideTolerance = 0.01f;

struct AvoidanceSampling {
    unsigned char divisions, rings, depth;
};
// Adaptive sampling of the four qualities, sparse to dense; slot i serves quality i + 1.
constexpr AvoidanceSampling kSampling[] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};

unsigned char updateFlags(NavAvoidance a) {
    unsigned char flags =
        DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
    if (a != NavAvoidance::Separation) flags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    return flags;
}

// How far an agent looks for neighbours. In a dense swarm a wide look finds more than the
// 32 candidates the crowd takes, the 6 neighbours it steers by come out of an arbitrary
// few, and the swarm collapses onto itself; separation alone works best close up, while
// avoidance needs room to see collisions coming (bench_navigation, "overlaps").
float queryRangeInRadii(NavAvoidance a) { return a == NavAvoidance::Separation ? 3.0f : 6.0f; }

unsigned char avoidanceSlot(NavAvoidance a) {
    return a == NavAvoidance::Separation ? 0 : static_cast<unsigned char>(static_cast<int>(a) - 1);
}
} // namespace

struct NavCrowd::Nearest {
    dtPolyRef ref;
    float point[3];
};

void NavCrowd::CrowdDeleter::operator()(dtCrowd* c) const { dtFreeCrowd(c); }
void NavCrowd::QueryDeleter::operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }

NavCrowd::~NavCrowd() = default;

std::unique_ptr<NavCrowd> NavCrowd::create(dtNavMesh& mesh, int capacity, float maxAgentRadius,
                                           NavAvoidance avoidance) {
    std::unique_ptr<NavCrowd> c(new NavCrowd());
    c->crowd_.reset(dtAllocCrowd());
    c->query_.reset(dtAllocNavMeshQuery());
    if (!c->crowd_ || !c->query_ || !c->crowd_->init(capacity, maxAgentRadius, &mesh) ||
        dtStatusFailed(c->query_->init(&mesh, kQueryNodes)))
        return nullptr;
    for (int i = 0; i < static_cast<int>(std::size(kSampling)); ++i) {
        dtObstacleAvoidanceParams p = *c->crowd_->getObstacleAvoidanceParams(i);
        p.velBias = 0.5f;
        p.adaptiveDivs = kSampling[i].divisions;
        p.adaptiveRings = kSampling[i].rings;
        p.adaptiveDepth = kSampling[i].depth;
        c->crowd_->setObstacleAvoidanceParams(i, &p);
    }
    c->avoidance_ = avoidance;
    const dtMeshTile* tile = std::as_const(mesh).getTile(0);
    if (!tile || !tile->header) return nullptr;
    dtVcopy(c->meshMin_, tile->header->bmin);
    dtVcopy(c->meshMax_, tile->header->bmax);
    return c;
}

int NavCrowd::capacity() const { return crowd_->getAgentCount(); }

void NavCrowd::setAvoidance(NavAvoidance avoidance) {
    avoidance_ = avoidance;
    for (int i = 0; i < capacity(); ++i) {
        const dtCrowdAgent* ag = crowd_->getAgent(i);
        if (!ag->active) continue;
        dtCrowdAgentParams p = paramsFor({ag->params.radius, ag->params.maxSpeed, ag->params.maxAcceleration});
        crowd_->updateAgentParameters(i, &p);
    }
}

bool NavCrowd::withinReach(const float* p) const {
    const float reach = std::max(meshMax_[0] - meshMin_[0], meshMax_[2] - meshMin_[2]);
    for (int axis : {0, 2}) {
        float outside = std::max({meshMin_[axis] - p[axis], p[axis] - meshMax_[axis], 0.0f});
        if (!(outside <= reach)) return false; // NaN too
    }
    return true;
}

std::optional<NavCrowd::Nearest> NavCrowd::nearest(Vec2 p) const {
    Nearest n{};
    float center[3];
    toDetour(p, center);
    if (!withinReach(center)) return std::nullopt;
    // Close by first; then a box reaching past the far side of the mesh, so that a point
    // anywhere within reach still finds the nearest edge. Within reach, that box spans no more
    // than a few mesh sizes.
    const float local[3] = {2, 2, 2};
    query_->findNearestPoly(center, local, crowd_->getFilter(0), &n.ref, n.point);
    if (n.ref) return n;
    const float all[3] = {std::max(std::fabs(center[0] - meshMin_[0]), std::fabs(center[0] - meshMax_[0])) + 1,
                          std::max(std::fabs(center[1] - meshMin_[1]), std::fabs(center[1] - meshMax_[1])) + 1,
                          std::max(std::fabs(center[2] - meshMin_[2]), std::fabs(center[2] - meshMax_[2])) + 1};
    query_->findNearestPoly(center, all, crowd_->getFilter(0), &n.ref, n.point);
    if (n.ref) return n;
    return std::nullopt;
}

std::optional<Vec2> NavCrowd::nearestPoint(Vec2 p) const {
    auto n = nearest(p);
    if (!n) return std::nullopt;
    return fromDetour(n->point);
}

dtCrowdAgentParams NavCrowd::paramsFor(const NavAgentShape& shape) const {
    dtCrowdAgentParams p{};
    p.radius = shape.radius;
    p.height = kAgentHeight;
    p.maxAcceleration = shape.acceleration;
    p.maxSpeed = shape.speed;
    p.collisionQueryRange = shape.radius * queryRangeInRadii(avoidance_);
    p.pathOptimizationRange = shape.radius * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = updateFlags(avoidance_);
    p.obstacleAvoidanceType = avoidanceSlot(avoidance_);
    return p;
}

int NavCrowd::add(Vec2 position, const NavAgentShape& shape) {
    auto n = nearest(position);
    if (!n) return -1;
    dtCrowdAgentParams p = paramsFor(shape);
    return crowd_->addAgent(n->point, &p);
}

void NavCrowd::remove(int slot) { crowd_->removeAgent(slot); }

void NavCrowd::setShape(int slot, const NavAgentShape& shape) {
    dtCrowdAgentParams p = paramsFor(shape);
    crowd_->updateAgentParameters(slot, &p);
}

Vec2 NavCrowd::position(int slot) const { return fromDetour(crowd_->getAgent(slot)->npos); }

Vec2 NavCrowd::velocity(int slot) const { return fromDetour(crowd_->getAgent(slot)->vel); }

void NavCrowd::setVelocity(int slot, Vec2 velocity) { toDetour(velocity, crowd_->getEditableAgent(slot)->vel); }

bool NavCrowd::requestPath(int slot, Vec2 target) {
    auto n = nearest(target);
    if (!n || !crowd_->requestMoveTarget(slot, n->ref, n->point)) return false;
    ++requests_;
    return true;
}

bool NavCrowd::slideTarget(dtCrowdAgent& ag, const float* goal) {
    if (!ag.corridor.moveTargetPosition(goal, query_.get(), crowd_->getFilter(ag.params.queryFilterType))) return false;
    // The crowd replans toward its own record of the target: keep that on the moved end.
    ag.targetRef = ag.corridor.getLastPoly();
    dtVcopy(ag.targetPos, ag.corridor.getTarget());
    return dtVdist2DSqr(ag.targetPos, goal) <= kSlideTolerance * kSlideTolerance;
}

bool NavCrowd::moveTarget(int slot, Vec2 target) {
    dtCrowdAgent* ag = crowd_->getEditableAgent(slot);
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->partial) return false;
    float goal[3];
    toDetour(target, goal);
    if (slideTarget(*ag, goal)) return true;
    // Short of a target off the mesh, the end belongs at the target's nearest point; only
    // then is the (costlier) nearest-point query needed.
    auto n = nearest(target);
    return n && slideTarget(*ag, n->point);
}

void NavCrowd::clearPath(int slot) { crowd_->resetMoveTarget(slot); }

NavPathState NavCrowd::pathState(int slot) const {
    const dtCrowdAgent* ag = crowd_->getAgent(slot);
    switch (ag->targetState) {
    case DT_CROWDAGENT_TARGET_VALID: return ag->partial ? NavPathState::Partial : NavPathState::Valid;
    case DT_CROWDAGENT_TARGET_REQUESTING:
    case DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE:
    case DT_CROWDAGENT_TARGET_WAITING_FOR_PATH: return NavPathState::Pending;
    case DT_CROWDAGENT_TARGET_FAILED: return NavPathState::Failed;
    default: return NavPathState::None;
    }
}

float NavCrowd::remainingDistance(int slot) const {
    const dtCrowdAgent* ag = crowd_->getAgent(slot);
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return INFINITY;
    if (ag->ncorners == 0) return 0;
    if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) return INFINITY;
    float d = dtVdist2D(ag->npos, ag->cornerVerts);
    for (int i = 1; i < ag->ncorners; ++i) d += dtVdist2D(&ag->cornerVerts[(i - 1) * 3], &ag->cornerVerts[i * 3]);
    return d;
}

void NavCrowd::update(float dt) { crowd_->update(dt, nullptr); }

} // namespace platform
