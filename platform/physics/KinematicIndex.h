#pragma once
#include <box2d/b2_dynamic_tree.h>

#include <cstdint>

namespace platform {

class SimulatedBody;

// Kinematic bodies that Box2D has nothing to solve for: Box2D makes contacts only where a body
// is dynamic, so its broad phase would pair a swarm of them with each other at every step only
// to throw the pairs away. They are kept out of it (their Box2D bodies disabled) and held here
// instead, one proxy per body and layer bounding the body's fixtures of that layer, found by
// the world's own queries for the layers they ask for: a query never even looks at the
// bodies of a layer it cannot touch (a fan of bullets, which touch no bullets, costs each
// bullet's query nothing).
class KinematicIndex {
public:
    static constexpr int kLayers = 16;

    int32_t add(int layer, SimulatedBody& body, const b2AABB& bounds) { return trees_[layer].CreateProxy(bounds, &body); }
    // Box2D's fattening of the bounds looks ahead along the displacement.
    void move(int layer, int32_t proxy, const b2AABB& bounds, b2Vec2 displacement) {
        trees_[layer].MoveProxy(proxy, bounds, displacement);
    }
    void remove(int layer, int32_t proxy) { trees_[layer].DestroyProxy(proxy); }

    // Calls found(SimulatedBody&, uint16_t category) for each body with a proxy overlapping box
    // in a layer whose category bit is among `categories`; a body is found once per such layer.
    template <class F>
    void query(const b2AABB& box, uint16_t categories, F&& found) const {
        for (int layer = 0; layer < kLayers; ++layer) {
            const uint16_t category = uint16_t(1u << layer);
            if (!(categories & category)) continue;
            struct Visit {
                const b2DynamicTree& tree;
                F& found;
                uint16_t category;
                bool QueryCallback(int32_t proxy) {
                    found(*static_cast<SimulatedBody*>(tree.GetUserData(proxy)), category);
                    return true;
                }
            } visit{trees_[layer], found, category};
            trees_[layer].Query(&visit, box);
        }
    }

private:
    b2DynamicTree trees_[kLayers];
};

} // namespace platform
