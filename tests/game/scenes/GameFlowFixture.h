#pragma once
#include <string>

#include "DataEditors/Chapter.h"
#include "DataEditors/UnitData.h"
#include "DataEditors/Upgrade.h"
#include "GameManager.h"
#include "Loading.h"
#include "Player/PlayerController.h"
#include "UI/UIDeathOption.h"
#include "UI/UIManager.h"
#include "platform/core/Random.h"
#include "support/EngineFixture.h"

// The game as shipped, from its main menu on, in a headless engine on a 1080 x 1920 screen.
class GameFlowTest : public EngineTest {
protected:
    // The buttons' centres in screen pixels, as the README gives them for input scripts.
    static constexpr platform::Vec2 kStart{540, 760}, kQuit{540, 540};
    static constexpr platform::Vec2 kRetry{540, 1060}, kMainMenu{540, 840}, kGameOverQuit{540, 620};
    // Run seconds after which the game-over page has dropped and faded in.
    static constexpr double kPageIn = 2.6;
    static constexpr const char* kMenuMusic = "Audio/Music00_Menu";
    static constexpr const char* kBattleMusic = "Audio/Music01_Battle";
    static constexpr const char* kButtonEffect = "Audio/Effect02_Button";
    static constexpr const char* kDeathEffect = "Audio/Effect07_PlayerDeath";

    void SetUp() override {
        platform::Random::seed(1);
        engine->scenes().setBuildList({"0 Menu", "1 Loading", "2 Demo"});
        ASSERT_TRUE(engine->scenes().loadNow(0));
        frames(1);
    }
    void TearDown() override {
        // The tables are process-wide and the chapter keeps its level: other tests start clean.
        JsonAsset<Chapter>::Unload();
        JsonAsset<UnitData>::Unload();
        JsonAsset<Upgrade>::Unload();
    }

    int scene() const { return engine->scenes().activeIndex(); }

    // A press and a release at a screen position, a frame each.
    void tap(platform::Vec2 at) {
        backend.pointer(platform::InputEvent::Type::PointerDown, 1, at);
        frames(1);
        backend.pointer(platform::InputEvent::Type::PointerUp, 1, at);
        frames(1);
    }
    void pressKey() {
        backend.pressKey(platform::Key::Space);
        frames(1);
        backend.releaseKey(platform::Key::Space);
        frames(1);
    }

    // Runs frames until the scene of that build index is shown; false after `seconds` of run time.
    bool runUntilScene(int index, double seconds = 5) {
        const double until = backend.runTime() + seconds;
        while (scene() != index && backend.runTime() < until) frames(1);
        return scene() == index;
    }

    // START in the menu, and a key once the loading screen waits for one: the battle's first
    // frame has run.
    void startBattle() {
        tap(kStart);
        ASSERT_TRUE(runUntilScene(1));
        const double until = backend.runTime() + 5;
        while (loading() && loading()->Progress() < 1 && backend.runTime() < until) frames(1);
        pressKey();
        ASSERT_EQ(scene(), 2);
    }

    Loading* loading() const { return engine->findFirst<Loading>(); }
    PlayerController& character() const { return *GameManager::Singleton()->Player->getComponent<PlayerController>(); }

    // Hits past the character's health in one frame, as a crowd of enemies deals them.
    void strikeDown(int hits = 1) {
        for (int i = 0; i < hits; ++i) character().DamageTaken(100000, 0);
    }

    UIDeathOption* gameOverPage() const { return engine->findFirst<UIDeathOption>(); }

public:
    // The first object of that name in the tree under root (root included).
    static platform::SceneObject* find(platform::SceneObject& root, std::string_view name) {
        if (root.name() == name) return &root;
        for (const auto& child : root.children())
            if (auto* found = find(*child, name)) return found;
        return nullptr;
    }
    // In the active scene.
    static platform::SceneObject* find(std::string_view name) {
        for (const auto& root : platform::Engine::current().activeScene()->roots)
            if (auto* found = find(*root, name)) return found;
        return nullptr;
    }
    size_t plays(const char* clip) { return backend.audioLog().playCount(clip); }
};
