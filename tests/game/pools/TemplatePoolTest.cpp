/*
 * These tests run pools whose objects are copies of scene templates, read from JSON that the
 * fixture writes before each test. They follow a copy from the batch that makes it, through use
 * and release, to its destruction by a scene load or on its own. Each pool takes a template path,
 * a starting size and a growth step. Destroyed objects are checked only after a frame has run or a
 * scene has been loaded.
 */
#include <stdexcept>

#include "DataEditors/UnitData.h"
#include "Utilities/PrefabPool.h"
#include "Utilities/UnitPool.h"
#include "support/EngineFixture.h"
#include "support/TempResources.h"

using namespace platform;

class TemplatePoolTest : public EngineTest {
protected:
    TempResources res;
    LogCapture log;

    void SetUp() override {
        // The unit data is held statically, so it is filled here for the Imp template's "_id" and
        // emptied again in TearDown; otherwise it would carry over into the next test.
        JsonAsset<UnitData>::LoadFromText(R"({"Imp": {"ID": "Imp", "UnitType": "Monster"}})", true);
        res.write("Bullet.json", R"({"objects": [{"name": "Bullet", "children": [{"name": "Trail"}]}]})");
        res.write("Unit/Imp.json", R"({"objects": [{"name": "Imp", "components": [
            {"type": "UnitInfo", "fields": {"_id": "Imp", "_level": 1}}]}]})");
        res.write("Unit/Rock.json", R"({"objects": [{"name": "Rock"}]})");
        res.write("Scenes/Next.json", R"({"objects": []})");
        engine->scenes().setBuildList({"Next"});
    }
    void TearDown() override { JsonAsset<UnitData>::Unload(); }
    size_t rootsNamed(const std::string& name) const {
        size_t n = 0;
        // Each comparison adds 0 or 1. Only roots are looked at, so a Bullet's Trail child does
        // not count.
        for (const auto& root : engine->activeScene()->roots) n += root->name() == name;
        return n;
    }
};

TEST_F(TemplatePoolTest, ThePoolNameLeadsTheGrowthLine) {
    // With a starting size of 0 the first Get has to grow the pool, and the line shows the counts
    // from before that growth.
    PrefabPool bullets("Bullet", 0, 1);
    UnitPool imps("Unit/Imp", 0, 1);
    bullets.Get();
    imps.Get();
    EXPECT_EQ(log.texts(LogLevel::Message),
              (std::vector<std::string>{"PrefabPoolBullet CurSize:0 Used:0", "UnitPool Unit/Imp CurSize:0 Used:0"}));
}

TEST_F(TemplatePoolTest, CopiesAreOnWhileInUseAndOffWhileFreeWithOrWithoutAKeepAction) {
    PrefabPool bullets("Bullet", 0, 3);
    Ref<SceneObject> inUse = bullets.Get(); // before any keep action
    // The whole batch of 3 stands in the scene: one copy in use and two switched off.
    EXPECT_EQ(rootsNamed("Bullet"), 3u);
    EXPECT_TRUE(inUse->activeSelf());
    // False while the copy is in use, true once it is back among the free ones.
    EXPECT_FALSE(bullets.CanRelease(inUse));
    for (const auto& free : bullets.FreeList) EXPECT_FALSE(free->activeSelf());
    bullets.Release(inUse);
    EXPECT_FALSE(inUse->activeSelf());
    EXPECT_TRUE(bullets.CanRelease(inUse));

    UnitPool imps("Unit/Imp", 2, 5);
    imps.InitPrePool([](Ref<UnitInfo>) {});
    Ref<UnitInfo> imp = imps.Get();
    EXPECT_EQ(imp->ID(), "Imp");
    EXPECT_TRUE(imp->object().activeSelf());
    EXPECT_FALSE(imps.FreeList.front()->object().activeSelf());
    imps.Release(imp);
    EXPECT_FALSE(imp->object().activeSelf());
}

TEST_F(TemplatePoolTest, AMissingOrUnfitTemplateFailsTheCallerAndLeavesNothingBehind) {
    PrefabPool ghosts("Ghost", 2, 5);
    EXPECT_FALSE(ghosts.prefab);
    EXPECT_THROW(ghosts.InitPrePool({}), std::runtime_error);
    EXPECT_THROW(ghosts.Get(), std::runtime_error);
    EXPECT_EQ(ghosts.Size(), 0);

    UnitPool rocks("Unit/Rock", 0, 5); // a template without a UnitInfo
    EXPECT_THROW(rocks.Get(), std::runtime_error);
    // The frame lets a copy made before the failure leave the scene, so that a leftover would show
    // in the count.
    frames(1);
    EXPECT_EQ(rootsNamed("Rock"), 0u);
    EXPECT_EQ(rocks.FreeCount() + rocks.UsedCount(), 0);
}

TEST_F(TemplatePoolTest, CopiesThatWentWithTheirSceneAreForgottenAndReplaced) {
    PrefabPool loose("Bullet", 0, 5);
    PrefabPool kept("Bullet", 0, 5);
    // The starting size is 0, so no copy is made yet; the action is remembered and reaches the
    // five copies that the first Get makes.
    kept.InitPrePool([this](Ref<SceneObject> o) { engine->keepAcrossLoads(*o); });
    Ref<SceneObject> oldLoose = loose.Get();
    Ref<SceneObject> oldKept = kept.Get();
    ASSERT_TRUE(engine->scenes().loadNow(0));
    EXPECT_FALSE(oldLoose);
    ASSERT_TRUE(oldKept);
    EXPECT_EQ(loose.FreeCount() + loose.UsedCount(), 0);

    Ref<SceneObject> fresh = loose.Get();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(loose.UsedList.toVector(), std::vector<Ref<SceneObject>>{fresh});
    EXPECT_EQ(loose.FreeCount(), 4);
    for (const auto& free : loose.FreeList) EXPECT_TRUE(free);
    // Four copies are free, so the top-up makes six more to reach ten; the one in use is not
    // counted.
    loose.PreSize = 10;
    loose.InitPrePool({});
    EXPECT_EQ(loose.FreeCount(), 10);

    kept.Get();
    EXPECT_EQ(kept.UsedList.front(), oldKept);
    EXPECT_EQ(kept.FreeCount() + kept.UsedCount(), 5); // the kept copies all survived
}

TEST_F(TemplatePoolTest, ACopyDestroyedOnItsOwnIsNeitherHandedOutNorCounted) {
    PrefabPool bullets("Bullet", 3, 5);
    bullets.InitPrePool({});
    Ref<SceneObject> inUse = bullets.Get();
    Ref<SceneObject> next = bullets.FreeList.front(), last = bullets.FreeList.back();
    engine->destroy(*inUse);
    engine->destroy(*next);
    frames(1);
    EXPECT_EQ(bullets.FreeCount(), 1);
    EXPECT_EQ(bullets.UsedCount(), 0);
    // The destroyed copy at the front is passed over. The empty free list below shows that the
    // pool did not grow by another 5.
    EXPECT_EQ(bullets.Get(), last);
    EXPECT_EQ(bullets.UsedList.toVector(), std::vector<Ref<SceneObject>>{last});
    EXPECT_TRUE(bullets.FreeList.empty());
}
