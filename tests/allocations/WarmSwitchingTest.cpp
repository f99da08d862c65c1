// Switching pooled objects on and off, once warm, allocates nothing: neither their physics
// bodies and contacts nor the pools' own bookkeeping.
#include <string>

#include "DataEditors/UnitData.h"
#include "Utilities/PoolManager.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "support/AllocationCounter.h"
#include "support/EngineFixture.h"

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
} // namespace

class WarmSwitchingTest : public EngineTest {
protected:
    WarmSwitchingTest() { backend.setFrameSeconds(Clock::kFixedStep); } // one physics step a frame

    SceneObject& dynamicCircle(const std::string& name, Vec2 at) {
        SceneObject& o = make(name);
        o.setPosition({at.x, at.y, 0});
        o.addComponent<Body2D>();
        o.addComponent<CircleCollider2D>()->setRadius(0.2f);
        return o;
    }
};

TEST_F(WarmSwitchingTest, ABodyInTouchSwitchedOffAndOnAgainAllocatesNothing) {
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
