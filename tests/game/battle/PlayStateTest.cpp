/*
 * Checks the pause and game-over flags of GameManager together with what they drive, the time
 * scale and the on-screen stick. SetUp starts a small battle and runs one frame, and expectState
 * then compares all four values at once after each step. The last two tests add a second
 * GameManager beside the battle's own.
 */
#include "game/battle/SmallBattleFixture.h"

using namespace platform;

class PlayStateTest : public SmallBattleTest {
protected:
    void SetUp() override {
        startBattle();
        frames(1);
    }
    // Time and stick depend on the pause alone; a finished game stops them because it is also
    // paused.
    void expectState(bool paused, bool over) {
        EXPECT_EQ(game->IsPauseGame(), paused);
        EXPECT_EQ(game->IsGameOver(), over);
        EXPECT_EQ(Time::timeScale(), paused ? 0.0f : 1.0f);
        EXPECT_EQ(stick().activeSelf(), !paused);
    }
};

TEST_F(PlayStateTest, PauseIsAFlagThatOneResumeClears) {
    expectState(false, false);
    game->PauseGame();
    game->PauseGame();
    expectState(true, false);
    game->ResumeGame();
    expectState(false, false);
    game->ResumeGame();
    expectState(false, false);
}

TEST_F(PlayStateTest, GameOverHoldsThePauseAgainstResume) {
    game->GameOver();
    expectState(true, true);
    game->ResumeGame();
    expectState(true, true);
    game->PauseGame();
    frames(3);
    expectState(true, true);
}

TEST_F(PlayStateTest, WithoutAStickPauseOnlyStopsTime) {
    auto& bare = *make("bare").addComponent<GameManager>(); // a duplicate, but it works all the same
    bare.PauseGame();
    EXPECT_EQ(Time::timeScale(), 0.0f);
    bare.ResumeGame();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The bare manager was given no stick, so the battle's own is left switched on.
    EXPECT_TRUE(stick().activeSelf());
}

TEST_F(PlayStateTest, TheFrameRateIsCappedAt120AtCreationAlsoByADuplicate) {
    EXPECT_EQ(Time::targetFrameRate(), 120);
    // Moved away from 120 first, so that the value can only come from the duplicate's creation.
    Time::setTargetFrameRate(30);
    auto& holder = make("holder");
    holder.addComponent<GameManager>();
    EXPECT_EQ(Time::targetFrameRate(), 120);
    frames(1);
    EXPECT_EQ(holder.getComponent<GameManager>(), nullptr); // the duplicate went, its object stays
    EXPECT_EQ(GameManager::Singleton(), game);
}
