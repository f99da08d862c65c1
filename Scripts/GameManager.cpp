/*
 * Runs the battle's clock, enemy spawning, level changes and pause state. Timing counts the
 * seconds and ends the battle in a win at the limit, while SpawnTick runs every frame and asks the
 * enemy registry for enemies around the player. A win and GameOver both set bGameOver and then
 * pause, and that flag keeps ResumeGame from undoing the pause until Restart clears it.
 */
#include "GameManager.h"

#include <algorithm>

#include "Enemy/EnemyManager.h"
#include "SoundManager.h"
#include "Utilities/PoolManager.h"
#include "platform/core/Random.h"

using namespace platform;

namespace {
constexpr int kWinSeconds = 300;
constexpr int kWinEffect = 8;
constexpr int kTrainEngineEffect = 1;
} // namespace

void GameManager::describe(ComponentDescribe<GameManager>& d) {
    d.field("Player", &GameManager::Player)
        .field("Train", &GameManager::Train)
        .field("EnemyRangeMin", &GameManager::EnemyRangeMin)
        .field("EnemyRangeMax", &GameManager::EnemyRangeMax)
        .field("maxGameLevel", &GameManager::maxGameLevel)
        .field("GameStick", &GameManager::GameStick)
        .field("timeText", &GameManager::timeText)
        .field("winGameObject", &GameManager::winGameObject)
        .method("Timing", &GameManager::Timing)
        .method("LevelUp", &GameManager::LevelUp)
        .method("PauseGame", &GameManager::PauseGame)
        .method("ResumeGame", &GameManager::ResumeGame)
        .method("GameOver", &GameManager::GameOver)
        .method("Restart", &GameManager::Restart);
}

void GameManager::AddOnGameLevelChangeCallback(IOnGameLevelChangeCallback* callback) {
    Ref<IOnGameLevelChangeCallback> listener(callback);
    // A listener is kept once, so adding it again does not make it hear a level change twice; null
    // is ignored.
    if (callback && std::find(m_Callbacks.begin(), m_Callbacks.end(), listener) == m_Callbacks.end())
        m_Callbacks.push_back(listener);
}

void GameManager::RemoveOnGameLevelChangeCallback(IOnGameLevelChangeCallback* callback) {
    std::erase(m_Callbacks, Ref<IOnGameLevelChangeCallback>(callback));
}

void GameManager::RegisterInstance() {
    SingletonBehaviour<GameManager>::RegisterInstance();
    Time::setTargetFrameRate(120);
}

void GameManager::onStart() {
    invokeRepeating("Timing", 0, 1);
    bGameOver = false;
    bPauseGame = false;
}

void GameManager::onFrame() { SpawnTick(); }

void GameManager::onDestroy() {
    // The train engine loop belongs to the battle; it must not play on in the next scene. A
    // duplicate removing itself is not the battle ending.
    if (Singleton() != this) return;
    if (auto* sound = SoundManager::GetInstance()) sound->StopAudio(kTrainEngineEffect);
}

void GameManager::Timing() {
    // Checked before counting: the call that raises curTime to 300 still shows "5 : 0", and the
    // win comes with the call after it.
    if (curTime >= kWinSeconds) {
        SoundManager::Play(kWinEffect);
        cancelInvoke("Timing");
        if (auto* win = winGameObject.get()) win->setActive(true);
        bGameOver = true;
        PauseGame();
        return;
    }
    ++curTime;
    if (auto* label = timeText.get())
        label->setText(std::to_string(curTime / 60) + " : " + std::to_string(curTime % 60));
}

void GameManager::SpawnTick() {
    if (bGameOver) return;
    EnemyManager* registry = EnemyManager::Singleton();
    ::Chapter* chapter = registry ? registry->Chapter.get() : nullptr;
    if (!chapter) {
        // This is reached every frame while the registry or its chapter is absent, so the flag
        // limits the error to one log entry.
        if (!missingRegistryLogged) Log::error("GameManager: the battle has no enemy registry with a chapter");
        missingRegistryLogged = true;
        return;
    }
    // Requested before the spawn interval and count are read, so that the tick works from the
    // current game level.
    chapter->TrySetLevel(currentGameLevel);
    spawnTimer += Time::deltaTime();
    if (spawnTimer < chapter->SpawnTimeValue) return;
    // Set to zero rather than reduced by the interval, so a long frame gives one batch: with an
    // interval of 2 and a timer at 2.5, the extra 0.5 is dropped.
    spawnTimer = 0;
    // Never more calls than the registry can take: past its cap a call only logs a refusal, so a
    // runaway count (1e9, Infinity) spawns the same enemies without looping on for ever.
    float calls = std::min(chapter->SpawnCountValue, static_cast<float>(registry->MaxEnemySet) + 1);
    // A fractional count rounds up: 2.5 spawns for i = 0, 1 and 2. A count of zero or below spawns
    // nothing.
    for (int i = 0; static_cast<float>(i) < calls; ++i) registry->SpawnEnemy(SpawnPosition(), currentGameLevel);
}

Vec3 GameManager::SpawnPosition() const {
    Vec3 center = Player ? Player->position() : Vec3{};
    float d = Random::range(EnemyRangeMin, EnemyRangeMax);
    // Normalising keeps only the direction, which puts the enemy on a ring at distance d instead
    // of somewhere inside it. With the player at (10, 5), d = 8 and direction (0, 1), the result
    // is (10, 13, 0).
    Vec2 u = Random::insideUnitCircle().normalised();
    return {center.x + d * u.x, center.y + d * u.y, 0};
}

void GameManager::SetCurrentGameLevel(int value) {
    // A level above the maximum changes nothing and notifies nobody.
    if (value > maxGameLevel) return;
    int preLevel = currentGameLevel;
    currentGameLevel = value;
    // A copy, so that the set cannot change under the notification. A listener destroyed
    // without leaving hears nothing and leaves now.
    std::erase_if(m_Callbacks, [](const Ref<IOnGameLevelChangeCallback>& l) { return !l; });
    auto listeners = m_Callbacks;
    for (const auto& listener : listeners) {
        IOnGameLevelChangeCallback* l = listener.get();
        // A listener called earlier in this loop may have destroyed this one, so each is checked
        // again just before its call.
        if (!l) continue;
        // Caught per listener, so that one that throws does not keep the rest from hearing of the
        // change.
        try {
            l->OnGameLevelChange(preLevel, currentGameLevel);
        } catch (const std::exception& e) {
            Log::error(std::string("Exception: ") + e.what());
        }
    }
}

void GameManager::PauseGame() {
    // A second pause returns early, so GameOver during a pause only adds the bGameOver flag.
    if (bPauseGame) return;
    bPauseGame = true;
    Time::setTimeScale(0);
    if (auto* stick = GameStick.get()) stick->setActive(false);
}

void GameManager::ResumeGame() {
    if (!bPauseGame || bGameOver) return;
    bPauseGame = false;
    Time::setTimeScale(1);
    if (auto* stick = GameStick.get()) stick->setActive(true);
}

void GameManager::GameOver() {
    bGameOver = true;
    PauseGame();
}

void GameManager::Restart(int sceneid) {
    // A scene that cannot be loaded leaves the battle as it is, its pooled objects included.
    const auto& scenes = Engine::current().scenes().buildList();
    if (sceneid < 0 || sceneid >= static_cast<int>(scenes.size())) {
        Log::error("GameManager: no scene with build index " + std::to_string(sceneid) + " to restart in");
        return;
    }
    if (auto* pools = PoolManager::GetInstance()) pools->ReleaseAll();
    Scenes::load(sceneid);
    // Cleared before ResumeGame, which refuses while it is set and would leave the time scale at
    // 0.
    bGameOver = false;
    ResumeGame();
}
