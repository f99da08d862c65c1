#include <algorithm>
#include <functional>

#include "PhysicsFixture.h"

using namespace platform;

namespace {
// Does its work once, in the first trigger enter call its object gets.
struct WorkOnEnter : Component {
    std::function<void(Collider2D& other)> work;
    void onTriggerEnter(Collider2D& other) override {
        if (auto w = std::exchange(work, nullptr)) w(other);
    }
};

std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}
} // namespace

// A trigger zone whose enter call does what game code does in its contact calls, met by a
// dynamic visitor: the world goes on as it would after the same work done outside the call.
class WorkInContactCallsTest : public PhysicsTest {
protected:
    SceneObject& zone = object("zone", {0, 0});
    BoxCollider2D& zoneBox = box(zone, {2, 2}, true);
    WorkOnEnter& zoneWork = *zone.addComponent<WorkOnEnter>();
    SceneObject& visitor = object("visitor", {-5, 0});
    Body2D& visitorBody = body(visitor, BodyType2D::Dynamic);
    CircleCollider2D& visitorCircle = circle(visitor, 0.5f);

    WorkInContactCallsTest() {
        steps(1);
        take();
    }
    // The visitor steps into the zone, whose enter call (the first, the zone being older) works.
    std::vector<std::string> enter(std::function<void(Collider2D&)> work) {
        zoneWork.work = std::move(work);
        visitor.setPosition({0.5f, 0, 0});
        steps(1);
        return take();
    }
};

TEST_F(WorkInContactCallsTest, WorkThatEndsOrMovesThePairEndsItAsItWouldOutsideTheCall) {
    SceneObject& carrier = object("carrier", {8, 0});
    bool visitorGone = false;
    struct Case {
        const char* work;
        std::function<void(Collider2D& other)> does;
        std::vector<std::string> inTheStep; // sorted
        std::vector<std::string> atTheNext; // sorted
    };
    const Case cases[] = {
        // Its own enter is dropped: the pair it was for ended; the new one enters at the next step.
        {"switches the visitor off and on again",
         [](Collider2D& o) {
             o.object().setActive(false);
             o.object().setActive(true);
         },
         {"zone triggerEnter visitor", "zone triggerExit visitor"},
         {"visitor triggerEnter zone", "zone triggerEnter visitor"}},
        {"moves and turns the visitor away",
         [](Collider2D& o) {
             o.attachedBody()->setPosition({5, 0});
             o.object().setRotation(Quat::aboutZ(90));
         },
         {"visitor triggerEnter zone", "zone triggerEnter visitor"},
         {"visitor triggerExit zone", "zone triggerExit visitor"}},
        {"hangs the visitor under an object far away",
         [&carrier](Collider2D& o) { o.object().setParent(&carrier, false); },
         {"visitor triggerEnter zone", "zone triggerEnter visitor"},
         {"visitor triggerExit zone", "zone triggerExit visitor"}},
        {"parts the layers",
         [this](Collider2D&) { world().setLayersCollide(0, 0, false); },
         {"visitor triggerEnter zone", "zone triggerEnter visitor"},
         {"visitor triggerExit zone", "zone triggerExit visitor"}},
        // The visitor goes at the end of the frame, which ends the pair then; last, as it is gone.
        {"destroys the visitor",
         [&](Collider2D& o) {
             engine->destroy(o.object());
             visitorGone = true;
         },
         {"visitor triggerEnter zone", "zone triggerEnter visitor", "zone triggerExit visitor"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.work);
        EXPECT_EQ(sorted(enter(c.does)), c.inTheStep);
        steps(1);
        EXPECT_EQ(sorted(take()), c.atTheNext);
        if (visitorGone) break;
        world().setLayersCollide(0, 0, true);
        visitor.setParent(nullptr);
        visitor.setRotation(Quat::identity());
        visitor.setPosition({-5, 0, 0});
        steps(1);
        take();
    }
}

TEST_F(WorkInContactCallsTest, AnObjectMadeInACallWhereItMeetsTheZoneEntersAtTheNextStep) {
    SceneObject* made = nullptr;
    auto seen = enter([&](Collider2D&) {
        made = &object("newcomer", {-0.6f, 0}); // in the zone, clear of the visitor
        body(*made, BodyType2D::Dynamic);
        circle(*made, 0.25f);
    });
    EXPECT_EQ(sorted(seen), (std::vector<std::string>{"visitor triggerEnter zone", "zone triggerEnter visitor"}));
    ASSERT_NE(made, nullptr);
    steps(1);
    EXPECT_EQ(sorted(take()), (std::vector<std::string>{"newcomer triggerEnter zone", "visitor triggerStay zone",
                                                        "zone triggerEnter newcomer", "zone triggerStay visitor"}));
}

TEST_F(WorkInContactCallsTest, AQueryInACallFindsTheCollidersWhereTheStepLeftThem) {
    std::vector<Collider2D*> found;
    enter([&](Collider2D&) { Physics2D::overlapCircle({0.5f, 0}, 0.1f, ContactFilter2D{}, found); });
    std::vector<Collider2D*> both{&zoneBox, &visitorCircle};
    std::sort(both.begin(), both.end(), [](auto* x, auto* y) { return x->serial() < y->serial(); });
    EXPECT_EQ(found, both);
}

// Stepping the world from inside one of its own contact calls would reuse the lists the call is
// being delivered from.
TEST_F(WorkInContactCallsTest, AStepInsideAContactCallStopsADebugBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "a release build does not look";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(enter([this](Collider2D&) { world().fixedStep(Clock::kFixedStep); }),
                 "Refused: a physics step inside a contact call");
#endif
}
