#pragma once
#include <string>

#include "DataEditors/Chapter.h"
#include "DataEditors/UnitData.h"
#include "Enemy/EnemyManager.h"
#include "GameManager.h"
#include "SoundManager.h"
#include "Utilities/PoolManager.h"
#include "platform/core/Random.h"
#include "support/EffectClips.h"
#include "support/EngineFixture.h"
#include "support/SceneRoots.h"
#include "support/TempResources.h"

// A battle without art, physics or navigation: the managers, a bare character, the stick, the
// clock label and the win object, and one monster made of a unit and an enemy controller. The
// chapter's spawn formulas are the test's. Build list: 0 "Menu" (empty), 1 "Battle".
class SmallBattleTest : public EngineTest {
protected:
    static constexpr const char* kMonster = "Dummy";

    TempResources res;
    GameManager* game = nullptr;

    void TearDown() override {
        JsonAsset<Chapter>::Unload();
        JsonAsset<UnitData>::Unload();
    }

    // Loads the battle scene at once; its first frame has not run yet. With prefill the pools
    // are filled first, as the loading screen does, so their objects outlive the battle.
    void startBattle(const std::string& spawnTime = "1000", const std::string& spawnCount = "1", bool prefill = false) {
        platform::Random::seed(3);
        TearDown(); // tables another test left loaded
        writeResources(spawnTime, spawnCount);
        engine->scenes().setBuildList({"Menu", "Battle"});
        if (prefill) {
            ASSERT_TRUE(engine->scenes().loadNow(0));
            PoolManager* pools = engine->instantiate("Pools")->getComponent<PoolManager>();
            pools->ProcessPrePool();
            while (pools->PreProcess < 1) frames(1);
        }
        ASSERT_TRUE(engine->scenes().loadNow(1));
        game = GameManager::Singleton();
        ASSERT_NE(game, nullptr);
    }

    // Runs frames until the game clock reaches t seconds.
    void runGameTime(double t) {
        while (frameToward(t)) {}
    }
    // One frame toward game time t; false once it is there, or (failing the test) when game
    // time has stood still for too long.
    bool frameToward(double t) {
        if (engine->clock().time() + 1e-6 >= t) return false;
        if (frozenFrames > 10000) {
            ADD_FAILURE() << "game time stands still at " << engine->clock().time();
            return false;
        }
        double before = engine->clock().time();
        engine->runFrame();
        frozenFrames = engine->clock().time() > before ? 0 : frozenFrames + 1;
        return true;
    }

    int enemies() const { return EnemyManager::Singleton()->totalEnemyCount(); }
    platform::SceneObject& stick() { return *find("Stick"); }
    platform::SceneObject& win() { return *find("Win"); }
    size_t plays(int effect) { return backend.audioLog().playCount(effectClip(effect)); }

    static platform::SceneObject* find(const std::string& name) { return rootNamed(name); }

private:
    int frozenFrames = 0;

    void writeResources(const std::string& spawnTime, const std::string& spawnCount) {
        std::string clips = writeEffectClips(res, 0.2);
        res.write("Data/UnitData.json", R"({
            "Dummy": {"ID": "Dummy", "UnitType": "Monster", "Properties": [
                {"Type": "MaxHealth", "FuncValue": "10"}, {"Type": "MoveSpeed", "FuncValue": "1"}]}})");
        res.write("Data/Chapter.json", R"({"Chapter_1": {"ID": "Chapter_1", "SpawnTime": ")" + spawnTime +
                                           R"(", "SpawnTimeValue": 1, "SpawnCount": ")" + spawnCount +
                                           R"(", "SpawnCountValue": 1,
            "Units": [{"Unit": {"ID": "Dummy"}, "FuncValue": "1"}]}})");
        res.write("Unit/Dummy.json", R"({"objects": [{"name": "Dummy", "components": [
            {"type": "UnitInfo", "fields": {"_id": "Dummy", "_level": 1}}, {"type": "EnemyBaseController"}]}]})");
        res.write("NavAgent.json", R"({"objects": [{"name": "NavAgent", "components": [{"type": "NavAgent"}]}]})");
        res.write("Shot.json", R"({"objects": [{"name": "Shot"}]})");
        res.write("Pools.json", R"({"objects": [{"name": "Pools", "components": [
            {"type": "PoolManager", "fields": {"PrefabResourceName": ["Shot"]}}]}]})");
        res.write("Scenes/Menu.json", R"({"objects": []})");
        res.write("Scenes/Battle.json", R"({"objects": [
            {"name": "Sound", "components": [{"type": "SoundManager", "fields": {"audioClips": )" +
                                            clips + R"(}}]},
            {"template": "Pools"},
            {"name": "Player", "id": "player", "position": [3, -2, 4]},
            {"name": "Stick", "id": "stick"},
            {"name": "Clock", "id": "clock", "components": [{"type": "TextLabel"}]},
            {"name": "Win", "id": "win", "active": false},
            {"name": "Game", "components": [{"type": "GameManager", "fields": {
                "Player": {"ref": "player"}, "GameStick": {"ref": "stick"}, "timeText": {"ref": "clock"},
                "winGameObject": {"ref": "win"}}}]},
            {"name": "Enemies", "components": [{"type": "EnemyManager", "fields": {
                "enemyTarget": {"ref": "player"}, "MaxEnemySet": 200}}]}]})");
    }
};
