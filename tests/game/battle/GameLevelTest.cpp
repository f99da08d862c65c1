/*
 * Checks which level changes GameManager accepts and whom it tells. Listener writes down each pair
 * of old and new level it hears; it joins the process-wide set in its constructor and leaves it in
 * its destructor, so no pointer to it stays behind for a later test. The tests change the level
 * and compare these records.
 */
#include <stdexcept>
#include <utility>
#include <vector>

#include "GameManager.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {
// A level listener (an engine thing, as the game's are) that joins the process-wide set for its
// own lifetime.
struct Listener : Tracked, GameManager::IOnGameLevelChangeCallback {
    std::vector<std::pair<int, int>> calls;
    bool fails = false;
    Listener() { GameManager::AddOnGameLevelChangeCallback(this); }
    ~Listener() override { GameManager::RemoveOnGameLevelChangeCallback(this); }
    void OnGameLevelChange(int preLevel, int newLevel) override {
        // Recorded before the throw, so a failing listener has its call on record too.
        calls.emplace_back(preLevel, newLevel);
        if (fails) throw std::runtime_error("listener broke");
    }
};
using Calls = std::vector<std::pair<int, int>>;
} // namespace

class GameLevelTest : public EngineTest {
protected:
    // The base class is built before its members, so the engine is ready when this initializer
    // makes the object.
    GameManager& game = *make("game").addComponent<GameManager>();
};

TEST_F(GameLevelTest, LevelsUpToTheMaximumAreTakenAndNotifiedAboveItNothingHappens) {
    Listener listener;
    game.SetCurrentGameLevel(11);
    EXPECT_EQ(game.CurrentGameLevel(), 1);
    game.SetCurrentGameLevel(10);
    // At level 10 this asks for 11 and is refused like the direct call above, so five requests
    // leave three notifications.
    game.LevelUp();
    game.SetCurrentGameLevel(10); // the current level again: still a notification
    game.SetCurrentGameLevel(4);  // going down is accepted too
    EXPECT_EQ(game.CurrentGameLevel(), 4);
    EXPECT_EQ(listener.calls, (Calls{{1, 10}, {10, 10}, {10, 4}}));
}

TEST_F(GameLevelTest, AFailingListenerIsLoggedAndTheOthersStillHearTheNewLevel) {
    Listener before, failing, after;
    failing.fails = true;
    LogCapture log;
    game.LevelUp();
    EXPECT_EQ(game.CurrentGameLevel(), 2);
    EXPECT_EQ(log.texts(LogLevel::Error), std::vector<std::string>{"Exception: listener broke"});
    EXPECT_EQ(before.calls, (Calls{{1, 2}}));
    EXPECT_EQ(after.calls, (Calls{{1, 2}}));
}

TEST_F(GameLevelTest, TheListenerSetHoldsEachListenerOnceAndOutlivesTheBattle) {
    Listener listener;
    GameManager::AddOnGameLevelChangeCallback(&listener);
    game.LevelUp();
    EXPECT_EQ(listener.calls.size(), 1u);

    engine->destroy(game.object());
    // The old manager has to be gone before the next is added, or the new one would count as a
    // duplicate and not become the singleton.
    frames(1);
    auto& next = *make("next battle").addComponent<GameManager>();
    ASSERT_EQ(GameManager::Singleton(), &next);
    EXPECT_EQ(next.CurrentGameLevel(), 1);
    next.LevelUp();
    EXPECT_EQ(listener.calls, (Calls{{1, 2}, {1, 2}}));

    GameManager::RemoveOnGameLevelChangeCallback(&listener); // added twice, removed once: gone
    next.LevelUp();
    EXPECT_EQ(listener.calls.size(), 2u);
    // The listener's destructor removes it once more at the end of the test, so this must stay
    // harmless.
    GameManager::RemoveOnGameLevelChangeCallback(&listener); // absent: nothing happens
}
