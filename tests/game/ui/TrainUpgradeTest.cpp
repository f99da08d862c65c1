#include "game/ui/HudBattleFixture.h"

using namespace platform;

class TrainUpgradeTest : public HudBattleTest {
protected:
    void SetUp() override { startBattle(); }

    // Fills the train's experience to its maximum and lets it level up.
    void levelUpTrain() {
        train->SetResource(ResourceType::Exp, (*train)[PropertyType::MaxExp].Value());
        train->TryLevelUp();
    }
    void waitReal(double seconds) { runUntil(backend.runTime() + seconds); }
};

TEST_F(TrainUpgradeTest, TooLittleExperienceOpensNothing) {
    train->SetResource(ResourceType::Exp, 2.9f); // the need at level 1 is 3
    train->TryLevelUp();
    EXPECT_EQ(train->Level(), 1);
    EXPECT_FLOAT_EQ(train->GetResource(ResourceType::Exp), 2.9f);
    EXPECT_EQ(page("TrainUpgrade").entries, 0);
    EXPECT_EQ(plays(5), 0u);
}

TEST_F(TrainUpgradeTest, ALevelUpOpensThePageWithFiveBeforeTheTrainChangesThenRefillsIt) {
    WitnessPage& upgrade = page("TrainUpgrade");
    int levelAtEntry = 0;
    float expAtEntry = -1;
    size_t fivesAtEntry = 0;
    upgrade.onEnterStart = [&] {
        levelAtEntry = train->Level();
        expAtEntry = train->GetResource(ResourceType::Exp);
        fivesAtEntry = plays(5);
    };
    int levelUps = 0;
    train->LevelUpFunc = {*train, [&] { ++levelUps; }};
    train->AddLife(-120);
    levelUpTrain();

    EXPECT_EQ(levelAtEntry, 1);
    EXPECT_FLOAT_EQ(expAtEntry, 3);
    EXPECT_EQ(fivesAtEntry, 1u);
    EXPECT_EQ(ui->currentDisplayedUI(), &upgrade);
    EXPECT_TRUE(game->IsPauseGame());
    EXPECT_EQ(train->Level(), 2);
    EXPECT_FLOAT_EQ(train->GetResource(ResourceType::Health), 300); // full at the new level
    EXPECT_FLOAT_EQ(train->GetResource(ResourceType::Exp), 0);
    EXPECT_FLOAT_EQ(bar("TrainExp").fillAmount(), 0);
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(game->CurrentGameLevel(), 1); // the train's level is not the game's
    EXPECT_EQ(page("PlayerUpgrade").entries, 0);

    train->TryLevelUp(); // the experience went back to 0: one level per fill
    EXPECT_EQ(train->Level(), 2);
    EXPECT_EQ(plays(5), 1u);
}

TEST_F(TrainUpgradeTest, LevelUpsWhileThePageIsOpenRaiseTheLevelAtOnceAndOpenOnePageAfterEachClose) {
    WitnessPage& upgrade = page("TrainUpgrade");
    game->LevelUp(); // the player upgrade page below keeps the game paused throughout
    levelUpTrain();
    levelUpTrain();
    levelUpTrain();
    EXPECT_EQ(train->Level(), 4);
    EXPECT_EQ(plays(5), 1u);
    for (size_t opened = 1; opened <= 3; ++opened) {
        SCOPED_TRACE(opened);
        waitReal(2.5);
        EXPECT_EQ(plays(5), opened);
        EXPECT_EQ(upgrade.entries, static_cast<int>(opened));
        ui->PopUI();
        EXPECT_FALSE(ui->IsUIInStack(&upgrade)); // never two at once
        EXPECT_TRUE(game->IsPauseGame());        // the page below paused it again
        if (opened == 3) break;
        waitReal(1.05);
        EXPECT_TRUE(ui->IsUIOnTopOfStack(&upgrade)); // within a real second of the close
        EXPECT_EQ(plays(5), opened + 1);
    }
    waitReal(3);
    EXPECT_FALSE(ui->IsUIInStack(&upgrade));
    EXPECT_EQ(plays(5), 3u);
    EXPECT_TRUE(ui->IsUIOnTopOfStack(&page("PlayerUpgrade")));
}
