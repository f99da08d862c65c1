#pragma once
#include <box2d/b2_dynamic_tree.h>

#include <cstdint>
#include <memory_resource>
#include <vector>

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

    // What the index keeps of one body: held by the body, changed by the index alone.
    class Entry {
    public:
        // A kinematic body starts in the index, placed at its first update.
        Entry(std::pmr::memory_resource& memory, bool indexed) : indexed_(indexed), proxies_(&memory) {}
        // Kept out of Box2D's broad phase, its Box2D body disabled.
        bool isIndexed() const { return indexed_; }
        // Its fixtures moved, changed, or came or went: the next update places its proxies again.
        void boundsMoved() { stale_ = true; }

    private:
        friend class KinematicIndex;
        struct Proxy {
            int layer;
            int32_t id;
            b2Vec2 at; // where the body stood when the proxy was last moved
        };
        bool indexed_;
        bool stale_ = true;
        // One for each layer of its fixtures, while it is indexed.
        std::pmr::vector<Proxy> proxies_;
    };

    // Takes a body out of Box2D's broad phase into the index, or gives it back.
    void setIndexed(SimulatedBody& body, bool indexed);
    // Places the body's proxies where its fixtures stand, when they moved since the last update.
    void update(SimulatedBody& body);
    // The body leaves the world.
    void remove(SimulatedBody& body);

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
