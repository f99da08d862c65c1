/*
 * Checks that changes in a battle reach the right page, bar or label, and that they stop once the
 * page manager is gone. Each test loads the fixture's scene, changes a unit or the game level and
 * mostly reads the effect without running another frame, since the notifications arrive inside the
 * call that causes them. The last suite loads the same scene under other names and expects nothing
 * to be bound.
 */
#include "game/ui/HudBattleFixture.h"

using namespace platform;

// Binding alone does not write to the bars: they keep their 0.5 until a resource changes.
TEST_F(HudBattleTest, TheBattleStartsWithTheHudOnlyAndTheBarsAsTheEditorLeftThem) {
    startBattle();
    EXPECT_EQ(ui->currentDisplayedUI(), &page("Hud"));
    EXPECT_EQ(page("Hud").ShowState, UIBaseState::Show); // pushed without a transition
    EXPECT_FLOAT_EQ(bar("Health").fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(bar("TrainExp").fillAmount(), 0.5f);
}

// The fill is the value over the maximum: 25 / 100, then 30 / (90 + 3 * 10) = 30 / 120. Had the
// old maximum of 100 been kept, the second would be 0.3.
TEST_F(HudBattleTest, TheBarsFollowTheResourceOverItsMaximumAtItsCurrentValue) {
    startBattle();
    player->SetResource(ResourceType::Health, 25);
    EXPECT_FLOAT_EQ(bar("Health").fillAmount(), 0.25f); // of 100 at level 1
    player->SetLevel(3);                                // the maximum is read anew: 120
    player->SetResource(ResourceType::Health, 30);
    EXPECT_FLOAT_EQ(bar("Health").fillAmount(), 0.25f);
    player->AddLife(-30);
    EXPECT_FLOAT_EQ(bar("Health").fillAmount(), 0);

    // The train needs 2 + 1 = 3 at level 1. The added 1 makes that 4, so 2 / 4 fills half.
    train->SetResource(ResourceType::Exp, 1);
    EXPECT_FLOAT_EQ(bar("TrainExp").fillAmount(), 1.0f / 3);
    (*train)[PropertyType::MaxExp].SetAddValue(1);
    train->SetResource(ResourceType::Exp, 2);
    EXPECT_FLOAT_EQ(bar("TrainExp").fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(bar("Health").fillAmount(), 0); // each bar hears its own unit only
}

TEST_F(HudBattleTest, DeathPlaysSevenEndsAndPausesTheGameThenPushesTheDeathPageOverTheHud) {
    startBattle();
    WitnessPage& death = page("Death");
    size_t sevenAtEntry = 0;
    bool overAtEntry = false, pausedAtEntry = false;
    float healthBarAtEntry = -1;
    // The hook takes its snapshot in the middle of the fatal AddLife call. Checks made after the
    // call could not tell what was already done when the page entered.
    death.onEnterStart = [&] {
        sevenAtEntry = plays(7);
        overAtEntry = game->IsGameOver();
        pausedAtEntry = game->IsPauseGame();
        healthBarAtEntry = bar("Health").fillAmount();
    };
    // Leaves 1 of the 100 health, so that the next single point is the fatal one.
    player->AddLife(-99);
    EXPECT_EQ(death.entries, 0);
    player->AddLife(-1);
    EXPECT_EQ(death.entries, 1);
    EXPECT_EQ(sevenAtEntry, 1u);
    EXPECT_TRUE(overAtEntry);
    EXPECT_TRUE(pausedAtEntry);
    EXPECT_FLOAT_EQ(healthBarAtEntry, 0); // the bar hears the health before the death
    EXPECT_EQ(ui->currentDisplayedUI(), &death);
    EXPECT_TRUE(ui->IsUIInStack(&page("Hud")));
    ui->PopUI();
    EXPECT_TRUE(game->IsPauseGame()); // closing the page does not undo the game over
}

TEST_F(HudBattleTest, EachGameLevelChangePushesThePlayerUpgradePageAndNamesTheNewWave) {
    startBattle();
    WitnessPage& upgrade = page("PlayerUpgrade");
    struct Step {
        int level;
        const char* wave;
    };
    int pushes = 0;
    // Setting 5 twice and then going down to 3 shows that an accepted level is announced even when
    // it is the same or lower.
    for (Step s : {Step{2, "Wave 2"}, Step{5, "Wave 5"}, Step{5, "Wave 5"}, Step{3, "Wave 3"}, Step{10, "Wave 10"}}) {
        SCOPED_TRACE(s.level);
        game->SetCurrentGameLevel(s.level);
        EXPECT_EQ(upgrade.entries, ++pushes);
        EXPECT_EQ(ui->currentDisplayedUI(), &upgrade);
        EXPECT_EQ(waveText(), s.wave);
    }
    game->SetCurrentGameLevel(11); // above the maximum: no change, nothing heard
    EXPECT_EQ(upgrade.entries, pushes);
    EXPECT_EQ(waveText(), "Wave 10");
}

TEST_F(HudBattleTest, ALaterBattleNotifiesOnlyItsOwnPageManager) {
    startBattle();
    startBattle(); // the scene again: the first page manager and its pages are gone
    // One level change has to give one entry: a subscription left from the first scene would call
    // a destroyed manager.
    game->LevelUp();
    EXPECT_EQ(page("PlayerUpgrade").entries, 1);
    EXPECT_EQ(waveText(), "Wave 2");
}

TEST_F(HudBattleTest, ADestroyedPageManagerHearsNothingMoreAndItsWaitingTrainPageStops) {
    startBattle();
    ui->OpenTrainUpgradeUi();
    ui->OpenTrainUpgradeUi(); // waits for the first page to close
    // Only the first call has played the clip. The count has to be 1 still at the end of the test.
    ASSERT_EQ(plays(5), 1u);
    engine->destroy(ui->object());
    frames(1);
    ASSERT_EQ(UIManager::Singleton(), nullptr);

    // Opening the train page paused the game. It is resumed so that the pause cannot be what holds
    // back the effects checked below.
    game->ResumeGame();
    game->LevelUp();
    player->SetResource(ResourceType::Health, 40);
    train->SetResource(ResourceType::Exp, 2);
    player->AddLife(-100);
    runUntil(backend.runTime() + 3);
    EXPECT_EQ(page("PlayerUpgrade").entries, 0);
    EXPECT_EQ(page("Death").entries, 0);
    EXPECT_EQ(waveText(), "Wave 1");
    EXPECT_FLOAT_EQ(bar("Health").fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(bar("TrainExp").fillAmount(), 0.5f);
    // The game over comes through the page manager too: without one, the character's death leaves
    // the game manager as it was.
    EXPECT_FALSE(game->IsGameOver());
    EXPECT_EQ(plays(7), 0u);
    EXPECT_EQ(plays(5), 1u);
}

class HudOutsideTheBattleTest : public HudBattleTest, public ::testing::WithParamInterface<const char*> {};

// Managers, units and pages are those of the battle, so the scene's name alone decides whether
// they are bound.
TEST_P(HudOutsideTheBattleTest, NothingIsBoundAndNoPageIsPushed) {
    startBattle(GetParam());
    EXPECT_EQ(ui->currentDisplayedUI(), nullptr);
    game->LevelUp();
    player->SetResource(ResourceType::Health, 10);
    train->SetResource(ResourceType::Exp, 2);
    player->AddLife(-100);
    EXPECT_EQ(ui->currentDisplayedUI(), nullptr);
    EXPECT_EQ(waveText(), "Wave 1");
    EXPECT_FLOAT_EQ(bar("Health").fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(bar("TrainExp").fillAmount(), 0.5f);
    EXPECT_FALSE(game->IsGameOver());
    EXPECT_EQ(plays(7), 0u);
}

// Another scene, another letter case, a longer name and a missing prefix: the match has to be
// exact, not by case-blind comparison or by part of the name.
INSTANTIATE_TEST_SUITE_P(NearMisses, HudOutsideTheBattleTest,
                         ::testing::Values("1 Loading", "2 demo", "2 Demo 2", "Demo"));
