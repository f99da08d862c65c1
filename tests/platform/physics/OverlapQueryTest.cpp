/*
 * Runs circle and collider-shaped overlap queries against small scenes and compares the names of
 * what they find. The tests cover what a query leaves out (its own body, filtered triggers and
 * layers, switched-off colliders), the order of its results and its answer to unusable circles.
 * Several move objects and query again without a step in between, because results have to follow
 * the objects as they stand now, not as the last step left them.
 */
#include <algorithm>
#include <functional>
#include <string>

#include "PhysicsFixture.h"

using namespace platform;

class OverlapQueryTest : public PhysicsTest {
protected:
    std::vector<Collider2D*> found;

    // Sorting by name frees the expected lists from the order of the results, which has a test of
    // its own. It reads each pointer, so the list must hold no null.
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

// The box spans x 0 to 4 and y -0.25 to 0.25, so it reaches the enemy at (3, 0) and neither of the
// others. It also overlaps the player's circle, which stays out because the attack object hangs
// from the player and shares its body.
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
    // The offset turns with the object: (2, 0) becomes (0, 2), so the box now spans y 0 to 4 and
    // meets the enemy at (0, 3). At 180 degrees it spans x -4 to 0.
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
    // Out of reach: its near edge is at x 2.8, while the query circle ends at 1.
    SceneObject& far = object("far", {3, 0});
    circle(far, 0.2f);
    // Well inside the query circle, so only being switched off keeps it out of each expected list.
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
    // Both conditions apply together; the trigger on layer 3 fails each of them.
    ContactFilter2D layer0NoTriggers = noTriggers;
    layer0NoTriggers.useLayerMask = true;
    layer0NoTriggers.layerMask = 1u << 0;
    const Case cases[] = {{ContactFilter2D{}, {"solid", "trigger"}},
                          {noTriggers, {"solid"}},
                          {layer3, {"trigger"}},
                          {layer0NoTriggers, {"solid"}}};
    for (const Case& c : cases) {
        // If this null were kept, the count wouldn't fit and names() would read through it.
        found.push_back(nullptr); // the list is cleared first
        EXPECT_EQ(Physics2D::overlapCircle({0, 0}, 1, c.filter, found), int(c.expected.size()));
        EXPECT_EQ(names(found), c.expected);
    }
}

TEST_F(OverlapQueryTest, ResultsAreInSerialOrder) {
    std::vector<Collider2D*> made;
    // All four have the same shape and place, so nothing about their geometry can decide the
    // order.
    for (const char* name : {"a", "b", "c", "d"}) made.push_back(&enemy(name, {0, 0}));
    // The expected order comes from the serials themselves, not from an assumption that creation
    // order matches them.
    std::sort(made.begin(), made.end(),
              [](const Collider2D* x, const Collider2D* y) { return x->serial() < y->serial(); });
    Physics2D::overlapCircle({0, 0}, 1, {}, found);
    EXPECT_EQ(found, made);
}

TEST_F(OverlapQueryTest, QueriesSeeCollidersWhereGameCodeJustPutThem) {
    Collider2D& moved = enemy("moved", {0, 0});
    steps(1);
    // There is no step after this move: the query has to find the collider at its new place and no
    // longer at the old one.
    moved.object().setPosition({10, 0, 0});
    EXPECT_EQ(Physics2D::overlapCircle({10, 0}, 1, {}, found), 1);
    EXPECT_EQ(Physics2D::overlapCircle({0, 0}, 1, {}, found), 0);
}

// Neither object has a body. Leaving out whatever shares the querying collider's lack of a body
// would lose "next" as well, whose circle reaches from x 0.5 to 1.5 into the post's.
TEST_F(OverlapQueryTest, AColliderWithoutABodyLeavesOutOnlyItself) {
    SceneObject& post = object("post", {0, 0});
    CircleCollider2D& postCircle = circle(post, 1);
    SceneObject& next = object("next", {1, 0});
    circle(next, 0.5f);
    Physics2D::overlapCollider(postCircle, {}, found);
    EXPECT_EQ(names(found), std::vector<std::string>{"next"});
}

TEST_F(OverlapQueryTest, ACircleThatIsNotFiniteFindsNothingAndSaysSo) {
    // Stands at the centre of the first two circles, so a query that went ahead might find
    // something.
    enemy("here", {0, 0});
    LogCapture log;
    EXPECT_EQ(Physics2D::overlapCircle({0, 0}, std::nanf(""), {}, found), 0);
    // A negative radius is finite, yet it is refused and logged like the other two.
    EXPECT_EQ(Physics2D::overlapCircle({0, 0}, -1, {}, found), 0);
    EXPECT_EQ(Physics2D::overlapCircle({std::numeric_limits<float>::infinity(), 0}, 1, {}, found), 0);
    EXPECT_EQ(log.count(LogLevel::Error), 3u);
    EXPECT_TRUE(found.empty());
}

// A hand on an arm on an enemy's body, the body under a holder: whichever of them game code
// moves, turns, rescales or puts under another parent, queries find the hand where it now
// stands, and then keep following the objects it hangs from since the change.
TEST_F(OverlapQueryTest, CollidersAreFoundWhereverTheObjectsTheyHangFromPutThem) {
    struct Rig {
        SceneObject &holder, &elsewhere, &body, &arm;
    };
    struct Case {
        std::string what;
        std::function<void(Rig&)> write;
        Vec2 at;
        // What the hand hangs from after the change, moved on by 5 along x.
        SceneObject& (*top)(Rig&);
    };
    auto holder = [](Rig& r) -> SceneObject& { return r.holder; };
    auto elsewhere = [](Rig& r) -> SceneObject& { return r.elsewhere; };
    // The hand sits 1 unit along the arm's x axis, which gives the places: 10 + 1 = 11 after a
    // move, (0, 1) after a quarter turn, 1 * 3 = 3 after rescaling. Passing false to setParent
    // keeps the local position, so under the object at x 20 the hand lands at 21.
    const Case cases[] = {
        {"holder moved", [](Rig& r) { r.holder.setPosition({10, 0, 0}); }, {11, 0}, holder},
        {"body moved", [](Rig& r) { r.body.setPosition({10, 0, 0}); }, {11, 0}, holder},
        {"arm moved", [](Rig& r) { r.arm.setLocalPosition({10, 0, 0}); }, {11, 0}, holder},
        {"arm turned", [](Rig& r) { r.arm.setLocalRotation(Quat::aboutZ(90)); }, {0, 1}, holder},
        {"arm rescaled", [](Rig& r) { r.arm.setLocalScale({3, 3, 1}); }, {3, 0}, holder},
        {"body put elsewhere", [](Rig& r) { r.body.setParent(&r.elsewhere, false); }, {21, 0}, elsewhere},
        {"arm put elsewhere", [](Rig& r) { r.arm.setParent(&r.elsewhere, false); }, {21, 0}, elsewhere},
    };
    for (const Case& c : cases) {
        SceneObject& enemy = object("enemy", {0, 0}, &object("holder", {0, 0}));
        body(enemy, BodyType2D::Kinematic);
        Rig rig{*enemy.parent(), object("elsewhere", {20, 0}), enemy, object("arm", {0, 0}, &enemy)};
        circle(object("hand", {1, 0}, &rig.arm), 0.2f, true);
        // Lets the hand take part at (1, 0) first, so that the write changes something already
        // simulated.
        steps(1);
        c.write(rig);
        Physics2D::overlapCircle(c.at, 0.5f, {}, found);
        EXPECT_EQ(names(found), std::vector<std::string>{"hand"}) << c.what;
        // After another step the object now on top moves. For the arm put elsewhere that takes the
        // hand from 21 to 26, which fails if it still follows its former parents.
        steps(1);
        SceneObject& top = c.top(rig);
        top.setPosition(top.position() + Vec3{5, 0, 0});
        Physics2D::overlapCircle(c.at + Vec2{5, 0}, 0.5f, {}, found);
        EXPECT_EQ(names(found), std::vector<std::string>{"hand"}) << c.what << ", then moved on";
        // Whatever the case did, the whole rig hangs from one of these two roots. Several cases
        // query the same place, so a hand left behind could answer for the next one.
        engine->destroy(rig.holder);
        engine->destroy(rig.elsewhere);
        steps(1);
    }
}
