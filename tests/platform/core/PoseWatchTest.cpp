/*
 * Checks a watch that raises a bool when an object in a chain, from the watched one up to but not
 * including a given top, is moved, changes layer or gets a new parent. In these tests the watch
 * only ever raises the flag, so each check lowers it first, acts, and reads it. The chain is fixed
 * when watch() is called: later changes of parent raise the flag, but the new parents are followed
 * only after another call.
 */
#include "platform/core/PoseWatch.h"

#include <cmath>
#include <functional>
#include <string>

#include "platform/core/SceneObject.h"
#include "support/EngineFixture.h"

using namespace platform;

// A watch over `watched` and its parent, below `top`; `top`, and objects beside the chain, are
// not watched.
class PoseWatchTest : public EngineTest {
public:
    // Members are set up in the order they are declared, so each parent has to stand above its
    // children.
    SceneObject& top = make("top");
    SceneObject& middle = make("middle", &top);
    SceneObject& watched = make("watched", &middle);
    SceneObject& beside = make("beside", &middle);
    // Declared before the watch, so it is destroyed after it and the watch never holds a flag that
    // is gone.
    bool changed = false;
    PoseWatch watch;

    PoseWatchTest() {
        watch.watch(watched, &top, changed);
        // Starting a watch can raise the flag, and the tests want to see only later writes.
        changed = false;
    }
};

TEST_F(PoseWatchTest, WritesToTheWatchedObjectsSetTheFlagAndOthersDoNot) {
    struct Case {
        std::string what;
        std::function<void(PoseWatchTest&)> write;
        bool flags;
    };
    const Case cases[] = {
        {"own local position", [](auto& t) { t.watched.setLocalPosition({1, 0, 0}); }, true},
        {"own world position", [](auto& t) { t.watched.setPosition({2, 0, 0}); }, true},
        {"own rotation", [](auto& t) { t.watched.setRotation(Quat::aboutZ(30)); }, true},
        {"own local rotation", [](auto& t) { t.watched.setLocalRotation(Quat::aboutZ(60)); }, true},
        {"own scale", [](auto& t) { t.watched.setLocalScale({2, 2, 1}); }, true},
        {"own layer", [](auto& t) { t.watched.setLayer(3); }, true},
        {"the same values again",
         [](auto& t) {
             // Writing back what is already there goes through the same setters, so the new value
             // counts and not the call.
             t.watched.setLocalPosition(t.watched.localPosition());
             t.watched.setRotation(t.watched.rotation());
             t.watched.setLayer(t.watched.layer());
         },
         false},
        {"a position that is not a number", [](auto& t) { t.watched.setLocalPosition({NAN, 0, 0}); }, true},
        {"a parent's pose", [](auto& t) { t.middle.setLocalPosition({0, 2, 0}); }, true},
        {"a new parent", [](auto& t) { t.watched.setParent(&t.top); }, true},
        {"the parent's new parent", [](auto& t) { t.middle.setParent(nullptr); }, true},
        {"above the watch", [](auto& t) { t.top.setLocalPosition({5, 0, 0}); }, false},
        {"beside the watch", [](auto& t) { t.beside.setLocalPosition({5, 0, 0}); }, false},
        {"a name", [](auto& t) { t.watched.setName("renamed"); }, false},
    };
    // The cases share one scene and each acts on what the earlier ones left. After "a new parent",
    // watched hangs under top, yet the next case still expects a flag for middle, because the
    // watch keeps its old chain.
    for (const Case& c : cases) {
        changed = false;
        c.write(*this);
        EXPECT_EQ(changed, c.flags) << c.what;
    }
}

TEST_F(PoseWatchTest, WatchingTheSameObjectsAgainKeepsTheFlagAndOthersAreWatchedAnew) {
    // Same object, same top and same flag, so there is nothing to set up anew and the flag stays
    // down.
    watch.watch(watched, &top, changed);
    EXPECT_FALSE(changed);
    // Moved under another parent: the watch follows the new chain once asked to.
    watched.setParent(&beside);
    changed = false;
    watch.watch(watched, &top, changed);
    EXPECT_TRUE(changed);
    changed = false;
    // This object stood beside the chain before; now it is the parent of watched and its moves
    // count.
    beside.setLocalPosition({1, 0, 0});
    EXPECT_TRUE(changed);
    changed = false;
    watch.unwatch();
    watched.setLocalPosition({1, 0, 0});
    EXPECT_FALSE(changed);
}

TEST_F(PoseWatchTest, AWatchedObjectThatIsDestroyedSetsTheFlagAndLeavesTheWatch) {
    // The watched object moves away from under `middle`, which it still watches until asked.
    watched.setParent(&top);
    changed = false;
    // Destroying an object takes its children with it, so watched had to be moved out first to
    // survive. The destruction itself waits for the end of the frame run below.
    engine->destroy(middle);
    frames(1);
    EXPECT_TRUE(changed);
    // What is left of the watch still works and comes apart cleanly.
    changed = false;
    watched.setLocalPosition({1, 0, 0});
    EXPECT_TRUE(changed);
    watch.unwatch();
}
