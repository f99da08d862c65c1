// Objects made from a template and destroyed again allocate nothing once a copy has been made
// and destroyed before: the objects, their components and lists, the reading of the template,
// their timed calls, bodies and contacts, and the destroying.
#include "SoundManager.h"
#include "game/projectiles/ProjectileFixture.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "support/AllocationCounting.h"
#include "support/EngineFixture.h"
#include "support/TempResources.h"

using namespace platform;

namespace {
constexpr int kWarmRounds = 3;
constexpr int kCountedRounds = 10;

// A short-lived area: off when made, on a moment later, then the end of its object; each
// by a timed call whose name is longer than a text holds in place.
struct TimedArea : Component {
    Ref<BoxCollider2D> area;
    float lifeSeconds = 1;
    static inline int switchedOn = 0, entered = 0;

    void onEnable() override {
        area->setEnabled(false);
        invoke("SwitchTheAreaOnNow", 0.1f);
        invoke("EndTheLifeOfTheArea", lifeSeconds);
    }
    void SwitchTheAreaOnNow() {
        area->setEnabled(true);
        ++switchedOn;
    }
    void EndTheLifeOfTheArea() { Engine::current().destroy(object()); }
    void onTriggerEnter(Collider2D&) override { ++entered; }
    static void describe(ComponentDescribe<TimedArea>& d) {
        d.field("areaOfEffect", &TimedArea::area)
            .field("lifeSeconds", &TimedArea::lifeSeconds)
            .method("SwitchTheAreaOnNow", &TimedArea::SwitchTheAreaOnNow)
            .method("EndTheLifeOfTheArea", &TimedArea::EndTheLifeOfTheArea);
    }
};

// Its path, type and field names and the sprite's path are all longer than a text holds in place.
constexpr const char* kAreaTemplate = R"({"objects": [{"name": "Area", "id": "area", "components": [
    {"type": "Body2D", "fields": {"type": "Kinematic", "fullKinematicContacts": true}},
    {"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [2, 2]}},
    {"type": "TimedAreaOfEffect", "fields": {"lifeSeconds": 0.5, "areaOfEffect": {"ref": "area"}}}],
  "children": [{"name": "Look", "components": [
    {"type": "SpriteRenderer", "fields": {"sprite": "Img/Effects/AreaOfEffect"}}]}]}]})";
} // namespace

class WarmTemplateTest : public EngineTest {
protected:
    WarmTemplateTest() {
        ComponentRegistry::add<TimedArea>("TimedAreaOfEffect");
        TimedArea::switchedOn = TimedArea::entered = 0;
        res.write("Effects/AreaOfEffectBlast.json", kAreaTemplate);
        res.sprite("Img/Effects/AreaOfEffect");
    }
    TempResources res;
};

// Each copy lives its half second over a body at rest, so that its area meets the body when it
// comes on, and is gone before the next is made.
TEST_F(WarmTemplateTest, ATemplateMadeAgainAllocatesNothingAndItsCopyStillWorks) {
    SceneObject& target = make("target");
    target.addComponent<Body2D>()->setGravityScale(0);
    target.addComponent<CircleCollider2D>()->setRadius(0.3f);
    SceneObject& parent = make("areas");
    auto round = [&] {
        SceneObject* area = engine->instantiate("Effects/AreaOfEffectBlast", &parent);
        area->setPosition({0.5f, 0, 0});
        frames(40);
    };
    for (int i = 0; i < kWarmRounds; ++i) round();
    AllocationCount made = countAllocations([&] {
        for (int i = 0; i < kCountedRounds; ++i) round();
    });
    EXPECT_EQ(made.count, 0) << made.bytes << " bytes";
    const int rounds = kWarmRounds + kCountedRounds;
    EXPECT_EQ(TimedArea::switchedOn, rounds);
    EXPECT_EQ(TimedArea::entered, rounds);
    EXPECT_TRUE(parent.children().empty()); // each ended its life
}

// The battle's blasts, each made from its template by the blast service and destroyed at its
// end, on a pig man in the area.
class WarmBlastTest : public ProjectileTest {};

TEST_F(WarmBlastTest, ABlastMadeAgainAllocatesNothingAndStillHits) {
    // The headless log of what sounded keeps a record of every hit.
    engine->destroy(SoundManager::GetInstance()->object());
    constexpr Vec3 kAt{0, -8, 0};
    EnemyBaseController& pigMan = spawnIdle(kAt);
    toughen(pigMan);
    frames(2);
    auto blastAndEnd = [&] {
        place(pigMan, kAt); // back from the knock-back
        blasts().PlayBoomImpact(kAt, 5, 1);
        frames(70); // past the blast's second
    };
    for (int i = 0; i < kWarmRounds; ++i) blastAndEnd();
    const int hitsBefore = hits(pigMan);
    AllocationCount made = countAllocations([&] {
        for (int i = 0; i < kCountedRounds; ++i) blastAndEnd();
    });
    EXPECT_EQ(made.count, 0) << made.bytes << " bytes";
    EXPECT_EQ(hits(pigMan) - hitsBefore, kCountedRounds);
    EXPECT_EQ(blastCount(), 0u);
}
