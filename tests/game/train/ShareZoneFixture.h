/*
 * Writes a small scene and its data as JSON, loads it, and gives the tests a character, a train
 * unit, a fill bar and a shard courier to drive. A test calls startZone first, since that sets the
 * pointers the other helpers read. It then fills the backpack, moves the character with standAt
 * and runs frames. Results are read back from the units' resources, the bar, the audio log and the
 * shard pool.
 */
#pragma once
#include <string>
#include <vector>

#include "DataEditors/UnitData.h"
#include "GameManager.h"
#include "Train/ShardManager.h"
#include "Train/TrainShare.h"
#include "UI/UIManager.h"
#include "Utilities/PoolManager.h"
#include "game/ui/WitnessPage.h"
#include "platform/core/JsonValue.h"
#include "platform/physics/Body2D.h"
#include "platform/ui/Image.h"
#include "support/EffectClips.h"
#include "support/EngineFixture.h"
#include "support/SceneRoots.h"
#include "support/TempResources.h"

// The share zone and the shard courier without a track: a character (10 backpack places) that
// the test puts in and out of a zone of radius 3 at (20, 0), whose bar is a filled image; a train
// unit standing where the test says (MoveSpeed 2, MaxExp from the test); the "Shard" pool (its
// template with a 2D body unless the test says otherwise); a
// page manager whose train upgrade page pauses the game. The battle manager is switched off: it
// only names the character and the train and pauses.
class ShareZoneTest : public EngineTest {
protected:
    // Must match the position of the "zone" object in the scene text below.
    static constexpr platform::Vec2 kZone{20, 0};
    // 20 units from the zone's centre, well outside its radius of 3.
    static constexpr platform::Vec2 kAway{0, 0};

    TempResources res;
    // These pointers are null until startZone has run, and they refer to objects of the loaded
    // scene. A second startZone in the same test fetches them anew.
    GameManager* game = nullptr;
    ShardManager* courier = nullptr;
    UnitInfo* player = nullptr;
    UnitInfo* train = nullptr;
    platform::Image* bar = nullptr;

    // The type has to be known before the scene is loaded, because the "upgrade" object names it.
    ShareZoneTest() { platform::ComponentRegistry::add<WitnessPage>("WitnessPage"); }
    // The unit table is held statically, so it is dropped here to keep one test's values out of
    // the next.
    void TearDown() override { JsonAsset<UnitData>::Unload(); }

    // maxExp is formula text, not a number: "4 + lv * 3" gives 7 at level 1. With shardBody false
    // the shard template has no components at all.
    void startZone(platform::Vec2 trainAt, const std::string& maxExp = "50", bool shardBody = true) {
        // Comes before the new file is written, so that a second call in one test reads its own
        // table.
        JsonAsset<UnitData>::Unload();
        writeResources(trainAt, maxExp, shardBody);
        engine->scenes().setBuildList({"Zone"});
        ASSERT_TRUE(engine->scenes().loadNow(0));
        // Gives the components a first frame before the tests touch them.
        frames(1);
        game = GameManager::Singleton();
        courier = ShardManager::Singleton();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(courier, nullptr);
        player = find("player")->getComponent<UnitInfo>();
        train = find("train")->getComponent<UnitInfo>();
        bar = find("canvas")->findChild("bar")->getComponent<platform::Image>();
    }

    // Sets the count outright rather than adding to it.
    void backpack(float items) { player->SetResource(ResourceType::BackpackItemCount, items); }
    float items() const { return player->GetResource(ResourceType::BackpackItemCount); }
    float exp() const { return train->GetResource(ResourceType::Exp); }
    // False right after loading, since the scene creates the bar inactive.
    bool barShown() const { return bar->isActiveAndEnabled(); }
    // Puts the character somewhere and runs until a physics step has seen it there.
    void standAt(platform::Vec2 p) {
        find("player")->getComponent<platform::Body2D>()->setPosition(p);
        // The zone notices the character through its trigger collider, so the move has no effect
        // on it until physics has run.
        physicsStep();
    }
    // Waits for one full fixed step of clock time, because a frame shorter than that may contain
    // no physics step.
    void physicsStep() {
        double t = engine->clock().time();
        while (engine->clock().time() < t + platform::Clock::kFixedStep) engine->runFrame();
    }
    double now() const { return engine->clock().time(); }
    WitnessPage& upgradePage() { return *find("canvas")->findChild("upgrade")->getComponent<WitnessPage>(); }
    size_t plays(int effect) { return backend.audioLog().playCount(effectClip(effect)); }
    // Counts the shards now out of the pool; 0 means that each one has been returned.
    int shardsInUse() const { return PoolManager::GetInstance()->PrefabPools().at("Shard")->UsedCount(); }

    static platform::SceneObject* find(const std::string& name) { return rootNamed(name); }

private:
    void writeResources(platform::Vec2 trainAt, const std::string& maxExp, bool shardBody) {
        using Json = platform::JsonValue;
        // maxExp is spliced into a JSON string, so it must not contain quotes or backslashes.
        res.write("Data/UnitData.json", R"({
            "Player": {"ID": "Player", "UnitType": "Player", "Properties": [
                {"Type": "MaxHealth", "FuncValue": "100"}, {"Type": "BackpackMaxCapacity", "FuncValue": "10"}]},
            "Train": {"ID": "Train", "UnitType": "Train", "Properties": [{"Type": "MaxHealth", "FuncValue": "100"},
                {"Type": "MoveSpeed", "FuncValue": "2"}, {"Type": "MaxExp", "FuncValue": ")" +
                                            maxExp + R"("}]}})");
        res.write("Shard.json", shardBody ? R"({"objects": [{"name": "Shard", "components": [
                                                 {"type": "Body2D", "fields": {"type": "Kinematic"}}]}]})"
                                          : R"({"objects": [{"name": "Shard"}]})");
        std::string clips = writeEffectClips(res, 0.1);
        // The clip list goes in without quotes, as it is already JSON. Each "ref" names the "id"
        // of another object in this text, so the two must be changed together.
        Json scene = Json::parse(R"({"objects": [
            {"name": "sound", "components": [{"type": "SoundManager", "fields": {"audioClips": )" +
                                 clips + R"(}}]},
            {"name": "pools", "components": [{"type": "PoolManager", "fields": {"PrefabResourceName": ["Shard"]}}]},
            {"name": "player", "id": "player", "tag": "Player", "components": [
                {"type": "UnitInfo", "fields": {"_id": "Player", "_level": 1}},
                {"type": "Body2D", "fields": {"type": "Dynamic", "fixedRotation": true}},
                {"type": "CircleCollider2D", "fields": {"radius": 0.5}}]},
            {"name": "train", "id": "train", "components": [{"type": "UnitInfo", "fields": {"_id": "Train", "_level": 1}}]},
            {"name": "game", "components": [{"type": "GameManager", "enabled": false, "fields": {
                "Player": {"ref": "player"}, "Train": {"ref": "train"}}}]},
            {"name": "courier", "components": [{"type": "ShardManager", "fields": {
                "playerTransform": {"ref": "player"}, "trainTransform": {"ref": "train"}}}]},
            {"name": "zone", "position": [20, 0, 0], "components": [
                {"type": "CircleCollider2D", "fields": {"isTrigger": true, "radius": 3}},
                {"type": "TrainShare", "fields": {"ShardProportion": {"ref": "bar"}, "ShardNeedTime": 3}}]},
            {"name": "canvas", "components": [{"type": "Canvas"}], "children": [
                {"name": "bar", "id": "bar", "active": false, "components": [{"type": "RectBox"},
                    {"type": "Image", "fields": {"fillMethod": "Horizontal"}}]},
                {"name": "upgrade", "id": "upgrade", "components": [{"type": "RectBox"},
                    {"type": "WitnessPage", "fields": {"UIType": "TrainUpgrade", "PauseGameOnShow": true}}]}]},
            {"name": "ui", "components": [{"type": "UIManager", "fields": {"trainUpgradeUi": {"ref": "upgrade"}}}]}]})");
        // Index 3 is the train, after sound, pools and player. An object inserted ahead of it
        // would receive this position instead.
        scene["objects"][3]["position"] = Json::array({trainAt.x, trainAt.y, 0});
        res.write("Scenes/Zone.json", scene.dump());
    }
};
