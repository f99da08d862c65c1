#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "DataEditors/Chapter.h"
#include "GameManager.h"
#include "Level/EnemyLevelData.h"
#include "Utilities/PrefabPool.h"
#include "Utilities/SingletonBehaviour.h"

class EnemyBaseController;
class UnitInfo;

// The register of the battle's enemies: spawns them from the chapter on request of the spawn
// tick, lends them navigation agents, returns removed ones to their pools and updates the rest
// every frame from one loop, and answers the weapons' queries.
class EnemyManager : public SingletonBehaviour<EnemyManager>, public GameManager::IOnGameLevelChangeCallback {
public:
    int MaxEnemySet = 300;
    // The record of the Chapter table that this scene spawns from.
    std::string chapterID = "Chapter_1";
    std::shared_ptr<::Chapter> Chapter;
    std::unique_ptr<PrefabPool> NavAgentPool;
    // Milliseconds of the last complete per-frame pass.
    double UpdateTimes = 0;

    int totalEnemyCount() const { return static_cast<int>(_enemies.size()); }
    void SpawnEnemy(platform::Vec3 position, int level);
    void SpawnEnemy(platform::Vec3 position, const std::string& id, int level);
    // World positions of the living enemies (chasing or attacking) in register order, leaving
    // out the enemy of the unit except. The list is the registry's own and is refilled by the
    // next call.
    const std::vector<platform::Vec3>& GetEnemyPositions(const UnitInfo* except = nullptr);
    EnemyBaseController* GetEnemyAt(int index) const;
    void Remove(EnemyBaseController* eny);
    void InitializeEnemyDatabase();
    void OnGameLevelChange(int preLevel, int newLevel) override;

    // Enemies killed in this battle.
    int KillCount() const { return kills; }
    void CountKill() { ++kills; }

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;
    static void describe(platform::ComponentDescribe<EnemyManager>& d);

protected:
    void RegisterInstance() override;

private:
    std::shared_ptr<EnemyLevelData> enemyData;
    platform::Ref<platform::SceneObject> enemyTarget;
    std::vector<platform::Ref<EnemyBaseController>> _enemies;
    std::vector<platform::Ref<EnemyBaseController>> removals;
    std::vector<platform::Vec3> positions;
    int kills = 0;
};
