#include <algorithm>

#include "PhysicsFixture.h"

using namespace platform;

namespace {
// Switches its object off at the first trigger it enters.
struct SwitchOffOnEnter : Component {
    void onTriggerEnter(Collider2D&) override { object().setActive(false); }
};

struct ThrowOnEnter : Component {
    void onTriggerEnter(Collider2D&) override { throw std::runtime_error("bad contact"); }
};

// At the first trigger its object leaves, switches another object off and on again.
struct RestartOnExit : Component {
    Ref<SceneObject> other;
    void onTriggerExit(Collider2D&) override {
        SceneObject* o = other.get();
        other.reset();
        if (!o) return;
        o->setActive(false);
        o->setActive(true);
    }
};

// The order of a pair of colliders among the step's calls.
std::pair<uint64_t, uint64_t> pairKey(const Collider2D& x, const Collider2D& y) {
    return {std::min(x.serial(), y.serial()), std::max(x.serial(), y.serial())};
}

// The two calls of one pair in one step, in the order the pair's colliders were made.
std::vector<std::string> bothSides(const Collider2D& x, const std::string& call, const Collider2D& y) {
    std::string xy = x.object().name() + " " + call + " " + y.object().name();
    std::string yx = y.object().name() + " " + call + " " + x.object().name();
    return x.serial() < y.serial() ? std::vector<std::string>{xy, yx} : std::vector<std::string>{yx, xy};
}
} // namespace

class ContactCallsTest : public PhysicsTest {
protected:
    // A trigger zone around the origin and a dynamic player placed by its transform.
    SceneObject& zone = object("zone", {0, 0});
    BoxCollider2D& zoneBox = box(zone, {2, 2}, true);
    SceneObject& player = object("player", {-5, 0});
    Body2D& playerBody = body(player, BodyType2D::Dynamic);
    CircleCollider2D& playerCircle = circle(player, 0.5f);

    void placePlayer(Vec2 at) { player.setPosition({at.x, at.y, 0}); }
};

TEST_F(ContactCallsTest, EnterThenStayEveryStepThenExitOnBothSides) {
    steps(1);
    EXPECT_TRUE(take().empty());
    placePlayer({0.5f, 0});
    steps(1);
    EXPECT_EQ(take(), bothSides(zoneBox, "triggerEnter", playerCircle));
    steps(3);
    auto stay = bothSides(zoneBox, "triggerStay", playerCircle);
    std::vector<std::string> threeStays;
    for (int i = 0; i < 3; ++i) threeStays.insert(threeStays.end(), stay.begin(), stay.end());
    EXPECT_EQ(take(), threeStays);
    placePlayer({5, 0});
    steps(1);
    EXPECT_EQ(take(), bothSides(zoneBox, "triggerExit", playerCircle));
    steps(2);
    EXPECT_TRUE(take().empty());
}

TEST_F(ContactCallsTest, DisablingATouchingColliderEndsItsContactsAtOnce) {
    placePlayer({0, 0});
    steps(1);
    take();
    playerCircle.setEnabled(false);
    // Both sides hear of it within the call: the player's object is still active.
    EXPECT_EQ(take(), bothSides(zoneBox, "triggerExit", playerCircle));
    steps(2);
    EXPECT_TRUE(take().empty());
    playerCircle.setEnabled(true);
    EXPECT_TRUE(take().empty());
    steps(1);
    EXPECT_EQ(take(), bothSides(zoneBox, "triggerEnter", playerCircle));
}

TEST_F(ContactCallsTest, DeactivatingAnObjectTellsOnlyTheOtherSide) {
    placePlayer({0, 0});
    steps(1);
    take();
    player.setActive(false);
    EXPECT_EQ(take(), std::vector<std::string>{"zone triggerExit player"});
    steps(2);
    EXPECT_TRUE(take().empty());
    player.setActive(true);
    steps(1);
    EXPECT_EQ(take(), bothSides(zoneBox, "triggerEnter", playerCircle));
}

TEST_F(ContactCallsTest, DestroyingAnObjectEndsItsContactsAtTheEndOfTheFrame) {
    placePlayer({0, 0});
    steps(1);
    take();
    engine->destroy(player);
    EXPECT_TRUE(take().empty());
    steps(1); // the frame's step still sees the player; the end of the frame removes it
    auto seen = take();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), "zone triggerExit player");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "zone triggerExit player"), 1);
    steps(2);
    EXPECT_TRUE(take().empty());
}

TEST_F(ContactCallsTest, ABodySwitchedOffTakesItsCollidersOutAndBackIn) {
    placePlayer({0, 0});
    steps(1);
    take();
    playerBody.setEnabled(false);
    EXPECT_EQ(take(), bothSides(zoneBox, "triggerExit", playerCircle));
    EXPECT_FALSE(playerCircle.isSimulated());
    steps(1);
    EXPECT_TRUE(take().empty());
    playerBody.setEnabled(true);
    steps(1);
    EXPECT_EQ(take(), bothSides(zoneBox, "triggerEnter", playerCircle));
}

TEST_F(ContactCallsTest, AnExitCallMaySwitchOtherBodiesOffAndOnAgain) {
    SceneObject& guest = object("guest", {0.75f, 0.75f}); // in the zone, clear of the player
    body(guest, BodyType2D::Dynamic);
    CircleCollider2D& guestCircle = circle(guest, 0.2f);
    player.addComponent<RestartOnExit>()->other = &guest;
    placePlayer({0, 0});
    steps(1);
    take();
    playerBody.setEnabled(false);
    // The guest's pair ends within the player's exit call (the guest, switched off, hears nothing
    // of it), before or after the zone's side of the player's pair as their serials order them.
    auto expected = bothSides(zoneBox, "triggerExit", playerCircle);
    expected.insert(std::find(expected.begin(), expected.end(), "player triggerExit zone") + 1,
                    "zone triggerExit guest");
    EXPECT_EQ(take(), expected);
    EXPECT_TRUE(guestCircle.isSimulated());
    steps(1);
    EXPECT_EQ(take(), bothSides(zoneBox, "triggerEnter", guestCircle));
    playerBody.setEnabled(true);
    steps(1);
    auto seen = take();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "zone triggerEnter player"), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "zone triggerStay guest"), 1);
}

TEST_F(ContactCallsTest, AColliderSwitchedOnWhereItOverlapsEntersAtTheNextStep) {
    SceneObject& late = object("late", {0.5f, 0.5f});
    body(late, BodyType2D::Dynamic);
    CircleCollider2D& lateCircle = circle(late, 0.25f);
    EXPECT_TRUE(take().empty());
    steps(1);
    EXPECT_EQ(take(), bothSides(zoneBox, "triggerEnter", lateCircle));
}

TEST_F(ContactCallsTest, ContactsReachTheBodysObjectAsWellAsTheCollidersOwn) {
    SceneObject& ship = object("ship", {0, 5});
    body(ship, BodyType2D::Dynamic);
    SceneObject& hull = object("hull", {0, 5}, &ship);
    CircleCollider2D& hullCircle = circle(hull, 0.5f);
    ship.setPosition({0, 0, 0});
    steps(1);
    auto seen = take();
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen,
              (std::vector<std::string>{"hull triggerEnter zone", "ship triggerEnter zone", "zone triggerEnter hull"}));
    EXPECT_EQ(hullCircle.attachedBody(), ship.getComponent<Body2D>());
}

TEST_F(ContactCallsTest, CallsOfOneStepComeInTheOrderOfTheCollidersSerials) {
    // Three more zones; the player enters all four in one step.
    std::vector<Collider2D*> zones{&zoneBox};
    for (const char* name : {"zone2", "zone3", "zone4"}) zones.push_back(&box(object(name, {0, 0}), {2, 2}, true));
    std::sort(zones.begin(), zones.end(), [&](const Collider2D* x, const Collider2D* y) {
        return pairKey(*x, playerCircle) < pairKey(*y, playerCircle);
    });
    std::vector<std::string> expected;
    for (const Collider2D* z : zones) {
        auto pair = bothSides(*z, "triggerEnter", playerCircle);
        expected.insert(expected.end(), pair.begin(), pair.end());
    }
    placePlayer({0, 0});
    steps(1);
    EXPECT_EQ(take(), expected);
}

TEST_F(ContactCallsTest, AnObjectSwitchedOffByACallGetsNoMoreCallsInThatStep) {
    SceneObject& other = object("other", {0, 0});
    BoxCollider2D& otherBox = box(other, {2, 2}, true);
    player.addComponent<SwitchOffOnEnter>();
    player.addComponent<ContactLog>()->sink = &calls; // after the switch: hears nothing
    placePlayer({0, 0});
    steps(1);
    EXPECT_EQ(count("player triggerEnter zone") + count("player triggerEnter other"), 1u);
    // The pair whose enter was still to come is dropped on both sides.
    bool zoneFirst = pairKey(zoneBox, playerCircle) < pairKey(otherBox, playerCircle);
    std::string later = zoneFirst ? "other" : "zone";
    for (const auto& call : calls) EXPECT_NE(call.rfind(later + " ", 0), 0u) << call;
    take();
    steps(2);
    EXPECT_TRUE(take().empty());
}

TEST_F(ContactCallsTest, TimeScaleZeroRunsNoStepsSoNoContactCalls) {
    placePlayer({0, 0});
    Time::setTimeScale(0);
    steps(5);
    EXPECT_TRUE(take().empty());
    Time::setTimeScale(1);
    steps(1);
    EXPECT_EQ(take(), bothSides(zoneBox, "triggerEnter", playerCircle));
}

TEST_F(ContactCallsTest, AnExceptionInAContactCallIsLoggedAndTheOtherCallsGoOn) {
    player.addComponent<ThrowOnEnter>();
    LogCapture log;
    placePlayer({0, 0});
    steps(1);
    EXPECT_EQ(log.count(LogLevel::Exception), 1u);
    EXPECT_TRUE(log.contains(LogLevel::Exception, "bad contact"));
    EXPECT_EQ(take(), bothSides(zoneBox, "triggerEnter", playerCircle));
    steps(1);
    EXPECT_EQ(take(), bothSides(zoneBox, "triggerStay", playerCircle));
}

// A pickup's trigger carried by a kinematic carrier, moved under the player while touching it;
// then the carrier's body goes. The trigger's pair with the player ends, heard where it was
// made, and the trigger goes on with the player's body, meeting what its layer meets.
TEST_F(ContactCallsTest, ATriggerMovedUnderAnotherBodyGoesOnWithItWhenItsOldBodyGoes) {
    struct Case {
        const char* name;
        bool carrierDestroyed; // or its body switched off
        std::vector<std::string> exits;
    };
    const Case cases[] = {
        {"body switched off", false,
         {"carrier triggerExit player", "pickup triggerExit player", "player triggerExit pickup"}},
        // A carrier on its way out hears nothing more.
        {"carrier destroyed", true, {"pickup triggerExit player", "player triggerExit pickup"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& carrier = object("carrier", {5, 0});
        Body2D& carrierBody = body(carrier, BodyType2D::Kinematic);
        SceneObject& pickup = object("pickup", {5, 0}, &carrier);
        CircleCollider2D& trigger = circle(pickup, 0.3f, true);
        placePlayer({5, 0});
        steps(1);
        pickup.setParent(&player);
        steps(1);
        take();
        if (c.carrierDestroyed) {
            engine->destroy(carrier);
            frames(1);
        } else {
            carrierBody.setEnabled(false);
        }
        auto seen = take();
        std::erase(seen, "pickup triggerStay player"); // the frame's own step, before the end of the frame
        std::erase(seen, "player triggerStay pickup");
        std::erase(seen, "carrier triggerStay player");
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, c.exits);
        EXPECT_TRUE(trigger.isSimulated());
        EXPECT_EQ(trigger.attachedBody(), &playerBody);
        steps(1);
        EXPECT_TRUE(take().empty()); // on the player's own body it does not touch the player
        placePlayer({0, 0});
        steps(1);
        seen = take();
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, (std::vector<std::string>{"pickup triggerEnter zone", "player triggerEnter zone",
                                                  "player triggerEnter zone", "zone triggerEnter pickup",
                                                  "zone triggerEnter player"}));
        engine->destroy(pickup);
        if (!c.carrierDestroyed) engine->destroy(carrier);
        placePlayer({-5, 0});
        steps(2);
        take();
    }
}
