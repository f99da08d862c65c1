/*
 * Drives the page stack by hand: pushes and pops pages, then checks which transitions ran, whether
 * the game is paused and which page is on top. The pages differ in their editor fields: A stays
 * put when covered, B leaves on a new push and pauses the game, and Train is the one the train
 * upgrade opens. The counters of WitnessPage tell a page that ran its entry from one that was
 * merely shown.
 */
#include "GameManager.h"
#include "SoundManager.h"
#include "UI/UIManager.h"
#include "game/ui/WitnessPage.h"
#include "platform/core/Document.h"
#include "platform/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace platform;

// The scene is called "pages", not by the battle's name, so the page manager pushes no HUD at its
// start and each test begins with an empty stack.
class PageStackTest : public EngineTest {
protected:
    UIManager* ui = nullptr;
    GameManager* game = nullptr;

    void SetUp() override {
        ComponentRegistry::add<WitnessPage>("WitnessPage");
        auto doc = Document::parse("pages", R"({"objects": [
            {"name": "Game", "components": [{"type": "GameManager"}]},
            {"name": "UI", "components": [{"type": "UIManager", "fields": {"trainUpgradeUi": {"ref": "train"}}}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
              {"name": "A", "id": "a", "components": [{"type": "RectBox"}, {"type": "WitnessPage", "fields": {"UIType": "PlayerUpgrade"}}]},
              {"name": "B", "id": "b", "components": [{"type": "RectBox"}, {"type": "WitnessPage",
                 "fields": {"UIType": "Death", "exitOnNewPagePush": true, "PauseGameOnShow": true}}]},
              {"name": "Train", "id": "train", "components": [{"type": "RectBox"}, {"type": "WitnessPage", "fields": {"UIType": "TrainUpgrade"}}]}
            ]}]})");
        engine->scenes().setBuildList({"pages"});
        Scene& scene = engine->createScene("pages", 0);
        engine->setActiveScene(scene);
        engine->populateScene(scene, *doc);
        // Lets the components start before a test uses the managers.
        frames(1);
        ui = UIManager::Singleton();
        game = GameManager::Singleton();
    }
    // Throws when the scene has no canvas. The name has to be that of a page in the scene text.
    WitnessPage& page(const char* name) {
        for (const auto& root : engine->activeScene()->roots)
            if (root->name() == "Canvas") return *root->findChild(name)->getComponent<WitnessPage>();
        throw std::logic_error("no page");
    }
};

// The entry counter stays at 0 for a push without animation. It reaches 1 only when the pop
// uncovers A, which enters again although it never left.
TEST_F(PageStackTest, PushWithoutAnimationShowsAtOnceAndPopReentersThePageBelow) {
    WitnessPage& a = page("A");
    ui->PushUI(&a, false);
    EXPECT_EQ(a.ShowState, UIBaseState::Show);
    EXPECT_EQ(a.entries, 0);
    WitnessPage& b = page("B");
    ui->PushUI(&b, true);
    EXPECT_EQ(a.exitStarts, 0); // A does not leave on a new push
    EXPECT_EQ(b.ShowState, UIBaseState::WillShow);
    EXPECT_TRUE(game->IsPauseGame());  // B pauses on show
    runUntil(backend.runTime() + 1.1); // transitions run on real time while paused
    EXPECT_EQ(b.ShowState, UIBaseState::Show);
    ui->PopUI();
    EXPECT_FALSE(game->IsPauseGame());
    EXPECT_EQ(b.exitStarts, 1);
    EXPECT_EQ(a.entries, 1); // the page below replays its entry
    EXPECT_EQ(ui->currentDisplayedUI(), &a);
}

TEST_F(PageStackTest, APageThatLeavesOnANewPushExitsSilentlyAndStaysStacked) {
    WitnessPage& b = page("B");
    WitnessPage& a = page("A");
    ui->PushUI(&b, false);
    ui->PushUI(&a, true);
    // Leaving the screen and leaving the stack are separate things: B runs its exit yet keeps its
    // place below A.
    EXPECT_EQ(b.exitStarts, 1);
    EXPECT_TRUE(ui->IsUIInStack(&b));
    EXPECT_TRUE(ui->IsUIOnTopOfStack(&a));
}

// An empty stack is a valid state for PopUI. It resumes the game even though no page had paused
// it.
TEST_F(PageStackTest, PoppingAnEmptyStackOnlyResumes) {
    game->PauseGame();
    ui->PopUI();
    EXPECT_FALSE(game->IsPauseGame());
    EXPECT_EQ(ui->currentDisplayedUI(), nullptr);
}

TEST_F(PageStackTest, TheTrainUpgradeWaitPushesOnePageAndWaitsInRealTimeForItToClose) {
    WitnessPage& train = page("Train");
    ui->OpenTrainUpgradeUi();
    EXPECT_TRUE(ui->IsUIOnTopOfStack(&train)); // the first step runs inside the call
    ui->OpenTrainUpgradeUi();                  // a second level-up waits
    // With game time stopped, only a wait that counts real time can go on.
    Time::setTimeScale(0);
    runUntil(backend.runTime() + 3);
    int onStack = 0;
    for (UIBaseController* p = ui->currentDisplayedUI(); p == &train; p = nullptr) ++onStack;
    EXPECT_EQ(onStack, 1);
    // A single pop has to take the page off completely: had the waiting call pushed it a second
    // time, it would still be found in the stack.
    ui->PopUI();
    EXPECT_FALSE(ui->IsUIInStack(&train));
    runUntil(backend.runTime() + 1.05);
    EXPECT_TRUE(ui->IsUIInStack(&train)); // within a real second of the close
}
