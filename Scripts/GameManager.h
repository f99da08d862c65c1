#pragma once
#include <vector>

#include "Utilities/SingletonBehaviour.h"
#include "platform/ui/TextLabel.h"

// Runs one battle: the handles of the character and the train, the game level and its
// listeners, pause and game over, the survival clock with the win at 300 s, the spawn tick
// and restart.
class GameManager : public SingletonBehaviour<GameManager> {
public:
    // Listeners are engine things (components): one destroyed without leaving is skipped.
    struct IOnGameLevelChangeCallback {
        virtual ~IOnGameLevelChangeCallback() = default;
        virtual void OnGameLevelChange(int preLevel, int newLevel) = 0;
    };

    static void AddOnGameLevelChangeCallback(IOnGameLevelChangeCallback* callback);
    static void RemoveOnGameLevelChangeCallback(IOnGameLevelChangeCallback* callback);
    // The listeners in the set, those destroyed without leaving included until the next change.
    static size_t LevelListenerCount() { return m_Callbacks.size(); }

    int CurrentGameLevel() const { return currentGameLevel; }
    void SetCurrentGameLevel(int value);
    void LevelUp() { SetCurrentGameLevel(currentGameLevel + 1); }
    void PauseGame();
    void ResumeGame();
    bool IsPauseGame() const { return bPauseGame; }
    void GameOver();
    bool IsGameOver() const { return bGameOver; }
    void Restart(int sceneid = 0);

    platform::Ref<platform::SceneObject> Player;
    platform::Ref<platform::SceneObject> Train;
    float EnemyRangeMin = 5;
    float EnemyRangeMax = 15;

    // Survival clock in whole seconds of game time, and as its label shows it.
    int SurvivedSeconds() const { return curTime; }
    std::string ClockText() const { return timeText ? timeText->getText() : std::string(); }

    void onStart() override;
    void onFrame() override;
    void onDestroy() override;
    static void describe(platform::ComponentDescribe<GameManager>& d);

protected:
    void RegisterInstance() override;

private:
    void Timing();
    void SpawnTick();
    platform::Vec3 SpawnPosition() const;

    static inline std::vector<platform::Ref<IOnGameLevelChangeCallback>> m_Callbacks;
    int maxGameLevel = 10;
    int currentGameLevel = 1;
    float spawnTimer = 0;
    bool bGameOver = false;
    bool bPauseGame = false;
    platform::Ref<platform::SceneObject> GameStick;
    platform::Ref<platform::TextLabel> timeText;
    platform::Ref<platform::SceneObject> winGameObject;
    int curTime = 0;
    bool missingRegistryLogged = false;
};
