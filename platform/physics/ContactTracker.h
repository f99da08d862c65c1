#pragma once
#include <box2d/b2_math.h>

#include <cstdint>
#include <memory_resource>
#include <span>
#include <vector>

#include "platform/core/Maths.h"

namespace platform {

class Body2D;
class Collider2D;

// Two colliders in touch; a is the one with the smaller serial.
struct Touch {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    uint64_t serialA = 0, serialB = 0;
    uint32_t epochA = 0, epochB = 0;
    bool trigger = false;
    // The enter call has gone to that side, so it is owed an exit.
    bool reportedA = false, reportedB = false;
    // Solid pairs: the first contact point and the normal pointing from a toward b.
    b2Vec2 point{0, 0};
    b2Vec2 normal{0, 0};
};

// The set of touching pairs from one physics step to the next. Each step the world lists the
// pairs touching now; the tracker compares them with the last step's and delivers the calls
// after the step, in a fixed order: exits, then enters, then stays, each sorted by the
// colliders' serials. A call is dropped when its pair ended meanwhile (a collider switched off
// by an earlier call) and a component only hears of pairs while its object is active.
class ContactTracker {
public:
    // The pairs touching at this step.
    void clearFound() { found_.clear(); }
    void add(Collider2D& x, Collider2D& y, bool trigger, b2Vec2 point, b2Vec2 normalFromXToY);
    void sortFound();
    bool isFound(const Collider2D& x, const Collider2D& y) const;
    bool wasTouching(const Collider2D& x, const Collider2D& y) const;

    void dispatch();

    // A collider leaves the world: its pairs end now. Taken before its fixture goes (the
    // velocities and the bodies the colliders belong to are read then) and delivered once the
    // world is tidy again.
    struct Ending {
        Touch touch;
        b2Vec2 velocityA, velocityB;
        Body2D* bodyA;
        Body2D* bodyB;
    };
    void takePairsOf(const Collider2D& collider, std::pmr::vector<Ending>& out);
    void deliver(std::span<const Ending> endings);

    // A contact call is running (see PhysicsWorld for what one may do).
    bool inCall() const { return callDepth_ > 0; }

private:
    enum class Phase { Exit, Enter, Stay }; // in this order: toSide indexes its hook table by it
    struct Event {
        Phase phase;
        Touch touch;
        size_t index; // of an enter or stay in the current set, while nothing has changed it
    };
    void deliverEvent(const Event& e);
    // The pair as it stands in the current set, or none when it has ended since.
    Touch* live(const Touch& t);
    Touch* live(const Event& e);
    // The velocity of a collider's body at a point as the step began; zero once it has left
    // the world.
    static b2Vec2 velocityAt(const Collider2D& c, b2Vec2 point);
    static Body2D* bodyOf(const Collider2D& c);
    // Calls the hooks of one side (the collider and the other) on its object and its body's.
    void toSide(Phase phase, const Touch& t, bool sideA, b2Vec2 velocitySelf, b2Vec2 velocityOther, Body2D* bodySelf,
                Body2D* bodyOther);

    std::vector<Touch> touching_, found_, next_;
    std::vector<Event> events_;
    // Counts the changes to the current set made by calls, so a call's pair is looked up again
    // only after something may have ended it.
    uint64_t changes_ = 0;
    uint64_t changesAtDispatch_ = 0;
    int callDepth_ = 0; // calls within calls: an exit call's switching off makes more
};

} // namespace platform
