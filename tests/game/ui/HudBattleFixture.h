/*
 * Builds a small battle scene from JSON written at run time, loads it through the engine's scene
 * list and hands tests the live managers and units. A test calls startBattle first, since the
 * pointers are null until then. After that it drives a unit or the game manager and reads the
 * result back from the canvas by object name. The pointers lead into the loaded scene, so a second
 * startBattle fetches them again.
 */
#pragma once
#include <string>

#include "DataEditors/UnitData.h"
#include "GameManager.h"
#include "UI/UIManager.h"
#include "Unit/UnitInfo.h"
#include "game/ui/WitnessPage.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "support/EffectClips.h"
#include "support/EngineFixture.h"
#include "support/SceneRoots.h"
#include "support/TempResources.h"

// A battle of pages only: the sound manager, the battle manager, a character and a train made
// of bare units, the four pages, the two bars and the wave label, and the page manager bound
// to all of them. The bars start half full, as an editor might leave them. Both upgrade pages
// pause the game while shown. Build list: 0 "Menu" (empty), 1 the battle under a given name.
class HudBattleTest : public EngineTest {
protected:
    // The scene name under which the page manager binds itself to the battle.
    // HudOutsideTheBattleTest loads the same content under near misses of it and expects no
    // binding.
    static constexpr const char* kBattle = "2 Demo";

    TempResources res;
    GameManager* game = nullptr;
    UIManager* ui = nullptr;
    UnitInfo* player = nullptr;
    UnitInfo* train = nullptr;

    // The scene text names WitnessPage as a component type, so the type has to be registered
    // before a scene is loaded.
    HudBattleTest() { platform::ComponentRegistry::add<WitnessPage>("WitnessPage"); }
    // The unit table is static and would outlive the test, so it is dropped lest a later test read
    // these formulas.
    void TearDown() override { JsonAsset<UnitData>::Unload(); }

    // Loads the battle scene under a name and runs its first frame, so the page manager starts.
    void startBattle(const std::string& sceneName = kBattle) {
        // Drops unit data loaded earlier, so that the units read the file written next.
        JsonAsset<UnitData>::Unload();
        writeResources(sceneName);
        engine->scenes().setBuildList({"Menu", sceneName});
        // A failed ASSERT leaves only this function: the test that called it runs on with whatever
        // pointers are set by then.
        ASSERT_TRUE(engine->scenes().loadNow(1));
        frames(1);
        game = GameManager::Singleton();
        ui = UIManager::Singleton();
        ASSERT_NE(game, nullptr);
        ASSERT_NE(ui, nullptr);
        player = find("Player")->getComponent<UnitInfo>();
        train = find("Train")->getComponent<UnitInfo>();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(train, nullptr);
    }

    // Looks the page up anew on each call, so it is the current scene's page even after a second
    // startBattle. The name has to be one the scene text defines.
    WitnessPage& page(const char* name) { return *find("Canvas")->findChild(name)->getComponent<WitnessPage>(); }
    platform::Image& bar(const char* name) { return *find("Canvas")->findChild(name)->getComponent<platform::Image>(); }
    std::string waveText() { return find("Canvas")->findChild("Wave")->getComponent<platform::TextLabel>()->getText(); }
    size_t plays(int effect) { return backend.audioLog().playCount(effectClip(effect)); }

    static platform::SceneObject* find(const std::string& name) { return rootNamed(name); }

private:
    // The battle's file is named after the scene, which is how the build list entry finds it. At
    // level 1 the formulas give the character 90 + 1 * 10 = 100 health, and the train 2 + 1 = 3
    // experience to fill.
    void writeResources(const std::string& sceneName) {
        std::string clips = writeEffectClips(res, 0.2);
        res.write("Data/UnitData.json", R"({
            "Player": {"ID": "Player", "UnitType": "Player", "Properties": [
                {"Type": "MaxHealth", "FuncValue": "90 + lv * 10"}, {"Type": "MaxExp", "FuncValue": "10"}]},
            "Train": {"ID": "Train", "UnitType": "Train", "Properties": [
                {"Type": "MaxHealth", "FuncValue": "200 + lv * 50"}, {"Type": "MaxExp", "FuncValue": "2 + lv"}]}})");
        res.write("Scenes/Menu.json", R"({"objects": []})");
        // Makes one page object whose name doubles as its id, so that the UIManager fields can
        // refer to it. The extra fields are spliced in right behind the UIType value and so have
        // to begin with a comma.
        auto pageOf = [](const char* name, const char* type, const char* more = "") {
            return std::string(R"({"name": ")") + name + R"(", "id": ")" + name +
                   R"(", "components": [{"type": "RectBox"}, {"type": "WitnessPage", "fields": {"UIType": ")" + type +
                   "\"" + more + "}}]}";
        };
        // References go by id while the tests look objects up by name: the bar named "Health" has
        // the id "health".
        res.write("Scenes/" + sceneName + ".json",
                  R"({"objects": [
            {"name": "Sound", "components": [{"type": "SoundManager", "fields": {"audioClips": )" +
                      clips + R"(}}]},
            {"name": "Player", "id": "player", "components": [{"type": "UnitInfo", "fields": {"_id": "Player", "_level": 1}}]},
            {"name": "Train", "id": "train", "components": [{"type": "UnitInfo", "fields": {"_id": "Train", "_level": 1}}]},
            {"name": "Game", "components": [{"type": "GameManager", "fields": {
                "Player": {"ref": "player"}, "Train": {"ref": "train"}}}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
              )" + pageOf("Hud", "HUD") +
                      ", " + pageOf("Death", "Death") + ", " +
                      pageOf("PlayerUpgrade", "PlayerUpgrade", R"(, "PauseGameOnShow": true)") + ", " +
                      pageOf("TrainUpgrade", "TrainUpgrade", R"(, "PauseGameOnShow": true)") + R"(,
              {"name": "Health", "id": "health", "components": [{"type": "RectBox"}, {"type": "Image", "fields": {"fillAmount": 0.5}}]},
              {"name": "TrainExp", "id": "trainExp", "components": [{"type": "RectBox"}, {"type": "Image", "fields": {"fillAmount": 0.5}}]},
              {"name": "Wave", "id": "wave", "components": [{"type": "TextLabel", "fields": {"text": "Wave 1"}}]}]},
            {"name": "UI", "components": [{"type": "UIManager", "fields": {
                "hud": {"ref": "Hud"}, "deathScene": {"ref": "Death"}, "playerUpgradeUi": {"ref": "PlayerUpgrade"},
                "trainUpgradeUi": {"ref": "TrainUpgrade"}, "healthFill": {"ref": "health"},
                "trainExpFill": {"ref": "trainExp"}, "waveCountText": {"ref": "wave"}}}]}]})");
    }
};
