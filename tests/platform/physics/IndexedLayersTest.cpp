// A kinematic body with nothing for Box2D to solve is found layer by layer: each of its
// colliders by the queries and movers whose layers meet that collider's, once.
#include "PhysicsFixture.h"

using namespace platform;

namespace {
// Three different numbers within the layer range 0 to 15, so a collider found through the wrong
// layer can't pass for the right one.
constexpr int kEnemyHit = 4, kEnemyAttack = 3, kProbe = 5;
} // namespace

class IndexedLayersTest : public PhysicsTest {
protected:
    // A kinematic carrier whose two triggers stand on two layers.
    SceneObject& carrier = object("carrier", {0, 0});
    Body2D& carrierBody = body(carrier, BodyType2D::Kinematic);
    // Members are initialised in the order they are declared, so the carrier has to stay above the
    // two objects that take it as their parent.
    SceneObject& hit = object("hit", {0, 0}, &carrier);
    SceneObject& attack = object("attack", {0, 0}, &carrier);

    IndexedLayersTest() {
        hit.setLayer(kEnemyHit);
        attack.setLayer(kEnemyAttack);
        circle(hit, 0.5f, true);
        circle(attack, 0.5f, true);
        // The probe layer keeps a single partner: the pair 5 and 4 collides, while 5 with 3, with
        // itself and with the other layers is switched off.
        for (int layer = 0; layer < 16; ++layer) world().setLayersCollide(kProbe, layer, layer == kEnemyHit);
    }
};

TEST_F(IndexedLayersTest, AQueryFindsEachColliderOfABodyOnceWhateverItsLayer) {
    std::vector<Collider2D*> found;
    steps(1);
    // The default filter sets no layer mask, so both triggers count although they stand on layers
    // 3 and 4 under one body. A result above 2 would mean one was reported twice.
    EXPECT_EQ(Physics2D::overlapCircle({0, 0}, 1, {}, found), 2);
    std::vector<std::string> names;
    for (Collider2D* c : found) names.push_back(c->object().name());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"attack", "hit"}));
}

TEST_F(IndexedLayersTest, AMoverMeetsOnlyTheColliderOfTheLayerItTouches) {
    for (bool continuous : {false, true}) {
        SCOPED_TRACE(continuous ? "a continuous kinematic mover" : "a dynamic mover");
        // Starts 5 units away, well beyond the 0.7 at which radii 0.2 and 0.5 meet, so the enter
        // calls can only come from the move below.
        SceneObject& probe = object("probe", {5, 0});
        probe.setLayer(kProbe);
        Body2D& probeBody = body(probe, continuous ? BodyType2D::Kinematic : BodyType2D::Dynamic);
        probeBody.setContinuous(continuous);
        probeBody.setFullKinematicContacts(continuous);
        circle(probe, 0.2f, true);
        steps(1);
        take();
        probe.setPosition({0, 0, 0});
        steps(1);
        auto seen = take();
        std::sort(seen.begin(), seen.end());
        // The carrier hears the contact of its child's collider as well as the child itself. No
        // call names "attack", though its circle lies in the same place, because layers 5 and 3
        // don't collide.
        EXPECT_EQ(seen, (std::vector<std::string>{"carrier triggerEnter probe", "hit triggerEnter probe",
                                                  "probe triggerEnter hit"}));
        // Both passes share one carrier, so the probe goes, and the calls its going causes are
        // dropped, before the next one is made.
        engine->destroy(probe);
        steps(1);
        take();
    }
}

TEST_F(IndexedLayersTest, AColliderMovedToAnotherLayerIsFoundByThatLayersMovers) {
    constexpr int kElsewhere = 6;
    // With this pair off, the probe can stand inside the hit circle from the start without a call.
    world().setLayersCollide(kProbe, kEnemyHit, false);
    world().setLayersCollide(kProbe, kElsewhere, true);
    SceneObject& probe = object("probe", {0, 0});
    probe.setLayer(kProbe);
    body(probe, BodyType2D::Dynamic);
    circle(probe, 0.2f, true);
    steps(1);
    EXPECT_TRUE(take().empty());
    // Nothing moves from here on, so the enter calls have to come from the change of layer alone.
    hit.setLayer(kElsewhere);
    steps(1);
    auto seen = take();
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"carrier triggerEnter probe", "hit triggerEnter probe",
                                              "probe triggerEnter hit"}));
}
