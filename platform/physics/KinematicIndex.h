#pragma once
#include <box2d/b2_dynamic_tree.h>

#include <cstdint>

namespace platform {

class SimulatedBody;

// Kinematic bodies that Box2D has nothing to solve for: Box2D makes contacts only where a body
// is dynamic, so its broad phase would pair a swarm of them with each other at every step only
// to throw the pairs away. They are kept out of it (their Box2D bodies disabled) and held here
// instead, one proxy per body bounding all its fixtures, found by the world's own queries.
class KinematicIndex {
public:
    int32_t add(SimulatedBody& body, const b2AABB& bounds) { return tree_.CreateProxy(bounds, &body); }
    // Box2D's fattening of the bounds looks ahead along the displacement.
    void move(int32_t proxy, const b2AABB& bounds, b2Vec2 displacement) { tree_.MoveProxy(proxy, bounds, displacement); }
    void remove(int32_t proxy) { tree_.DestroyProxy(proxy); }

    // Calls found(SimulatedBody&) for each body whose proxy overlaps box.
    template <class F>
    void query(const b2AABB& box, F&& found) const {
        struct Visit {
            const b2DynamicTree& tree;
            F& found;
            bool QueryCallback(int32_t proxy) {
                found(*static_cast<SimulatedBody*>(tree.GetUserData(proxy)));
                return true;
            }
        } visit{tree_, found};
        tree_.Query(&visit, box);
    }

private:
    b2DynamicTree tree_;
};

} // namespace platform
