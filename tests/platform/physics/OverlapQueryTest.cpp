#include <algorithm>

#include "PhysicsFixture.h"

using namespace platform;

class OverlapQueryTest : public PhysicsTest {
protected:
    std::vector<Collider2D*> found;

    std::vector<std::string> names(const std::vector<Collider2D*>& list) {
        std::vector<std::string> out;
        for (const Collider2D* c : list) out.push_back(c->object().name());
        std::sort(out.begin(), out.end());
        return out;
    }
    // An enemy: a kinematic body with a small trigger.
    Collider2D& enemy(std::string name, Vec2 at) {
        SceneObject& o = object(std::move(name), at);
        body(o, BodyType2D::Kinematic);
        return circle(o, 0.2f, true);
    }
};

TEST_F(OverlapQueryTest, ATurnedBoxFindsWhatLiesAlongItAndLeavesOutItsOwnBody) {
    SceneObject& player = object("player", {0, 0});
    body(player, BodyType2D::Dynamic);
    circle(player, 0.5f, true);
    SceneObject& attack = object("attack", {0, 0}, &player);
    BoxCollider2D& attackBox = box(attack, {4, 0.5f}, true);
    attackBox.setOffset({2, 0}); // reaches 4 units along the object's x axis
    enemy("right", {3, 0});
    enemy("up", {0, 3});
    enemy("left", {-3, 0});
    steps(1);

    ContactFilter2D all;
    EXPECT_EQ(Physics2D::overlapCollider(attackBox, all, found), 1);
    EXPECT_EQ(names(found), std::vector<std::string>{"right"});
    attack.setLocalRotation(Quat::aboutZ(90)); // no step needed: the query takes the box as it stands
    Physics2D::overlapCollider(attackBox, all, found);
    EXPECT_EQ(names(found), std::vector<std::string>{"up"});
    attack.setLocalRotation(Quat::aboutZ(180));
    attackBox.setEnabled(false); // a switched-off collider still serves as a query shape
    Physics2D::overlapCollider(attackBox, all, found);
    EXPECT_EQ(names(found), std::vector<std::string>{"left"});
}

TEST_F(OverlapQueryTest, TheFilterChoosesTriggersAndLayers) {
    SceneObject& solid = object("solid", {0.5f, 0});
    circle(solid, 0.2f);
    SceneObject& trigger = object("trigger", {-0.5f, 0});
    trigger.setLayer(3);
    circle(trigger, 0.2f, true);
    SceneObject& far = object("far", {3, 0});
    circle(far, 0.2f);
    SceneObject& off = object("off", {0, 0.5f});
    circle(off, 0.2f).setEnabled(false);

    struct Case {
        ContactFilter2D filter;
        std::vector<std::string> expected;
    };
    ContactFilter2D noTriggers;
    noTriggers.useTriggers = false;
    ContactFilter2D layer3;
    layer3.useLayerMask = true;
    layer3.layerMask = 1u << 3;
    ContactFilter2D layer0NoTriggers = noTriggers;
    layer0NoTriggers.useLayerMask = true;
    layer0NoTriggers.layerMask = 1u << 0;
    const Case cases[] = {{ContactFilter2D{}, {"solid", "trigger"}},
                          {noTriggers, {"solid"}},
                          {layer3, {"trigger"}},
                          {layer0NoTriggers, {"solid"}}};
    for (const Case& c : cases) {
        found.push_back(nullptr); // the list is cleared first
        EXPECT_EQ(Physics2D::overlapCircle({0, 0}, 1, c.filter, found), int(c.expected.size()));
        EXPECT_EQ(names(found), c.expected);
    }
}

TEST_F(OverlapQueryTest, ResultsAreInSerialOrder) {
    std::vector<Collider2D*> made;
    for (const char* name : {"a", "b", "c", "d"}) made.push_back(&enemy(name, {0, 0}));
    std::sort(made.begin(), made.end(),
              [](const Collider2D* x, const Collider2D* y) { return x->serial() < y->serial(); });
    Physics2D::overlapCircle({0, 0}, 1, {}, found);
    EXPECT_EQ(found, made);
}

TEST_F(OverlapQueryTest, QueriesSeeCollidersWhereGameCodeJustPutThem) {
    Collider2D& moved = enemy("moved", {0, 0});
    steps(1);
    moved.object().setPosition({10, 0, 0});
    EXPECT_EQ(Physics2D::overlapCircle({10, 0}, 1, {}, found), 1);
    EXPECT_EQ(Physics2D::overlapCircle({0, 0}, 1, {}, found), 0);
}

TEST_F(OverlapQueryTest, AColliderWithoutABodyLeavesOutOnlyItself) {
    SceneObject& post = object("post", {0, 0});
    CircleCollider2D& postCircle = circle(post, 1);
    SceneObject& next = object("next", {1, 0});
    circle(next, 0.5f);
    Physics2D::overlapCollider(postCircle, {}, found);
    EXPECT_EQ(names(found), std::vector<std::string>{"next"});
}

TEST_F(OverlapQueryTest, ACircleThatIsNotFiniteFindsNothingAndSaysSo) {
    enemy("here", {0, 0});
    LogCapture log;
    EXPECT_EQ(Physics2D::overlapCircle({0, 0}, std::nanf(""), {}, found), 0);
    EXPECT_EQ(Physics2D::overlapCircle({0, 0}, -1, {}, found), 0);
    EXPECT_EQ(Physics2D::overlapCircle({std::numeric_limits<float>::infinity(), 0}, 1, {}, found), 0);
    EXPECT_EQ(log.count(LogLevel::Error), 3u);
    EXPECT_TRUE(found.empty());
}
