#pragma once
#include "platform/core/Component.h"
#include "platform/core/Describe.h"
#include "platform/nav/NavCrowd.h"

namespace platform {

class NavigationSystem;

// Moves its object over the nav mesh toward a destination, steering around the other agents.
// It joins the crowd when enabled and leaves it, path and all, when disabled. The crowd owns
// the position: the navigation system moves the object after every crowd update, and a
// position written to the object in between places the agent there anew (a teleport).
class NavAgent : public Component {
public:
    float speed() const { return speed_; }
    void setSpeed(float speed);
    float acceleration() const { return acceleration_; }
    void setAcceleration(float acceleration);
    float radius() const { return radius_; }
    void setRadius(float radius);
    // The agent brakes once what is left of its path is this short.
    float stoppingDistance() const { return stoppingDistance_; }
    void setStoppingDistance(float distance);
    // A stopped agent keeps its path and brakes to a halt; clearing the flag resumes it.
    bool isStopped() const { return stopped_; }
    void setStopped(bool stopped);

    // False, and nothing kept, when the agent is not on a nav mesh (disabled, or no mesh).
    bool setDestination(Vec3 target);
    Vec3 destination() const { return destination_; }
    // A path to the destination exists or is being searched.
    bool hasPath() const;
    // Drops the destination; the agent coasts to a halt.
    void resetPath();

    Vec3 velocity() const;
    // Takes effect at once (a knock-back); the crowd then steers the agent back to its path.
    void setVelocity(Vec3 velocity);

    bool isOnNavMesh() const { return crowd_ != nullptr; }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    static void describe(ComponentDescribe<NavAgent>& d);

private:
    friend class NavigationSystem;
    static NavigationSystem& system();
    NavAgentShape shape() const;
    void joinCrowd(NavCrowd& crowd);
    void leaveCrowd();
    // Re-places the agent when its object was moved since the crowd last placed it.
    void followTransform();
    void updateBrake();
    void takeCrowdPosition();
    void placeObject(Vec2 p);
    void requestPath(Vec2 goal);

    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float radius_ = 0.5f;
    float stoppingDistance_ = 0;
    bool stopped_ = false;

    NavCrowd* crowd_ = nullptr;
    int slot_ = -1;
    int listIndex_ = -1;
    bool braking_ = false;
    bool hasDestination_ = false;
    Vec3 destination_{};
    // Where the last path search went.
    Vec2 plannedGoal_{};
    // The object's position as the crowd last left it.
    Vec2 syncedPosition_{};
};

} // namespace platform
