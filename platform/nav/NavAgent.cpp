#include "platform/nav/NavAgent.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/nav/NavigationSystem.h"

namespace platform {

namespace {
// Below this the crowd's separation divides by nearly nothing.
constexpr float kMinRadius = 0.05f;
// Replanning: see setDestination.
constexpr float kReplanShare = 0.25f;
constexpr float kMinReplanMove = 1.0f;
} // namespace

void NavAgent::describe(ComponentDescribe<NavAgent>& d) {
    d.field("speed", &NavAgent::speed_)
        .field("acceleration", &NavAgent::acceleration_)
        .field("radius", &NavAgent::radius_)
        .field("stoppingDistance", &NavAgent::stoppingDistance_)
        .field("isStopped", &NavAgent::stopped_);
}

NavigationSystem& NavAgent::system() { return Engine::current().system<NavigationSystem>(); }

void NavAgent::onCreate() {
    // Template values out of range would make the crowd's steering divide by zero or run backwards.
    auto atLeast = [this](float& value, float low, const char* field, const char* lowText) {
        if (value >= low) return;
        Log::error("NavAgent on '" + object().name() + "': " + field + " must be at least " + lowText +
                   "; it is taken as " + lowText);
        value = low;
    };
    atLeast(speed_, 0, "speed", "0");
    atLeast(acceleration_, 0, "acceleration", "0");
    atLeast(radius_, kMinRadius, "radius", "0.05");
    atLeast(stoppingDistance_, 0, "stoppingDistance", "0");
}

void NavAgent::onEnable() { system().add(*this); }

void NavAgent::onDisable() {
    system().remove(*this);
    hasDestination_ = false;
}

NavAgentShape NavAgent::shape() const { return {radius_, braking_ ? 0.0f : speed_, acceleration_}; }

void NavAgent::setSpeed(float speed) {
    speed = std::max(0.0f, speed);
    // Game code sets it every frame: the crowd hears of it only when it changes.
    if (speed == speed_) return;
    speed_ = speed;
    if (crowd_) crowd_->setShape(slot_, shape());
}

void NavAgent::setAcceleration(float acceleration) {
    acceleration_ = std::max(0.0f, acceleration);
    if (crowd_) crowd_->setShape(slot_, shape());
}

void NavAgent::setRadius(float radius) {
    radius_ = std::max(kMinRadius, radius);
    if (crowd_) system().shapeChanged(*this);
}

void NavAgent::setStoppingDistance(float distance) { stoppingDistance_ = std::max(0.0f, distance); }

void NavAgent::setStopped(bool stopped) {
    stopped_ = stopped;
    updateBrake();
}

// Replanning. The game sets a destination every frame, each a little off the last, and a
// full path search for every agent every frame would swamp the crowd's path queue. So a
// search runs only when there is no usable path, or when the destination has drifted from
// where the last search went by more than a quarter of the agent's distance to that point
// (and at least 1 m): far chasers replan rarely, near ones more often. Smaller moves slide
// the end of the current path across the surface, which keeps it exact without a search;
// when the surface blocks the slide (the goal went round a wall), a search runs after all.
bool NavAgent::setDestination(Vec3 target) {
    followTransform();
    if (!crowd_) return false;
    destination_ = target;
    hasDestination_ = true;
    Vec2 goal = target.xy();
    float drift = distance(goal, plannedGoal_);
    float away = distance(crowd_->position(slot_), plannedGoal_);
    bool replan = !hasPath() || drift > std::max(kMinReplanMove, kReplanShare * away);
    if (!replan && crowd_->pathState(slot_) == NavPathState::Valid) replan = !crowd_->moveTarget(slot_, goal);
    if (replan) requestPath(goal);
    return true;
}

void NavAgent::requestPath(Vec2 goal) {
    plannedGoal_ = goal;
    crowd_->requestPath(slot_, goal);
}

bool NavAgent::hasPath() const {
    if (!crowd_) return false;
    NavPathState state = crowd_->pathState(slot_);
    return state == NavPathState::Valid || state == NavPathState::Partial || state == NavPathState::Pending;
}

void NavAgent::resetPath() {
    hasDestination_ = false;
    if (crowd_) crowd_->clearPath(slot_);
}

Vec3 NavAgent::velocity() const { return crowd_ ? Vec3(crowd_->velocity(slot_)) : Vec3{}; }

void NavAgent::setVelocity(Vec3 velocity) {
    followTransform();
    if (crowd_) crowd_->setVelocity(slot_, velocity.xy());
}

void NavAgent::joinCrowd(NavCrowd& crowd) {
    braking_ = stopped_;
    slot_ = crowd.add(position().xy(), shape());
    if (slot_ < 0) return;
    crowd_ = &crowd;
    // An object placed off the mesh snaps to the nearest point of it.
    placeObject(crowd.position(slot_));
    if (hasDestination_) requestPath(destination_.xy());
}

void NavAgent::leaveCrowd() {
    if (crowd_) crowd_->remove(slot_);
    crowd_ = nullptr;
    slot_ = -1;
}

void NavAgent::followTransform() {
    if (!crowd_) return;
    Vec2 now = position().xy();
    if (now.x == syncedPosition_.x && now.y == syncedPosition_.y) return;
    NavCrowd& crowd = *crowd_;
    leaveCrowd();
    joinCrowd(crowd);
}

void NavAgent::updateBrake() {
    if (!crowd_) return;
    bool brake = stopped_ || (stoppingDistance_ > 0 && crowd_->remainingDistance(slot_) <= stoppingDistance_);
    if (brake == braking_) return;
    braking_ = brake;
    crowd_->setShape(slot_, shape());
}

void NavAgent::takeCrowdPosition() {
    if (crowd_) placeObject(crowd_->position(slot_));
}

void NavAgent::placeObject(Vec2 p) {
    setPosition({p.x, p.y, position().z});
    // Read back: under a parent the stored value may differ from p in the last bits.
    syncedPosition_ = position().xy();
}

} // namespace platform
