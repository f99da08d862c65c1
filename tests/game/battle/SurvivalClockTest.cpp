/*
 * Checks the survival clock from its first tick to the win, on game time driven by runGameTime,
 * while frames(n) lets real time pass. The first tick comes with the first frame, so after t whole
 * seconds the clock has counted t + 1. Pausing and the background must both freeze the count, and
 * the win must stop it for good.
 */
#include "game/battle/SmallBattleFixture.h"

using namespace platform;

TEST_F(SmallBattleTest, TheClockTicksAtOnceThenEveryGameSecondAndStandsStillWhilePaused) {
    startBattle();
    frames(1);
    EXPECT_EQ(game->ClockText(), "0 : 1");
    runGameTime(30);
    game->PauseGame();
    frames(600); // ten seconds of real time
    EXPECT_EQ(game->ClockText(), "0 : 31");
    game->ResumeGame();
    runGameTime(59);
    EXPECT_EQ(game->ClockText(), "1 : 0");
    runGameTime(65);
    EXPECT_EQ(game->ClockText(), "1 : 6");
    EXPECT_EQ(game->SurvivedSeconds(), 66);
}

TEST_F(SmallBattleTest, TheClockStandsStillWhileTheAppIsInTheBackgroundWithoutPausingTheGame) {
    startBattle();
    runGameTime(30);
    backend.setBackground(true);
    frames(600); // ten seconds minimised
    EXPECT_EQ(game->ClockText(), "0 : 31");
    EXPECT_FALSE(game->IsPauseGame());
    EXPECT_TRUE(stick().activeSelf()) << "the game's pause would hide the stick";
    backend.setBackground(false);
    runGameTime(35);
    EXPECT_EQ(game->ClockText(), "0 : 36");
}

TEST_F(SmallBattleTest, TheTickAt300SecondsWinsOnceAndEndsTheBattle) {
    startBattle("10", "1");
    backend.setFrameSeconds(0.1);
    runGameTime(299.5);
    // The ticks at 0 to 299 make 300, shown as 5 : 0, yet the battle goes on: the win belongs to
    // the next tick, which leaves the count at 300.
    EXPECT_EQ(game->ClockText(), "5 : 0");
    EXPECT_FALSE(game->IsGameOver());
    EXPECT_FALSE(win().activeSelf());
    runGameTime(300);
    EXPECT_EQ(plays(8), 1u);
    EXPECT_TRUE(win().activeSelf());
    EXPECT_TRUE(game->IsGameOver());
    EXPECT_TRUE(game->IsPauseGame());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(stick().activeSelf());

    // Even with time running again the clock stays cancelled and nothing spawns.
    int spawned = enemies();
    EXPECT_GT(spawned, 0);
    Time::setTimeScale(1);
    runGameTime(330);
    EXPECT_EQ(plays(8), 1u);
    EXPECT_EQ(game->SurvivedSeconds(), 300);
    EXPECT_EQ(game->ClockText(), "5 : 0");
    EXPECT_EQ(enemies(), spawned);
}
