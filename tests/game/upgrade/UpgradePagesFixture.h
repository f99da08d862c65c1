/*
 * Builds a battle scene as JSON text, loads it through the engine and drives it with finger taps
 * and backend time. startBattle must come first: it loads the unit and upgrade records, writes the
 * scene file, loads it and fills the pointers the tests use. The page, card and text helpers look
 * their objects up by name on every call, so the names written by cards(), page() and writeScene()
 * have to match the ones searched for. TearDown drops the records again.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "GameManager.h"
#include "UI/UIManager.h"
#include "UI/UIUpgradeController.h"
#include "UI/UIUpgradeSlot.h"
#include "Unit/UnitInfo.h"
#include "game/upgrade/UpgradeTableFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/TextLabel.h"
#include "support/EffectClips.h"
#include "support/EngineFixture.h"
#include "support/TempResources.h"

// A battle of a character, a train, the HUD and the two upgrade pages, each with three cards
// one above the other on a 1080 x 1920 screen. The player page slides in, the train page
// zooms; both pause the game while shown. The upgrade records are the test's own.
class UpgradePagesTest : public EngineTest {
protected:
    // Half of the 1080 wide screen, since the cards are centred across their page.
    static constexpr float kCardX = 540;
    // Has to match the anchoredPosition written by cards(): the page centre lies at 960, and 440 -
    // 440 * i gives 440, 0 and -440, hence 1400, 960 and 520. If only one side changes, tap()
    // misses the cards.
    static constexpr float kCardY[3] = {1400, 960, 520}; // screen centres of the three cards

    TempResources res;
    // Loads both record tables when made and unloads them when reset, so its lifetime is that of
    // the records.
    std::unique_ptr<UpgradeTables> tables;
    // These four are borrowed, not owned, and stay null until startBattle fills them.
    GameManager* game = nullptr;
    UIManager* ui = nullptr;
    UnitInfo* player = nullptr;
    UnitInfo* train = nullptr;

    // Starts the battle with these upgrade records; pageFields are more editor fields of both
    // upgrade pages (JSON members, each with a leading comma).
    void startBattle(const std::string& upgradeTable, const std::string& pageFields = "") {
        // Call startBattle once per test: a second call would build the new tables first and only
        // then destroy the old ones, whose destructor unloads what was just loaded.
        tables = std::make_unique<UpgradeTables>(upgradeTable);
        writeScene(pageFields);
        engine->scenes().setBuildList({"2 Demo"});
        // The ASSERT macros return without a value, so this helper has to stay void.
        ASSERT_TRUE(engine->scenes().loadNow(0));
        frames(1);
        game = GameManager::Singleton();
        ui = UIManager::Singleton();
        ASSERT_TRUE(game && ui);
        player = find("Player")->getComponent<UnitInfo>();
        train = find("Train")->getComponent<UnitInfo>();
    }
    // GoogleTest calls this before it destroys the fixture, so the records go while the base class
    // is still whole.
    void TearDown() override { tables.reset(); }

    UIUpgradeController& playerPage() {
        return *canvas().findChild("PlayerUpgrade")->getComponent<UIUpgradeController>();
    }
    UIUpgradeController& trainPage() {
        return *canvas().findChild("TrainUpgrade")->getComponent<UIUpgradeController>();
    }
    UIBaseController& hud() { return *canvas().findChild("Hud")->getComponent<UIBaseController>(); }
    static UIUpgradeSlot& card(UIUpgradeController& page, int i) {
        return *page.object().findChild("Card" + std::to_string(i))->getComponent<UIUpgradeSlot>();
    }
    static std::string text(UIUpgradeSlot& card, const char* child) {
        return card.object().findChild(child)->getComponent<platform::TextLabel>()->getText();
    }
    // The Outline sits on the card object itself, while the texts and the icon are on children.
    static platform::Color outline(UIUpgradeSlot& card) { return card.getComponent<platform::Outline>()->effectColor; }
    static platform::SpriteRef icon(UIUpgradeSlot& card) {
        return card.object().findChild("Icon")->getComponent<platform::Image>()->sprite;
    }
    // The IDs the shown cards of a page hold, top to bottom.
    static std::vector<std::string> dealt(UIUpgradeController& page) {
        // Hidden cards are skipped, so the size is the number of offers shown. A position in the
        // list equals the card index only while no hidden card stands above a shown one.
        std::vector<std::string> ids;
        for (int i = 0; i < 3; ++i)
            if (card(page, i).object().activeSelf()) ids.push_back(card(page, i).UpgradeKey.ID);
        return ids;
    }

    // A press and release on card i, as a finger on the screen.
    void tap(int i) {
        // Goes by the place on the screen and not by the card object, so a hidden or covered card
        // can be tried too. Press and release are each followed by a frame of their own.
        backend.pointer(platform::InputEvent::Type::PointerDown, 1, {kCardX, kCardY[i]});
        frames(1);
        backend.pointer(platform::InputEvent::Type::PointerUp, 1, {kCardX, kCardY[i]});
        frames(1);
    }
    // Takes a span from now, whereas runUntil takes a point on the backend's clock.
    void waitReal(double seconds) { runUntil(backend.runTime() + seconds); }
    static int taken() {
        // Without a current book nothing has been taken, which counts as 0.
        UpgradeManager* book = UpgradeManager::Current();
        return book ? book->TakenCount() : 0;
    }

    platform::SceneObject& canvas() { return *find("Canvas"); }
    static platform::SceneObject* find(const std::string& name) {
        // Looks at root objects only; whatever lies under the canvas needs findChild. The result
        // is null when no root has the name, and canvas() dereferences it, so the scene must be
        // loaded by then.
        for (const auto& root : platform::Engine::current().activeScene()->roots)
            if (root->name() == name) return root.get();
        return nullptr;
    }

private:
    // Returns the three card objects joined by commas, without list brackets. Their ids start with
    // '#', which page() replaces. Texts and icon have raycastTarget off so that a press on them
    // reaches the card, which carries the Button.
    static std::string cards() {
        std::string out;
        for (int i = 0; i < 3; ++i) {
            std::string n = std::to_string(i);
            out +=
                std::string(i ? ", " : "") + R"({"name": "Card)" + n + R"(", "id": "#card)" + n + R"(", "components": [
                {"type": "RectBox", "fields": {"anchoredPosition": [0, )" +
                std::to_string(440 - 440 * i) +
                R"(], "sizeDelta": [900, 380]}},
                {"type": "Image"}, {"type": "Outline"}, {"type": "Button"},
                {"type": "UIUpgradeSlot", "fields": {"slotTitle": {"ref": "#title)" +
                n + R"("},
                    "slotDesc": {"ref": "#desc)" +
                n + R"("}, "image": {"ref": "#icon)" + n + R"("}, "btn": {"ref": "#card)" + n + R"("}}}],
              "children": [
                {"name": "Title", "id": "#title)" +
                n +
                R"(", "components": [{"type": "RectBox"}, {"type": "TextLabel", "fields": {"raycastTarget": false}}]},
                {"name": "Desc", "id": "#desc)" +
                n +
                R"(", "components": [{"type": "RectBox"}, {"type": "TextLabel", "fields": {"raycastTarget": false}}]},
                {"name": "Icon", "id": "#icon)" +
                n +
                R"(", "components": [{"type": "RectBox"}, {"type": "Image", "fields": {"raycastTarget": false}}]}]})";
        }
        return out;
    }
    // Card ids are made unique per page by the page's prefix.
    static std::string page(const std::string& name, const char* type, const std::string& fields) {
        std::string c = cards();
        // For the page PlayerUpgrade, "#card0" becomes "PlayerUpgradecard0", the id that slot1
        // refers to below. The search starts from the front each time, so a name containing '#'
        // would keep it going for ever.
        for (std::string::size_type at; (at = c.find('#')) != std::string::npos;) c.replace(at, 1, name);
        // The page fills its parent and starts transparent and closed to input. The extra fields
        // follow slot3 directly, which is why they need their leading comma.
        return R"({"name": ")" + name + R"(", "id": ")" + name + R"(", "components": [
            {"type": "RectBox", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {"type": "PanelGroup", "fields": {"opacity": 0, "interactable": false, "blocksRaycasts": false}},
            {"type": "UIUpgradeController", "fields": {"UIType": ")" +
               type + R"(", "PauseGameOnShow": true, "slot1": {"ref": ")" + name + R"(card0"}, "slot2": {"ref": ")" +
               name + R"(card1"}, "slot3": {"ref": ")" + name + R"(card2"})" + fields + "}}], \"children\": [" + c +
               "]}";
    }
    void writeScene(const std::string& pageFields) {
        // The returned text is spliced in as the JSON value of audioClips.
        std::string clips = writeEffectClips(res, 0.2);
        res.write("Scenes/2 Demo.json",
                  R"({"objects": [
            {"name": "Sound", "components": [{"type": "SoundManager", "fields": {"audioClips": )" +
                      clips + R"(}}]},
            {"name": "Player", "id": "player", "components": [{"type": "UnitInfo", "fields": {"_id": "Player", "_level": 1}}]},
            {"name": "Train", "id": "train", "components": [{"type": "UnitInfo", "fields": {"_id": "Train", "_level": 1}}]},
            {"name": "Game", "components": [{"type": "GameManager", "fields": {"Player": {"ref": "player"}, "Train": {"ref": "train"}}}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
              {"name": "Hud", "id": "hud", "components": [{"type": "RectBox"}, {"type": "UIBaseController"}]},
              )" + page("PlayerUpgrade", "PlayerUpgrade", pageFields) +
                      ",\n" + page("TrainUpgrade", "TrainUpgrade", R"(, "entryMode": "Zoom")" + pageFields) + R"(]},
            {"name": "UI", "components": [{"type": "UIManager", "fields": {"hud": {"ref": "hud"},
                "playerUpgradeUi": {"ref": "PlayerUpgrade"}, "trainUpgradeUi": {"ref": "TrainUpgrade"}}}]}]})");
    }
};
