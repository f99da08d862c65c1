#pragma once
#include <box2d/b2_dynamic_tree.h>

#include <cstdint>
#include <deque>

namespace platform {

class SimulatedBody;

// Kinematic bodies that Box2D has nothing to solve for: Box2D makes contacts only where a body
// is dynamic, so its broad phase would pair a swarm of them with each other at every step only
// to throw the pairs away. They are kept out of it (their Box2D bodies disabled) and held here
// instead, one proxy per body bounding all its fixtures, in a tree for the bodies whose fixtures
// have the same set of layers. A query looks only at the trees of bodies with a layer it can
// touch (a fan of bullets, which touch no bullets, costs each bullet's query nothing), and a
// body moved costs one proxy however many layers its fixtures have (an enemy's three).
class KinematicIndex {
public:
    // What the index keeps of one body: held by the body, changed by the index alone.
    class Entry {
    public:
        // A kinematic body starts in the index, placed at its first update.
        explicit Entry(bool indexed) : indexed_(indexed) {}
        // Kept out of Box2D's broad phase, its Box2D body disabled.
        bool isIndexed() const { return indexed_; }
        // Its fixtures moved, changed, or came or went: the next update places its proxy again.
        void boundsMoved() { stale_ = true; }

    private:
        friend class KinematicIndex;
        bool indexed_;
        bool stale_ = true;
        // Its proxy while it is indexed and has fixtures: the tree of its layers, and where the
        // body stood when the proxy was last moved.
        int tree_ = -1;
        int32_t proxy_ = -1;
        b2Vec2 at_{0, 0};
    };

    // Takes a body out of Box2D's broad phase into the index, or gives it back.
    void setIndexed(SimulatedBody& body, bool indexed);
    // Places the body's proxy where its fixtures stand, when they moved since the last update.
    void update(SimulatedBody& body);
    // The body leaves the world.
    void remove(SimulatedBody& body);

    // Calls found(SimulatedBody&, uint16_t categories) for each body with a fixture among the
    // `categories` and a proxy overlapping box, with the categories of its fixtures that are
    // asked for; each body once.
    template <class F>
    void query(const b2AABB& box, uint16_t categories, F&& found) const {
        for (const Tree& t : trees_) {
            const uint16_t wanted = t.layers & categories;
            if (!wanted) continue;
            struct Visit {
                const b2DynamicTree& tree;
                F& found;
                uint16_t wanted;
                bool QueryCallback(int32_t proxy) {
                    found(*static_cast<SimulatedBody*>(tree.GetUserData(proxy)), wanted);
                    return true;
                }
            } visit{t.tree, found, wanted};
            t.tree.Query(&visit, box);
        }
    }

private:
    struct Tree {
        explicit Tree(uint16_t l) : layers(l) {}
        uint16_t layers; // the category bits of its bodies' fixtures
        b2DynamicTree tree;
    };
    // The tree of the bodies with that set of layers, made the first time one comes.
    int treeOf(uint16_t layers);
    void drop(Entry& entry);

    // A deque: a tree stays where it is while more are made. There are as many as there are
    // sets of layers among the kinematic bodies, a handful in a battle.
    std::deque<Tree> trees_;
};

} // namespace platform
