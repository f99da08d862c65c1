// Once warm, neither switching pooled objects on and off (their physics bodies and contacts,
// the pools' own bookkeeping) nor a steady frame allocates.
#include <functional>
#include <string>

#include "DataEditors/UnitData.h"
#include "Utilities/PoolManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectBox.h"
#include "platform/ui/TextLabel.h"
#include "support/AllocationCounter.h"
#include "support/EngineFixture.h"
#include "support/TempResources.h"

using namespace platform;

namespace {
constexpr int kWarmRounds = 3;
constexpr int kCountedRounds = 10;

// Counts the exits of one object from its object's trigger, and at each switches another
// object off and on again, so that contact endings run within contact endings.
struct RestartOnExit : Component {
    Ref<SceneObject> leaving, restarted;
    int exits = 0;
    void onTriggerExit(Collider2D& other) override {
        if (&other.object() != leaving.get()) return;
        ++exits;
        if (SceneObject* o = restarted.get()) {
            o->setActive(false);
            o->setActive(true);
        }
    }
};

struct Ticker : Component {
    int ticks = 0;
    void Tick() { ++ticks; }
    static void describe(ComponentDescribe<Ticker>& d) { d.method("Tick", &Ticker::Tick); }
};
} // namespace

class WarmEngineTest : public EngineTest {
protected:
    WarmEngineTest() { backend.setFrameSeconds(Clock::kFixedStep); } // one physics step a frame

    SceneObject& dynamicCircle(const std::string& name, Vec2 at) {
        SceneObject& o = make(name);
        o.setPosition({at.x, at.y, 0});
        o.addComponent<Body2D>();
        o.addComponent<CircleCollider2D>()->setRadius(0.2f);
        return o;
    }
};

TEST_F(WarmEngineTest, ABodyInTouchSwitchedOffAndOnAgainAllocatesNothing) {
    SceneObject& zone = make("zone");
    BoxCollider2D& zoneBox = *zone.addComponent<BoxCollider2D>();
    zoneBox.setSize({2, 2});
    zoneBox.setTrigger(true);
    SceneObject& mover = dynamicCircle("mover", {0, 0});
    SceneObject& guest = dynamicCircle("guest", {0.6f, 0.6f});
    auto& listener = *zone.addComponent<RestartOnExit>();
    listener.leaving = &mover;
    listener.restarted = &guest;
    auto round = [&] {
        frames(1); // in touch again
        return countAllocations([&] {
            mover.setActive(false);
            mover.setActive(true);
        });
    };
    for (int i = 0; i < kWarmRounds; ++i) round();
    int exitsBefore = listener.exits;
    AllocationCount made;
    for (int i = 0; i < kCountedRounds; ++i) made += round();
    EXPECT_EQ(listener.exits - exitsBefore, kCountedRounds); // each switching off ended a contact
    EXPECT_EQ(made.count, 0) << made.bytes << " bytes";
}

class WarmPoolTest : public EngineTest {
protected:
    PoolManager* pools = nullptr;

    void SetUp() override {
        JsonAsset<UnitData>::LoadFromText("{}", true); // no monsters: no unit pools to fill
        auto manager = Document::parse("pools", R"({"objects": [{"name": "Pools", "components": [{"type": "PoolManager",
            "fields": {"PrefabResourceName": ["Exp", "Bullet"]}}]}]})");
        pools = engine->instantiate(*manager)->getComponent<PoolManager>();
        pools->ProcessPrePool();
        while (pools->PreProcess < 1) frames(1);
    }
    void TearDown() override { JsonAsset<UnitData>::Unload(); }

    static constexpr int kPairsPerFrame = 10;

    // Rounds of pairs of GetObject and Release, each round followed by a frame, as a battle uses
    // the pools.
    AllocationCount pairs(const std::string& name, int rounds) {
        AllocationCount made;
        for (int i = 0; i < rounds; ++i) {
            made += countAllocations([&] {
                for (int k = 0; k < kPairsPerFrame; ++k) pools->Release(name, &pools->GetObject(name));
            });
            frames(1);
        }
        return made;
    }
    // Warm: every free object of the pool has been handed out once.
    int roundsThroughPool(const std::string& name) const {
        return pools->PrefabPools().at(name)->FreeCount() / kPairsPerFrame + 1;
    }
};

TEST_F(WarmPoolTest, AWarmGetAndReleaseAllocatesNothingWithOrWithoutAPhysicsBody) {
    for (const std::string name : {"Exp", "Bullet"}) { // a sprite and a body; a sprite only
        pairs(name, roundsThroughPool(name));
        AllocationCount made = pairs(name, kCountedRounds);
        EXPECT_EQ(made.count, 0) << name << ": " << made.bytes << " bytes";
    }
    EXPECT_TRUE(pools->PrefabPools().at("Exp")->FreeList.front()->getComponent<Body2D>());
}

// A scene that draws, animates and moves the same way frame after frame: sprites of several
// sorting orders, a looping skeleton with a completion handler too big to be stored in place,
// canvases of several sort orders with a label, a body sliding through a trigger and a
// repeating timed call.
TEST_F(WarmEngineTest, ASteadyFrameAllocatesNothing) {
    TempResources res;
    for (const char* frame : {"Img/A/0", "Img/A/1"}) res.sprite(frame);
    SpriteRef sprite = Assets::load<Sprite>("Img/A/0");
    for (int order : {3, -1, 3, 0}) {
        auto* drawer = make("drawer").addComponent<SpriteRenderer>();
        drawer->sprite = sprite;
        drawer->drawOrder = order;
    }
    SceneObject& walker = make("walker");
    auto* skeleton = walker.addComponent<SkeletonAnimation>();
    walker.addComponent<MeshRenderer>();
    skeleton->addAnimation({"walk", {"Img/A/0", "Img/A/1"}, 0.05f, 0, {}});
    int runs = 0;
    std::function<void()> onRun = [&runs] { ++runs; };
    std::string label = "a name longer than any stored in place";
    skeleton->state().setAnimation(0, "walk", true)->onComplete = {*skeleton, [onRun, label](TrackEntry&) { onRun(); }};
    for (int sortOrder : {2, 0, 1}) {
        SceneObject& canvas = make("canvas");
        canvas.addComponent<Canvas>()->sortOrder = sortOrder;
        SceneObject& panel = make("panel", &canvas);
        panel.addComponent<RectBox>()->sizeDelta = {100, 100};
        panel.addComponent<Image>();
    }
    SceneObject& hud = make("hud");
    hud.addComponent<Canvas>();
    SceneObject& wave = make("wave", &hud);
    wave.addComponent<RectBox>()->sizeDelta = {200, 50};
    wave.addComponent<TextLabel>()->text = "Wave 3";
    SceneObject& zone = make("zone");
    BoxCollider2D& zoneBox = *zone.addComponent<BoxCollider2D>();
    zoneBox.setSize({100, 2});
    zoneBox.setTrigger(true);
    SceneObject& slider = dynamicCircle("slider", {0, 0});
    slider.getComponent<Body2D>()->setVelocity({1, 0});
    auto* ticker = make("ticker").addComponent<Ticker>();
    ticker->invokeRepeating("Tick", 0, 0.1f);

    frames(30);
    const int runsBefore = runs, ticksBefore = ticker->ticks;
    AllocationCount made = countAllocations([&] { frames(60); });
    EXPECT_EQ(made.count, 0) << made.bytes << " bytes";
    EXPECT_GT(runs, runsBefore); // the handler ran
    EXPECT_GT(ticker->ticks, ticksBefore);
    EXPECT_EQ(backend.lastDraws().world.size(), 5u);
    EXPECT_EQ(backend.lastDraws().ui.size(), 4u);
}
