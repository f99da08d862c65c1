/*
 * Checks how scene objects hold together as a tree: poses passed from parent to child, component
 * lookups along the branches, activity inherited from above, and the order of siblings. Each test
 * builds a small tree through the fixture's `make`, changes parents or activity, and reads the
 * result back at once. Only a destroyed object needs a frame to run before the tree is read again.
 */
#include "support/EngineFixture.h"

using namespace platform;

namespace {
// Compares with a tolerance because the poses pass through a rotation, whose sines and cosines are
// not exact in floats.
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
struct Marker : Component {};
struct Special : Marker {};
// Deliberately no Component, so finding it means crossing from the component to an unrelated base
// class.
struct Interface {
    virtual ~Interface() = default;
};
struct Implementor : Component, Interface {};
} // namespace

TEST_F(EngineTest, WorldTransformFollowsParentsAndReparentingKeepsTheWorldPose) {
    auto& parent = make("parent");
    parent.setPosition({10, 0, 0});
    parent.setLocalRotation(Quat::aboutZ(90));
    parent.setLocalScale({2, 2, 1});
    auto& child = make("child", &parent);
    child.setLocalPosition({1, 0, 5});
    // Scale, then rotation, then offset: (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2)
    // and lands at (10, 2).
    expectNear(child.position(), {10, 2, 5}); // z is kept through the tree

    child.setPosition({0, 0, 0});
    expectNear(child.position(), {0, 0, 0});

    auto& other = make("other");
    other.setPosition({-3, -3, 0});
    child.setParent(&other);
    expectNear(child.position(), {0, 0, 0});
    // The default reparenting keeps the world pose and rewrites the local one: 0 - (-3) = 3 on
    // both axes.
    expectNear(child.localPosition(), {3, 3, 0});
    // With false the local pose is kept instead, so (3, 3, 0) is now read as a world position.
    child.setParent(nullptr, false);
    expectNear(child.position(), {3, 3, 0});
}

TEST_F(EngineTest, ComponentLookupsFindDerivedTypesInterfacesParentsAndChildren) {
    auto& root = make("root");
    auto& mid = make("mid", &root);
    auto& leaf = make("leaf", &mid);
    root.addComponent<Special>();
    leaf.addComponent<Implementor>();
    EXPECT_NE(root.getComponent<Marker>(), nullptr);
    EXPECT_EQ(mid.getComponent<Marker>(), nullptr);
    EXPECT_EQ(leaf.getComponentInParent<Marker>(), root.getComponent<Special>());
    EXPECT_NE(root.getComponentInChildren<Interface>(), nullptr);
    mid.setActive(false);
    // The leaf is itself active, but its inactive parent hides it from the search unless inactive
    // objects are asked for.
    EXPECT_EQ(root.getComponentInChildren<Interface>(), nullptr);
    EXPECT_NE(root.getComponentInChildren<Interface>(true), nullptr);
}

TEST_F(EngineTest, ReparentingUnderAnInactiveObjectDeactivates) {
    auto& box = make("box");
    box.setActive(false);
    auto& item = make("item");
    item.setParent(&box);
    EXPECT_TRUE(item.activeSelf());
    EXPECT_FALSE(item.activeInHierarchy());
    item.setParent(nullptr);
    EXPECT_TRUE(item.activeInHierarchy());
}

// Child order is drawing order for the UI: siblings leaving from anywhere, by reparenting or
// destruction, leave the others in their order, and each object is still found to be moved.
TEST_F(EngineTest, SiblingsKeepTheirOrderAsOthersLeaveAndJoin) {
    auto names = [](const SceneObjectList& list) {
        std::vector<std::string> out;
        for (const auto& o : list) out.push_back(o->name());
        return out;
    };
    auto& panel = make("panel");
    auto& other = make("other");
    std::vector<SceneObject*> items;
    for (const char* name : {"a", "b", "c", "d", "e"}) items.push_back(&make(name, &panel));
    // The indices into `items` stay those of creation, whatever the tree does; items[3] must not
    // be used once it is destroyed.
    items[1]->setParent(&other);
    engine->destroy(*items[3]);
    frames(1);
    items[0]->setParent(nullptr);
    make("f", &panel);
    EXPECT_EQ(names(panel.children()), (std::vector<std::string>{"c", "e", "f"}));
    items[2]->setParent(&other); // stands first now, though it came third
    items[4]->setParent(&other);
    EXPECT_EQ(names(panel.children()), std::vector<std::string>{"f"});
    EXPECT_EQ(names(other.children()), (std::vector<std::string>{"b", "c", "e"}));
    items[1]->setParent(&panel);
    EXPECT_EQ(names(panel.children()), (std::vector<std::string>{"f", "b"}));
    // "a" joined the roots when it lost its parent, so it stands behind the two made as roots.
    EXPECT_EQ(names(engine->activeScene()->roots), (std::vector<std::string>{"panel", "other", "a"}));
    other.setParent(&panel);
    EXPECT_EQ(names(engine->activeScene()->roots), (std::vector<std::string>{"panel", "a"}));
    EXPECT_EQ(names(panel.children()), (std::vector<std::string>{"f", "b", "other"}));
}
