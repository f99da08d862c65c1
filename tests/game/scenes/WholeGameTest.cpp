#include <vector>

#include "Enemy/EnemyBaseController.h"
#include "Enemy/EnemyManager.h"
#include "ResourceManager.h"
#include "SoundManager.h"
#include "Utilities/PoolManager.h"
#include "game/scenes/GameFlowFixture.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/TextLabel.h"

using namespace platform;

namespace {
std::string textOf(const char* name) {
    SceneObject* o = GameFlowTest::find(name);
    auto* label = o ? o->getComponent<TextLabel>() : nullptr;
    return label ? label->getText() : "<no label " + std::string(name) + ">";
}

SceneObject* objectOf(SceneObject& o) { return &o; }
SceneObject* objectOf(Component& c) { return &c.object(); }

// Every live object of every pool, with whether it is in use.
struct Pooled {
    Ref<SceneObject> object;
    bool used;
};
std::vector<Pooled> pooledObjects(const PoolManager& pools) {
    std::vector<Pooled> out;
    auto add = [&out](const auto& pools) {
        for (const auto& [key, pool] : pools)
            for (bool used : {false, true})
                for (const auto& e : used ? pool->UsedList : pool->FreeList)
                    if (auto* element = e.get()) out.push_back({objectOf(*element), used});
    };
    add(pools.PrefabPools());
    add(pools.UnitPools());
    return out;
}

// What runs on over time in the whole engine.
struct Running {
    size_t routines, timedCalls, tweens;
    bool operator==(const Running&) const = default;
};
Running running(Engine& engine) {
    return {engine.routines().count(), engine.timedCalls().count(), engine.system<TweenSystem>().playingCount()};
}
} // namespace

TEST_F(GameFlowTest, TheGameStartsInTheMenuAndStartLeadsThroughTheLoadingScreenIntoTheBattle) {
    UIManager* menuPages = UIManager::Singleton();
    ASSERT_NE(menuPages, nullptr);
    ASSERT_NE(menuPages->currentDisplayedUI(), nullptr);
    EXPECT_EQ(menuPages->currentDisplayedUI()->object().name(), "MenuPage");
    EXPECT_EQ(menuPages->currentDisplayedUI()->ShowState, UIBaseState::Show); // pushed without its entry
    EXPECT_EQ(plays(kMenuMusic), 1u);

    tap(kStart);
    EXPECT_EQ(plays(kButtonEffect), 1u);
    ASSERT_EQ(scene(), 1);
    PoolManager& pools = *PoolManager::GetInstance();
    const size_t poolCount = pools.PrefabPools().size() + pools.UnitPools().size();
    ASSERT_EQ(poolCount, 7u); // Bullet, Exp, Shard, Missile3, the two monsters and the prototype walker
    // One pool a frame, the bar following; then the battle, held at 90 % until a key.
    std::vector<std::string> statuses;
    for (int i = 0; i < 20 && loading()->Progress() < 1; ++i) {
        frames(1);
        if (statuses.empty() || statuses.back() != textOf("Status")) statuses.push_back(textOf("Status"));
    }
    EXPECT_EQ(statuses, (std::vector<std::string>{"Initializing...", "Loading scene...", "Press any key to continue"}));
    EXPECT_EQ(textOf("Problem"), "");
    for (const auto& [name, pool] : pools.PrefabPools()) EXPECT_EQ(pool->FreeCount(), 100) << name;
    for (const auto& [id, pool] : pools.UnitPools()) EXPECT_EQ(pool->FreeCount(), 100) << id;
    for (const Pooled& p : pooledObjects(pools)) {
        EXPECT_FALSE(p.object->activeSelf());
        EXPECT_EQ(p.object->scene(), &engine->persistentScene());
    }
    frames(30);
    EXPECT_EQ(scene(), 1); // waiting for the player
    pressKey();
    ASSERT_EQ(scene(), 2);
    EXPECT_EQ(plays(kBattleMusic), 1u);
    EXPECT_EQ(UIManager::Singleton()->currentDisplayedUI()->UIType, UITypeID::HUD);
}

// Every replacer of the shipped scenes names a sprite that exists, every required field is set.
TEST_F(GameFlowTest, EachShippedSceneLoadsWithoutAnErrorLine) {
    for (int index : {0, 1, 2}) {
        SCOPED_TRACE(index);
        LogCapture log;
        ASSERT_TRUE(engine->scenes().loadNow(index));
        frames(2);
        EXPECT_EQ(log.count(LogLevel::Error), 0u) << log.texts(LogLevel::Error).front();
        EXPECT_EQ(log.count(LogLevel::Exception), 0u);
    }
}

TEST_F(GameFlowTest, ThePersistentManagersOfTheMenuOutliveEveryLoadAndTheCopiesInTheBattleGo) {
    SoundManager* sound = SoundManager::GetInstance();
    PoolManager* pools = PoolManager::GetInstance();
    ResourceManager* loader = ResourceManager::GetInstance();
    ASSERT_TRUE(sound && pools && loader);
    startBattle();
    strikeDown();
    runUntil(backend.runTime() + kPageIn);
    tap(kMainMenu);
    ASSERT_EQ(scene(), 0);
    EXPECT_EQ(SoundManager::GetInstance(), sound);
    EXPECT_EQ(PoolManager::GetInstance(), pools);
    EXPECT_EQ(ResourceManager::GetInstance(), loader);
    for (const char* name : {"SoundManager", "PoolManager", "ResourceManager"}) {
        int copies = 0;
        for (const auto& root : engine->persistentScene().roots) copies += root->name() == name;
        EXPECT_EQ(copies, 1) << name;
    }
}

// The death action runs again on every later hit; the page manager shows one page and plays
// one death sound for one death, however many hits land together or follow.
TEST_F(GameFlowTest, TheCharacterFallingDropsInTheGameOverPageOnceHoweverManyHitsFollow) {
    startBattle();
    GameManager* game = GameManager::Singleton();
    strikeDown(4);
    frames(1);
    strikeDown(2);
    frames(1);
    EXPECT_EQ(plays(kDeathEffect), 1u);
    EXPECT_TRUE(game->IsGameOver());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    UIManager& ui = *UIManager::Singleton();
    ASSERT_EQ(ui.currentDisplayedUI(), gameOverPage());
    ui.PopUI(); // one page of it was stacked
    ASSERT_NE(ui.currentDisplayedUI(), nullptr);
    EXPECT_EQ(ui.currentDisplayedUI()->UIType, UITypeID::HUD);
}

TEST_F(GameFlowTest, TheGameOverPageDropsItsBloodThenFadesInTheRestOnRealTimeWhileTheGameStaysPaused) {
    startBattle();
    const std::string clock = GameManager::Singleton()->ClockText();
    strikeDown();
    UIDeathOption& page = *gameOverPage();
    RectBox& blood = *find(page.object(), "BloodBackground")->getComponent<RectBox>();
    PanelGroup& rest = *find(page.object(), "Rest")->getComponent<PanelGroup>();
    EXPECT_EQ(blood.anchoredPosition(), (Vec2{0, 1404}));
    EXPECT_EQ(rest.opacity, 0.0f);
    EXPECT_EQ(page.getComponent<PanelGroup>()->opacity, 1.0f);
    const double dead = backend.runTime();

    runUntil(dead + 0.75);
    EXPECT_GT(blood.anchoredPosition().y, 0.0f);
    EXPECT_LT(blood.anchoredPosition().y, 1404.0f);
    EXPECT_EQ(rest.opacity, 0.0f);
    runUntil(dead + 1.52);
    EXPECT_NEAR(blood.anchoredPosition().y, 0.0f, 0.01f);
    EXPECT_LT(rest.opacity, 0.1f);
    runUntil(dead + 2.0);
    EXPECT_GT(rest.opacity, 0.1f);
    EXPECT_LT(rest.opacity, 1.0f);
    EXPECT_EQ(page.ShowState, UIBaseState::WillShow);
    runUntil(dead + kPageIn);
    EXPECT_EQ(rest.opacity, 1.0f);
    EXPECT_EQ(page.ShowState, UIBaseState::Show);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_EQ(GameManager::Singleton()->ClockText(), clock);
}

// An earlier entry stops where it stands: the rest panel keeps the opacity it had, and the new
// fade later starts from there, while the blood starts again from the top.
TEST_F(GameFlowTest, AnEntryDuringAnEarlierOneStopsItInPlaceAndStartsAgainFromTheTop) {
    startBattle();
    strikeDown();
    UIDeathOption& page = *gameOverPage();
    RectBox& blood = *find(page.object(), "BloodBackground")->getComponent<RectBox>();
    PanelGroup& rest = *find(page.object(), "Rest")->getComponent<PanelGroup>();
    runUntil(backend.runTime() + 2.0); // half way through the fade
    const float halfWay = rest.opacity;
    ASSERT_GT(halfWay, 0.2f);
    ASSERT_LT(halfWay, 0.8f);

    page.Enter(true, true);
    const double again = backend.runTime();
    EXPECT_EQ(blood.anchoredPosition(), (Vec2{0, 1404}));
    runUntil(again + 1.0);
    EXPECT_GT(blood.anchoredPosition().y, 0.0f);
    EXPECT_EQ(rest.opacity, halfWay);
    EXPECT_EQ(page.ShowState, UIBaseState::WillShow); // the first entry never completes
    runUntil(again + 2.0);
    EXPECT_GT(rest.opacity, halfWay);
    runUntil(again + kPageIn);
    EXPECT_EQ(rest.opacity, 1.0f);
    EXPECT_EQ(page.ShowState, UIBaseState::Show);
}

// The page takes presses from its first frame, invisible as its buttons still are: a RETRY
// that comes before the page has dropped in starts the new battle all the same.
TEST_F(GameFlowTest, TheGameOverPageTakesAPressBeforeItsButtonsShow) {
    startBattle();
    Ref<GameManager> first(GameManager::Singleton());
    strikeDown();
    frames(1);
    PanelGroup& rest = *find(gameOverPage()->object(), "Rest")->getComponent<PanelGroup>();
    ASSERT_EQ(rest.opacity, 0.0f);

    tap(kRetry);
    frames(1);
    EXPECT_EQ(scene(), 2);
    EXPECT_FALSE(first); // gone with its scene
    ASSERT_NE(GameManager::Singleton(), nullptr);
    EXPECT_FALSE(GameManager::Singleton()->IsGameOver());
}

TEST_F(GameFlowTest, TheGameOverPageMovesNothingWhenItExits) {
    startBattle();
    strikeDown();
    runUntil(backend.runTime() + kPageIn);
    UIDeathOption& page = *gameOverPage();
    page.Exit(true);
    frames(60);
    EXPECT_EQ(find(page.object(), "BloodBackground")->getComponent<RectBox>()->anchoredPosition(), (Vec2{0, 0}));
    EXPECT_EQ(find(page.object(), "Rest")->getComponent<PanelGroup>()->opacity, 1.0f);
    EXPECT_EQ(page.getComponent<PanelGroup>()->opacity, 1.0f);
    EXPECT_FALSE(page.getComponent<PanelGroup>()->interactable);
    EXPECT_EQ(page.ShowState, UIBaseState::Hide);
    EXPECT_EQ(Time::timeScale(), 0.0f); // resuming is refused once the game is over
}

// A retry goes straight into a new battle at normal speed. Of the old one nothing runs on: a
// flash still playing on an enemy when the character fell (paused with the game) ends with it,
// and the new battle starts with what a first battle starts with.
TEST_F(GameFlowTest, RetryStartsANewBattleAtOnceAndNothingOfTheOldOneRunsOn) {
    startBattle();
    const Running fresh = running(*engine);
    Ref<GameManager> first(GameManager::Singleton());
    runUntil(backend.runTime() + 12);
    EnemyBaseController* enemy = EnemyManager::Singleton()->GetEnemyAt(0);
    ASSERT_NE(enemy, nullptr);
    enemy->DamageTaken(1, 0); // its flash

    strikeDown();
    ASSERT_GT(running(*engine).tweens, fresh.tweens);
    runUntil(backend.runTime() + kPageIn);

    tap(kRetry);
    frames(1);
    EXPECT_EQ(scene(), 2);
    GameManager* second = GameManager::Singleton();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first); // gone with its scene
    EXPECT_FALSE(second->IsGameOver());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(second->ClockText(), "0 : 1");
    EXPECT_EQ(EnemyManager::Singleton()->totalEnemyCount(), 0);
    for (const Pooled& p : pooledObjects(*PoolManager::GetInstance())) {
        EXPECT_FALSE(p.used);
        EXPECT_FALSE(p.object->activeSelf());
    }
    EXPECT_EQ(running(*engine), fresh);
    EXPECT_EQ(plays(kBattleMusic), 2u);
}

// The other way out of a battle: back in the menu, no pooled object of the battle is in use or
// switched on, and nothing of it runs on (its enemies' flashes and the page's own tweens alike).
TEST_F(GameFlowTest, MainMenuLeavesNoPooledObjectOnAndNothingOfTheBattleRunning) {
    const Running menu = running(*engine);
    startBattle();
    runUntil(backend.runTime() + 12);
    EnemyBaseController* enemy = EnemyManager::Singleton()->GetEnemyAt(0);
    ASSERT_NE(enemy, nullptr);
    enemy->DamageTaken(1, 0);
    strikeDown();
    runUntil(backend.runTime() + kPageIn);

    tap(kMainMenu);
    frames(1);
    ASSERT_EQ(scene(), 0);
    for (const Pooled& p : pooledObjects(*PoolManager::GetInstance())) {
        EXPECT_FALSE(p.used);
        EXPECT_FALSE(p.object->activeSelf());
    }
    EXPECT_EQ(running(*engine), menu);
}

TEST_F(GameFlowTest, MainMenuFromTheGameOverPagePlaysTheMenuMusicAgainAndAnotherStartMakesNoNewObjects) {
    startBattle();
    PoolManager& pools = *PoolManager::GetInstance();
    const size_t pooled = pooledObjects(pools).size();
    runUntil(backend.runTime() + 8);
    strikeDown();
    runUntil(backend.runTime() + kPageIn);
    tap(kMainMenu);
    frames(1);
    ASSERT_EQ(scene(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(plays(kMenuMusic), 2u);
    const auto& events = backend.audioLog().events();
    auto lastPlay = std::find_if(events.rbegin(), events.rend(), [](const auto& e) {
        return e.kind == HeadlessAudio::Event::Kind::Play && e.voice == "Music Source";
    });
    ASSERT_NE(lastPlay, events.rend());
    EXPECT_EQ(lastPlay->clip, kMenuMusic);
    EXPECT_EQ(UIManager::Singleton()->currentDisplayedUI()->object().name(), "MenuPage");

    startBattle();
    EXPECT_EQ(pooledObjects(pools).size(), pooled);
}

TEST_F(GameFlowTest, QuitInTheMenuOrOnTheGameOverPageEndsTheGameWithExitCodeZero) {
    for (bool fromTheBattle : {false, true}) {
        SCOPED_TRACE(fromTheBattle ? "game-over page" : "menu");
        engine.reset();
        engine = std::make_unique<Engine>(backend);
        SetUp();
        if (fromTheBattle) {
            startBattle();
            strikeDown();
            runUntil(backend.runTime() + kPageIn);
        }
        tap(fromTheBattle ? kGameOverQuit : kQuit);
        EXPECT_TRUE(engine->quitRequested());
        EXPECT_EQ(engine->exitCode(), 0);
    }
}

// A won battle offers the way back to the main menu, over the battle it leaves standing.
TEST_F(GameFlowTest, AWonBattleOffersTheWayBackToTheMainMenu) {
    startBattle();
    GameManager& game = *GameManager::Singleton();
    for (int second = 0; second <= 300; ++second) callMethod(game, "Timing");
    ASSERT_TRUE(game.IsGameOver());
    SceneObject* win = find("Win");
    ASSERT_TRUE(win && win->activeInHierarchy());
    runUntil(backend.runTime() + 0.5);
    tap({540, 1000});
    EXPECT_EQ(scene(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}
