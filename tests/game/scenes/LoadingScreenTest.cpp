#include <string>
#include <utility>
#include <vector>

#include "DataEditors/UnitData.h"
#include "Loading.h"
#include "Utilities/PoolManager.h"
#include "support/EngineFixture.h"
#include "support/SceneRoots.h"
#include "support/TempResources.h"

using namespace platform;

// The loading screen on its own: a first scene with a pool manager of the test's templates, the
// screen with its bar, status line and problem line, and a battle that is one marker object.
class LoadingScreenTest : public EngineTest {
protected:
    TempResources res;

    void TearDown() override { JsonAsset<UnitData>::Unload(); }

    struct Setup {
        std::vector<std::string> pools;
        bool poolManager = true;
        bool battle = true;
    };
    // Loads the first scene, then the loading screen; the screen's first frame has not run.
    void open(const Setup& setup) {
        TearDown(); // a table another test left loaded: its monsters would get pools
        res.write("Data/UnitData.json", "{}");
        res.write("ShotA.json", R"({"objects": [{"name": "ShotA"}]})");
        res.write("ShotB.json", R"({"objects": [{"name": "ShotB"}]})");
        std::string names;
        for (const auto& n : setup.pools) names += (names.empty() ? "\"" : ", \"") + n + "\"";
        res.write("Scenes/Start.json", setup.poolManager ? R"({"objects": [{"name": "Pools", "components": [
            {"type": "PoolManager", "fields": {"PrefabResourceName": [)" +
                                                               names + R"(]}}]}]})"
                                                         : R"({"objects": []})");
        res.write("Scenes/Loading.json", R"({"objects": [
            {"name": "Bar", "id": "bar", "components": [{"type": "Image"}]},
            {"name": "Status", "id": "status", "components": [{"type": "TextLabel"}]},
            {"name": "Problem", "id": "problem", "components": [{"type": "TextLabel"}]},
            {"name": "Loading", "components": [{"type": "Loading", "fields": {"loadingImage": {"ref": "bar"},
                "progress": {"ref": "status"}, "errorText": {"ref": "problem"}}}]}]})");
        if (setup.battle) res.write("Scenes/Battle.json", R"({"objects": [{"name": "Arena"}]})");
        engine->scenes().setBuildList({"Start", "Loading", "Battle"});
        ASSERT_TRUE(engine->scenes().loadNow(0));
        ASSERT_TRUE(engine->scenes().loadNow(1));
    }

    static std::string text(const char* label) { return rootNamed(label)->getComponent<TextLabel>()->getText(); }
    static std::string status() { return text("Status"); }
    static std::string problem() { return text("Problem"); }
    static float bar() { return rootNamed("Bar")->getComponent<Image>()->fillAmount(); }
    std::string scene() const { return engine->scenes().activeName(); }
    // Runs frames until the status line reads `line`; false after a few seconds.
    bool runUntilStatus(const std::string& line) {
        for (int i = 0; i < 300 && scene() == "Loading"; ++i) {
            if (status() == line) return true;
            frames(1);
        }
        return false;
    }
    void press() {
        backend.pressKey(Key::Space);
        frames(1);
    }
    void release() {
        backend.releaseKey(Key::Space);
        frames(1);
    }
    static int freeIn(const char* name) { return PoolManager::GetInstance()->PrefabPools().at(name)->FreeCount(); }
};

// One pool a frame under the bar; then the battle loads in the background, its bar held below
// 90 % and jumping to full with the status line when the load is ready; the key enters it.
TEST_F(LoadingScreenTest, PoolsFillOneAFrameThenTheBattleLoadsHeldAtNinetyPercentUntilAKey) {
    open({{"ShotA", "ShotB"}});
    frames(1);
    EXPECT_EQ(status(), "Initializing...");
    EXPECT_FLOAT_EQ(bar(), 0.5f);
    EXPECT_EQ(freeIn("ShotA"), 100);
    EXPECT_EQ(freeIn("ShotB"), 0);
    frames(1);
    EXPECT_EQ(freeIn("ShotB"), 100);

    std::vector<std::pair<std::string, float>> shown;
    for (int i = 0; i < 10 && status() != "Press any key to continue"; ++i) {
        frames(1);
        if (status() != "Initializing...") shown.emplace_back(status(), bar());
    }
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, float>>{{"Loading scene...", 0},
                                                                 {"Loading scene...", 0.3f},
                                                                 {"Loading scene...", 0.6f},
                                                                 {"Press any key to continue", 1}}));
    frames(30);
    EXPECT_EQ(scene(), "Loading");
    EXPECT_FLOAT_EQ(bar(), 1);
    EXPECT_EQ(problem(), "");
    press();
    EXPECT_EQ(scene(), "Battle");
    EXPECT_NE(rootNamed("Arena"), nullptr);
}

TEST_F(LoadingScreenTest, WithNoPoolsTheScreenGoesOnToLoadingTheSceneInItsFirstFrame) {
    open({});
    frames(1);
    EXPECT_EQ(status(), "Loading scene...");
    EXPECT_EQ(PoolManager::GetInstance()->PreProcess, 1.0f);
}

// Only a press made once the load is ready counts: neither one made before (kept down or let
// go) nor one made in the frame just before, at a frame rate whose frames have no physics step.
TEST_F(LoadingScreenTest, AKeyPressedBeforeTheNinetyPercentPointDoesNothing) {
    for (bool heldOn : {true, false}) {
        SCOPED_TRACE(heldOn ? "held on" : "let go");
        open({{"ShotA"}});
        ASSERT_TRUE(runUntilStatus("Loading scene..."));
        press();
        EXPECT_EQ(status(), "Loading scene...");
        EXPECT_LT(bar(), 0.9f);
        if (!heldOn) release();
        ASSERT_TRUE(runUntilStatus("Press any key to continue"));
        frames(10);
        EXPECT_EQ(scene(), "Loading");
        EXPECT_FLOAT_EQ(bar(), 1);
        if (heldOn) release();
        press();
        EXPECT_EQ(scene(), "Battle");
        release();
    }
}

TEST_F(LoadingScreenTest, APressInTheLastFrameBelowNinetyPercentDoesNotCarryOver) {
    backend.setFrameSeconds(1.0 / 200); // most frames run no physics step
    open({});
    frames(1);
    ASSERT_EQ(status(), "Loading scene...");
    frames(1); // the bar at 0.3
    ASSERT_LT(bar(), 0.9f);
    press(); // the bar at 0.6: the last frame below the point
    ASSERT_LT(bar(), 0.9f);
    frames(4);
    ASSERT_EQ(scene(), "Loading");
    EXPECT_EQ(status(), "Press any key to continue");
}

// Pools whose templates are missing count as done, and the screen says which could not be made,
// so that it never waits in silence; the battle still loads.
TEST_F(LoadingScreenTest, ATemplateThatCannotBeMadeIsShownOnTheScreenAndTheLoadGoesOn) {
    LogCapture log;
    open({{"ShotA", "Rock", "Boulder"}});
    ASSERT_TRUE(runUntilStatus("Press any key to continue"));
    EXPECT_EQ(problem(), "Not loaded: PrefabPoolRock: no template at 'Rock' (and 1 more)");
    EXPECT_EQ(log.count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.contains(LogLevel::Error, "PoolManager: pre-filling PrefabPoolBoulder failed"));
    EXPECT_EQ(freeIn("ShotA"), 100);
    press();
    EXPECT_EQ(scene(), "Battle");
}

TEST_F(LoadingScreenTest, WithoutAPoolManagerTheScreenSaysSoAndGoesOn) {
    LogCapture log;
    open({.pools = {}, .poolManager = false, .battle = true});
    frames(1);
    EXPECT_EQ(problem(), "There is no pool manager: nothing was pre-filled");
    EXPECT_TRUE(log.contains(LogLevel::Error, "Loading: there is no PoolManager"));
    ASSERT_TRUE(runUntilStatus("Press any key to continue"));
    press();
    EXPECT_EQ(scene(), "Battle");
}

TEST_F(LoadingScreenTest, ABattleThatCannotBeLoadedIsShownOnTheScreen) {
    LogCapture log;
    open({.pools = {}, .poolManager = true, .battle = false});
    ASSERT_TRUE(runUntilStatus("Press any key to continue"));
    press();
    frames(1);
    EXPECT_EQ(scene(), "Loading");
    EXPECT_EQ(problem(), "The battle cannot be loaded; see the log");
    EXPECT_TRUE(log.contains(LogLevel::Error, "The scene 'Battle' cannot be loaded"));
}
