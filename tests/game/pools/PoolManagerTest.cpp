/*
 * Tests the pool manager against templates and a unit table written for each test, so pool names
 * and counts are known in advance. makeManager writes a manager template and instantiates it,
 * which creates the pools still empty; prefill then fills them and records the progress after each
 * frame. The tests follow objects from a pool into use and back, and check how unknown names,
 * missing templates and a broken table are reported.
 */
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "DataEditors/UnitData.h"
#include "Utilities/PoolManager.h"
#include "support/EngineFixture.h"
#include "support/TempResources.h"

using namespace platform;

class PoolManagerTest : public EngineTest {
protected:
    // Holds the written files for the length of one test.
    TempResources res;

    void SetUp() override {
        // Drops a table left loaded by an earlier test, so that the one written below is read.
        JsonAsset<UnitData>::Unload();
        // Each template holds a single object without children, so every pooled copy adds exactly
        // one to keptObjects().
        for (const char* name : {"Bullet", "Exp", "Shard", "Missile3"})
            res.write(std::string(name) + ".json", R"({"objects": [{"name": ")" + std::string(name) + R"("}]})");
        // Player has a template but must get no pool, so it serves as a unit the manager does not
        // know.
        for (const char* id : {"Imp", "Ogre", "Player"})
            res.write("Unit/" + std::string(id) + ".json", R"({"objects": [{"name": ")" + std::string(id) +
                                                               R"(", "components": [{"type": "UnitInfo",
                "fields": {"_id": ")" + id + R"(", "_level": 1}}]}]})");
        // Two plain monsters, a player, a train and a record with a numeric mixed type: only the
        // first two should lead to pools.
        res.write("Data/UnitData.json", R"({
            "Imp": {"ID": "Imp", "UnitType": "Monster"}, "Player": {"ID": "Player", "UnitType": "Player"},
            "Ogre": {"ID": "Ogre", "UnitType": "Monster"}, "Train": {"ID": "Train", "UnitType": "Train"},
            "Hybrid": {"ID": "Hybrid", "UnitType": 3}})");
    }
    void TearDown() override { JsonAsset<UnitData>::Unload(); }

    // The names are the inside of a JSON list, quotes included, so a test can list a name twice or
    // one without a template.
    PoolManager& makeManager(const std::string& names = R"("Bullet", "Exp", "Shard", "Missile3")") {
        res.write("Pools.json", R"({"objects": [{"name": "Pools", "components": [{"type": "PoolManager",
            "fields": {"PrefabResourceName": [)" +
                                    names + "]}}]}]}");
        return *engine->instantiate("Pools")->getComponent<PoolManager>();
    }
    // The progress read as soon as pre-filling starts, then after each frame.
    std::vector<float> prefill(PoolManager& pools) {
        pools.ProcessPrePool();
        return progressUntilDone(pools);
    }
    // The first value is read before any frame runs. The limit of 20 values makes a fill that
    // never ends fail the comparison instead of hanging the test.
    std::vector<float> progressUntilDone(PoolManager& pools) {
        std::vector<float> progress{pools.PreProcess};
        while (pools.PreProcess < 1 && progress.size() < 20) {
            frames(1);
            progress.push_back(pools.PreProcess);
        }
        return progress;
    }
    size_t keptObjects() const {
        size_t n = 0;
        // A lambda cannot call itself by name, so it is handed to itself as the first argument,
        // and the stated return type allows the recursive call.
        auto count = [&n](auto& self, const SceneObject& o) -> void {
            ++n;
            for (const auto& child : o.children()) self(self, *child);
        };
        for (const auto& root : engine->persistentScene().roots) count(count, *root);
        return n;
    }
    // Turns a thrown standard exception into its message, so that a test can compare the exact
    // text. "no error" means that f returned normally.
    static std::string errorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    }
};

TEST_F(PoolManagerTest, PreFillingTakesOnePoolPerFrameAndLeavesAHundredFreeSwitchedOffObjectsEach) {
    PoolManager& pools = makeManager();
    EXPECT_EQ(pools.PrefabPools().size(), 4u);
    std::set<std::string> units;
    for (const auto& [id, pool] : pools.UnitPools()) units.insert(id);
    EXPECT_EQ(units, (std::set<std::string>{"Imp", "Ogre"})); // Player, Train and mixed types get none

    pools.ProcessPrePool(); // the first pool at once, in the order the pools were made
    EXPECT_EQ(pools.PrefabPools().at("Bullet")->FreeCount(), 100);
    EXPECT_EQ(pools.PrefabPools().at("Exp")->FreeCount(), 0);
    // Four prefab pools and two unit pools make six steps. The list starts at 1/6, not 0, because
    // the first pool was filled by the call itself.
    EXPECT_EQ(progressUntilDone(pools), (std::vector<float>{1 / 6.0f, 2 / 6.0f, 3 / 6.0f, 4 / 6.0f, 5 / 6.0f, 1}));

    auto check = [](const auto& pool) {
        EXPECT_EQ(pool.FreeCount(), 100) << pool.PoolName;
        EXPECT_EQ(pool.UsedCount(), 0);
    };
    for (const auto& [name, pool] : pools.PrefabPools()) {
        check(*pool);
        for (const auto& o : pool->FreeList) EXPECT_FALSE(o->activeSelf());
    }
    for (const auto& [id, pool] : pools.UnitPools()) {
        check(*pool);
        for (const auto& u : pool->FreeList) EXPECT_FALSE(u->object().activeSelf());
    }
    // The manager itself and 6 x 100 pooled objects.
    EXPECT_EQ(keptObjects(), 1u + 600u); // all of them survive scene loads
}

TEST_F(PoolManagerTest, UnknownNamesAndUnitsAreErrorsThatChangeNothing) {
    PoolManager& pools = makeManager();
    SceneObject& stray = make("stray");
    UnitInfo* player = engine->instantiate("Unit/Player")->getComponent<UnitInfo>();

    EXPECT_EQ(errorOf([&] { pools.GetObject("Nope"); }), "Prefab[Nope] not exist!");
    EXPECT_EQ(errorOf([&] { pools.Release("Nope", &stray); }), "Prefab[Nope] not exist!");
    // A null object gives the same message as an unknown name, even though the Bullet pool exists.
    EXPECT_EQ(errorOf([&] { pools.Release("Bullet", nullptr); }), "Prefab[Bullet] not exist!");
    EXPECT_EQ(errorOf([&] { pools.GetUnit("Player"); }), "Unit[Player] not exist!");
    EXPECT_EQ(errorOf([&] { pools.GetUnit("Train"); }), "Unit[Train] not exist!");
    EXPECT_EQ(errorOf([&] { pools.ReleaseUnit(player); }), "Unit[Player] not exist!");
    // Only the fact that it throws is fixed here, not the text.
    EXPECT_NE(errorOf([&] { pools.ReleaseUnit(nullptr); }), "no error");
    // The failed releases must be refused before anything is re-parented or switched off.
    EXPECT_EQ(stray.parent(), nullptr);
    EXPECT_EQ(player->object().parent(), nullptr);
    EXPECT_TRUE(player->object().activeSelf());
}

TEST_F(PoolManagerTest, ObjectsGoOutDetachedAndComeBackUnderTheManagerWhereTheyWere) {
    PoolManager& pools = makeManager();
    prefill(pools);
    SceneObject& bullet = pools.GetObject("Bullet");
    EXPECT_TRUE(bullet.activeSelf());
    EXPECT_EQ(bullet.parent(), nullptr);
    EXPECT_EQ(bullet.scene(), &engine->persistentScene());
    // Moved while in use, so the release can be seen to keep the world position under the new
    // parent.
    bullet.setPosition({4, 5, 0});

    pools.Release("Bullet", &bullet);
    EXPECT_EQ(bullet.parent(), &pools.object());
    EXPECT_EQ(bullet.position(), (Vec3{4, 5, 0}));
    EXPECT_FALSE(bullet.activeSelf());
    pools.Release("Bullet", &bullet); // already free: it stays so, listed once
    EXPECT_EQ(pools.PrefabPools().at("Bullet")->FreeCount(), 100);

    SceneObject& exp = pools.GetObject("Exp");
    pools.Release("Bullet", &exp); // not the Bullet pool's: re-parented, still in use in its own
    EXPECT_EQ(exp.parent(), &pools.object());
    EXPECT_TRUE(exp.activeSelf());
    EXPECT_EQ(pools.PrefabPools().at("Exp")->UsedCount(), 1);

    std::vector<SceneObject*> shards; // all of them back under the manager, then one out again
    // Taking all 100 empties the free list, so the next shard handed out has to be one of those
    // released. It is the first one released: free objects go out in the order they came back.
    for (int i = 0; i < 100; ++i) shards.push_back(&pools.GetObject("Shard"));
    for (SceneObject* shard : shards) pools.Release("Shard", shard);
    SceneObject& shard = pools.GetObject("Shard");
    EXPECT_EQ(&shard, shards.front());
    EXPECT_EQ(shard.parent(), nullptr);
    EXPECT_EQ(shard.scene(), &engine->persistentScene());

    // The same round for units, which are released without a name because the manager finds the
    // pool by the unit's ID.
    std::vector<UnitInfo*> imps;
    for (int i = 0; i < 100; ++i) imps.push_back(&pools.GetUnit("Imp"));
    EXPECT_TRUE(imps.front()->object().activeSelf());
    for (UnitInfo* imp : imps) pools.ReleaseUnit(imp);
    EXPECT_EQ(imps.front()->object().parent(), &pools.object());
    EXPECT_FALSE(imps.front()->object().activeSelf());
    UnitInfo& imp = pools.GetUnit("Imp");
    EXPECT_EQ(&imp, imps.front());
    EXPECT_EQ(imp.object().parent(), nullptr);
}

TEST_F(PoolManagerTest, ReleaseAllFreesEverythingInPlaceAndAnotherPreFillingMakesNothing) {
    PoolManager& pools = makeManager();
    prefill(pools);
    SceneObject& holder = make("holder");
    SceneObject& first = pools.GetObject("Shard");
    // One object is given a foreign parent, to show that ReleaseAll, unlike Release, leaves
    // objects where they are.
    first.setParent(&holder);
    SceneObject& second = pools.GetObject("Shard");
    UnitInfo& ogre = pools.GetUnit("Ogre");
    // Counted after the move under holder, so only objects made from here on can change the
    // number.
    size_t kept = keptObjects();

    pools.ReleaseAll();
    for (const auto& [name, pool] : pools.PrefabPools()) EXPECT_EQ(pool->UsedCount(), 0);
    for (const auto& [id, pool] : pools.UnitPools()) EXPECT_EQ(pool->UsedCount(), 0);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf());
    EXPECT_FALSE(ogre.object().activeSelf());
    EXPECT_EQ(first.parent(), &holder);
    SceneObject& next = pools.GetObject("Shard"); // the one free longest: a third pre-filled copy
    EXPECT_NE(&next, &first);
    EXPECT_NE(&next, &second);
    // Brings every pool back to 100 free objects, so the second fill has nothing to make.
    pools.ReleaseAll();

    // Full pools still take their turn, one per step, so the progress again has six values.
    EXPECT_EQ(prefill(pools).size(), 6u);
    EXPECT_EQ(pools.PreProcess, 1.0f);
    EXPECT_EQ(keptObjects(), kept);
}

TEST_F(PoolManagerTest, ANameListedTwiceGivesOnePool) {
    PoolManager& pools = makeManager(R"("Bullet", "Exp", "Bullet")");
    EXPECT_EQ(pools.PrefabPools().size(), 2u);
    // Two prefab pools and the two unit pools give steps of a quarter.
    EXPECT_EQ(prefill(pools), (std::vector<float>{0.25f, 0.5f, 0.75f, 1}));
    // A second fill for the repeated name would have left 200.
    EXPECT_EQ(pools.PrefabPools().at("Bullet")->FreeCount(), 100);
}

TEST_F(PoolManagerTest, AMissingTemplateIsLoggedAndThePreFillingGoesOn) {
    PoolManager& pools = makeManager(R"("Ghost", "Exp")");
    LogCapture log;
    // The pool without a template still counts as one of the four steps, so the progress reaches
    // 1.
    EXPECT_EQ(prefill(pools), (std::vector<float>{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_TRUE(log.contains(LogLevel::Error, "PrefabPoolGhost"));
    EXPECT_EQ(pools.PrefabPools().at("Exp")->FreeCount(), 100);
    // A position of 0 means that the message starts with the pool's name.
    EXPECT_EQ(errorOf([&] { pools.GetObject("Ghost"); }).find("PrefabPoolGhost"), 0u);
}

TEST_F(PoolManagerTest, AnUnreadableUnitTableLeavesAManagerWithoutPools) {
    // Replaces the good table from SetUp, and must happen before the manager is made, since that
    // is when the table is read.
    res.write("Data/UnitData.json", "{ not a table");
    LogCapture log;
    PoolManager& pools = makeManager();
    EXPECT_EQ(log.count(LogLevel::Exception), 1u);
    EXPECT_TRUE(log.contains(LogLevel::Exception, "UnitData"));
    EXPECT_TRUE(pools.PrefabPools().empty());
    EXPECT_TRUE(pools.UnitPools().empty());
    // With no pools the progress is 1 at once, without a frame and without a division by zero
    // pools.
    EXPECT_EQ(prefill(pools), std::vector<float>{1});
}
