/*
 * Runs the train of the battle scene in the engine and checks its make-up, one lap of the track,
 * the share zone on the locomotive and the throwing back of enemies. SetUp collects the cars from
 * the scene's roots, and the tests index that list: 0 is the locomotive, 1 to 3 are the armed
 * carriages. Most tests then run whole frames and sample positions, headings or velocities after
 * each one. The contact test instead calls a car's collision handler directly, so that the
 * approach velocity is exact.
 */
#include <algorithm>
#include <map>
#include <set>

#include "Train/Anchor.h"
#include "Train/ShardManager.h"
#include "Train/TrainController.h"
#include "Train/TrainPathController.h"
#include "Train/TrainSegment.h"
#include "Train/TrainShare.h"
#include "game/enemy/EnemyFixture.h"
#include "platform/physics/Collision2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

using namespace platform;
using Direction = TrainPathController::Direction;

// The train of the real battle scene, with the spawn tick and the character switched off.
class BattleTrainTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the code would go on to read a scene that may not have loaded.
        if (HasFatalFailure()) return;
        // The cars come in the order of the scene's roots, and the tests rely on that order being
        // front to back.
        for (const auto& root : engine->activeScene()->roots)
            if (auto* car = root->getComponent<TrainController>()) cars.push_back(car);
        ASSERT_FALSE(cars.empty());
    }
    TrainController& locomotive() { return *game->Train->getComponent<TrainController>(); }
    // The heading a car shows: the locomotive's sprite name, a carriage's one active direction object.
    static std::string heading(TrainController& car) {
        if (car.isMotor) {
            const std::string& path = car.getComponent<SpriteRenderer>()->sprite->path;
            // Takes what follows the first underscore. Without one, find gives npos, npos + 1
            // wraps to 0, and the whole path comes back.
            return path.substr(path.find('_') + 1);
        }
        // With no active child this stays empty, which matches none of the expected headings.
        std::string shown;
        for (const auto& child : car.object().children())
            if (child->activeSelf()) shown += child->name();
        return shown;
    }
    void runFor(double seconds) {
        // Runs whole frames, so it may overshoot by part of a frame.
        for (double until = engine->clock().time() + seconds; engine->clock().time() < until;) engine->runFrame();
    }

    std::vector<TrainController*> cars; // front to back
};

TEST_F(BattleTrainTest, ALocomotiveAndThreeArmedCarriagesStandOnALoopOfAnchors) {
    std::vector<Vec3> anchors;
    // A root counts as a track if it has a child named "Anchor0"; the anchors of every such root
    // go into one list.
    for (const auto& root : engine->activeScene()->roots)
        if (SceneObject* track = root->findChild("Anchor0") ? root.get() : nullptr)
            for (const auto& child : track->children())
                if (child->getComponent<Anchor>()) anchors.push_back(child->position());
    ASSERT_GE(anchors.size(), 6u);
    float farthest = 0;
    for (Vec3 a : anchors)
        for (Vec3 b : anchors) farthest = std::max(farthest, distance(a, b));
    // Rules out anchors that all sit on one spot, which the count alone would let through.
    EXPECT_GT(farthest, 0.3f);

    ASSERT_EQ(cars.size(), 4u);
    EXPECT_EQ(cars[0], &locomotive());
    EXPECT_EQ(locomotive().ID(), "Train");
    EXPECT_TRUE(locomotive().isMotor);
    EXPECT_TRUE(locomotive().Weapons().empty());
    using Tanglewick::EnumSets::TrainWeaponType;
    // Carriage i is checked against kinds[i - 1], as the locomotive at index 0 carries no weapon.
    const TrainWeaponType kinds[] = {TrainWeaponType::Turret, TrainWeaponType::Turret, TrainWeaponType::Missile};
    for (size_t i = 1; i < cars.size(); ++i) {
        TrainController* carriage = cars[i];
        EXPECT_FALSE(carriage->isMotor);
        // Has to be fatal: the next line reads element 0.
        ASSERT_EQ(carriage->Weapons().size(), 1u) << carriage->object().name();
        EXPECT_EQ(carriage->Weapons()[0]->WeaponType(), kinds[i - 1]) << carriage->object().name();
        EXPECT_EQ(carriage->object().children().size(), 9u);
        for (const auto& direction : carriage->object().children()) {
            EXPECT_NE(direction->getComponent<SpriteRenderer>(), nullptr) << direction->name();
            EXPECT_NE(direction->getComponent<TrainSegment>(), nullptr) << direction->name();
            EXPECT_NE(direction->findChild("Mount"), nullptr) << direction->name();
        }
    }
    EXPECT_NE(ShardManager::Singleton(), nullptr);
}

// One lap: every car shows all eight headings, the train keeps together, and each weapon stays
// on its carriage's ring from the carriage's first physics step on, which places it first.
TEST_F(BattleTrainTest, OverALapEveryCarShowsEachHeadingAndTheWeaponsRideAlong) {
    // weaponOff keeps a maximum, so a single sample taken before the weapons are placed would
    // spoil the result for the whole lap.
    runFor(0.02);
    std::map<TrainController*, std::set<std::string>> seen;
    float closest = 1e9f, farthest = 0, weaponOff = 0;
    std::set<std::string> bendLooks; // the cars' headings together, at each step on a bend
    for (double until = engine->clock().time() + 55; engine->clock().time() < until;) {
        engine->runFrame();
        std::string together;
        for (TrainController* car : cars) {
            seen[car].insert(heading(*car));
            together += heading(*car) + " ";
        }
        // Each entry lists the four headings front to back with a space after each, so a lookup
        // needs the trailing space too.
        bendLooks.insert(together);
        // Measures neighbours only, in a straight line, which is shorter than the track between
        // them on a bend; hence a range of distances below.
        for (size_t i = 1; i < cars.size(); ++i) {
            float d = distance(cars[i - 1]->object().position(), cars[i]->object().position());
            closest = std::min(closest, d);
            farthest = std::max(farthest, d);
        }
        // Starts at 1 because the locomotive's weapon list is empty.
        for (size_t i = 1; i < cars.size(); ++i)
            weaponOff =
                std::max(weaponOff, distance(cars[i]->Weapons()[0]->object().position(), cars[i]->object().position()));
    }
    const std::set<std::string> all = {"Up", "Down", "Left", "Right", "UpLeft", "UpRight", "DownLeft", "DownRight"};
    for (TrainController* car : cars) EXPECT_EQ(seen[car], all) << car->object().name();
    EXPECT_GT(closest, 4.5f);
    EXPECT_LT(farthest, 5.3f);
    EXPECT_LT(weaponOff, 0.2f);                       // the mount, plus at most one step of the car's travel
    // The leading car has already turned while the three behind it still head up, so the cars turn
    // one after another.
    EXPECT_TRUE(bendLooks.count("UpLeft Up Up Up ")); // different headings along the first bend
}

TEST_F(BattleTrainTest, TheShareZoneRidesOnTheLocomotiveWithItsBarDrawnOverItInTheWorld) {
    SceneObject* zone = locomotive().object().findChild("ShareZone");
    ASSERT_NE(zone, nullptr);
    ASSERT_NE(zone->getComponent<TrainShare>(), nullptr);
    // The zone needs something to share before it shows its bar.
    playerUnit().SetResource(ResourceType::BackpackItemCount, 4);
    auto ride = [&](double seconds) { // on the locomotive, as it runs
        for (double until = engine->clock().time() + seconds; engine->clock().time() < until;) {
            // Repeated before every frame, because the zone moves with the locomotive and would
            // leave a character that was placed once.
            player->object().getComponent<Body2D>()->setPosition(locomotive().object().position().xy());
            engine->runFrame();
        }
    };
    ride(1);
    const UiDraw* drawn = nullptr;
    for (const UiDraw& d : backend.lastDraws().ui)
        if (d.source == "ShardBar") drawn = &d;
    ASSERT_NE(drawn, nullptr);
    // One second of riding has filled a third, so a full bar takes three seconds.
    EXPECT_NEAR(drawn->fill, 1.0f / 3, 0.02f);
    // The viewport position runs from 0 to 1 and is scaled by the 1080 x 1920 screen, then
    // compared with the centre of the bar's rectangle.
    Vec3 over = Camera::main()->worldToViewport(locomotive().object().position() + Vec3{0, 2.6f, 0});
    EXPECT_NEAR(drawn->rect.x + drawn->rect.width / 2, over.x * 1080, 2);
    EXPECT_NEAR(drawn->rect.y + drawn->rect.height / 2, over.y * 1920, 2);
    EXPECT_GT(drawn->rect.width, 100); // readable on the phone
    // Brings the ride to 3.2 s, just past the full bar, when the transfer should have begun.
    ride(2.2);
    EXPECT_TRUE(ShardManager::Singleton()->BTransfer());
}

TEST_F(BattleTrainTest, AnEnemyThatRunsIntoACarIsThrownBackAlongItsApproachWithoutAPath) {
    TrainController& car = *cars[1];
    EnemyBaseController& walker = spawnIdle({-5, 0, 0});
    EnemyBaseController& still = spawnIdle({5, 0, 0});
    frames(1);
    NavAgent& walking = *walker.GetNavAgent();
    walking.setDestination({-5, 10, 0});
    walking.setVelocity({3, 4, 0});
    // Builds the contact as the car sees it: its own collider first, then the enemy's "BodyBounds"
    // collider and the body on the enemy's root.
    auto touch = [&](EnemyBaseController& enemy) {
        Collision2D contact;
        contact.collider = car.getComponent<Collider2D>();
        contact.otherCollider = enemy.object().findChild("BodyBounds")->getComponent<Collider2D>();
        contact.otherBody = enemy.getComponent<Body2D>();
        car.onCollisionEnter(contact);
    };
    touch(walker);
    // The approach (3, 4) has speed 5; the enemy leaves in the opposite direction at speed 10.
    EXPECT_EQ(walking.velocity(), (Vec3{-6, -8, 0}));
    // With its path kept, the agent could steer back towards the car.
    EXPECT_FALSE(walking.hasPath());
    still.GetNavAgent()->setDestination({5, 10, 0});
    still.GetNavAgent()->setVelocity({0, 0, 0});
    touch(still);
    // A standing enemy has no approach direction, so its velocity must stay zero, but its path is
    // dropped all the same.
    EXPECT_EQ(still.GetNavAgent()->velocity(), (Vec3{}));
    EXPECT_FALSE(still.GetNavAgent()->hasPath());
    // Being thrown back costs no health.
    EXPECT_FLOAT_EQ(unitOf(walker).GetResource(ResourceType::Health), unitOf(walker)[PropertyType::MaxHealth].Value());
}

// In play: an enemy walking down the track at the locomotive meets it and is thrown back.
TEST_F(BattleTrainTest, TheLocomotiveThrowsBackAnEnemyInItsWay) {
    Vec3 at = locomotive().object().position();
    EnemyBaseController& enemy = spawnIdle(at + Vec3{0, 8, 0});
    frames(1);
    NavAgent& agent = *enemy.GetNavAgent();
    // The goal lies as far below the locomotive as the start lies above it, so the way leads
    // through the car.
    agent.setDestination(at - Vec3{0, 8, 0});
    bool thrown = false;
    for (int i = 0; i < 300 && !thrown; ++i) {
        engine->runFrame();
        Vec3 v = agent.velocity();
        // The enemy walks down, with negative y, so a large positive y can only come from the
        // throw.
        thrown = v.y > 8; // up the track, back where it came from, at nearly 10 units a second
        if (thrown) {
            EXPECT_FALSE(agent.hasPath());
        }
    }
    // Fails the run if the two never met within the 300 frames.
    EXPECT_TRUE(thrown);
}
