#include "Enemy/EnemyManager.h"

#include <algorithm>
#include <climits>

#include "DataEditors/Core/NumberText.h"
#include "Enemy/EnemyBaseController.h"
#include "Utilities/PoolBound.h"
#include "Utilities/PoolManager.h"
#include "platform/nav/NavigationSystem.h"

using namespace platform;
using Tanglewick::EnumSets::EnemyBehaviour;

void EnemyManager::describe(ComponentDescribe<EnemyManager>& d) {
    d.field("enemyData", &EnemyManager::enemyData)
        .field("enemyTarget", &EnemyManager::enemyTarget)
        .field("MaxEnemySet", &EnemyManager::MaxEnemySet)
        .field("chapterID", &EnemyManager::chapterID);
}

void EnemyManager::RegisterInstance() {
    SingletonBehaviour<EnemyManager>::RegisterInstance();
    InitializeEnemyDatabase();
    Chapter = JsonAsset<::Chapter>::Get(chapterID);
    if (Chapter) Chapter->Level = 0; // so that the first request, for any game level, builds the table
    else Log::error("EnemyManager: the Chapter table has no record \"" + chapterID + "\"");
    // The cap is also the agent pool's pre-size and bounds the calls of one spawn tick.
    MaxEnemySet = WithinPoolBound(MaxEnemySet, "EnemyManager", "MaxEnemySet");
    NavAgentPool = std::make_unique<PrefabPool>("NavAgent", MaxEnemySet, 5);
    try {
        NavAgentPool->InitPrePool([](Ref<SceneObject>) {});
    } catch (const std::exception& e) {
        Log::error(std::string("EnemyManager: ") + e.what());
    }
}

void EnemyManager::InitializeEnemyDatabase() {
    if (!enemyData) return;
    for (auto& group : enemyData->entityLevels) {
        int lo = INT_MAX, hi = INT_MIN;
        for (const auto& state : group.levelStates) {
            if (!state) continue;
            lo = std::min(lo, state->MinLevelRequired());
            hi = std::max(hi, state->MaxLevelRequired());
        }
        group.SetMinLevel(lo);
        group.SetMaxLevel(hi);
    }
}

void EnemyManager::onEnable() {
    GameManager::AddOnGameLevelChangeCallback(this);
    UpdateTimes = 0;
}

void EnemyManager::onDisable() { GameManager::RemoveOnGameLevelChangeCallback(this); }

void EnemyManager::OnGameLevelChange(int, int newLevel) {
    if (Chapter) Chapter->TrySetLevel(newLevel);
}

void EnemyManager::onFrame() {
    auto started = std::chrono::steady_clock::now();
    // Removal first: enemies that asked to go leave before anyone is updated.
    removals.clear();
    for (const auto& e : _enemies)
        if (!e || e->NeedRemove) removals.push_back(e);
    for (const auto& ref : removals) {
        EnemyBaseController* enemy = ref.get();
        if (!enemy) {
            _enemies.erase(std::find(_enemies.begin(), _enemies.end(), ref));
            continue;
        }
        UnitInfo* unit = enemy->getComponent<UnitInfo>();
        Remove(enemy);
        PoolManager::Required().ReleaseUnit(unit);
    }
    for (size_t i = 0; i < _enemies.size(); ++i)
        if (auto* enemy = _enemies[i].get()) enemy->OnUpdate();
    UpdateTimes = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

void EnemyManager::SpawnEnemy(Vec3 position, int level) {
    if (!Chapter) return;
    std::string id = Chapter->GetWeight(level).GetRandom();
    // A chapter with no unit of positive weight at this level has nothing to spawn.
    if (id.empty()) {
        Log::message("EnemyManager: no enemy of the chapter can spawn at level " + std::to_string(level));
        return;
    }
    SpawnEnemy(position, id, level);
}

void EnemyManager::SpawnEnemy(Vec3 position, const std::string& id, int level) {
    if (totalEnemyCount() > MaxEnemySet) {
        Log::message("超出刷怪上限！");
        return;
    }
    // An enemy needs a place on the map to walk from; one set far off it (a runaway ring
    // radius) would stand still outside the battle.
    auto& navigation = Engine::current().system<NavigationSystem>();
    if (navigation.hasNavMesh() && !navigation.nearestPoint(position.xy())) {
        Log::message("EnemyManager: (" + NumberText::Shortest(position.x) + ", " + NumberText::Shortest(position.y) +
                     ") is off the nav mesh; no enemy spawns there");
        return;
    }
    UnitInfo& unit = PoolManager::Required().GetUnit(id);
    auto* enemy = unit.getComponent<EnemyBaseController>();
    try {
        if (!enemy) throw std::runtime_error("The unit template of " + id + " has no EnemyBaseController");
        unit.object().setPosition(position);
        unit.SetLevel(level);
        unit.OnGet();
        unit.ReLive();
    } catch (...) {
        // A spawn that fails half way (a formula of the unit's record, say) gives its unit back
        // rather than leaving it on the map, switched on and in nobody's register.
        PoolManager::Required().ReleaseUnit(&unit);
        throw;
    }
    _enemies.emplace_back(enemy);
    enemy->target = enemyTarget;
    enemy->RefreshStateData(level);
    enemy->Reset();
}

const std::vector<Vec3>& EnemyManager::GetEnemyPositions(const UnitInfo* except) {
    positions.clear();
    for (const auto& ref : _enemies) {
        EnemyBaseController* enemy = ref.get();
        if (!enemy) continue;
        if (except && enemy->getComponent<UnitInfo>() == except) continue;
        if (enemy->State() > EnemyBehaviour::Attack) continue;
        positions.push_back(enemy->object().position());
    }
    return positions;
}

EnemyBaseController* EnemyManager::GetEnemyAt(int index) const {
    if (index < 0 || index >= totalEnemyCount()) return nullptr;
    return _enemies[index].get();
}

void EnemyManager::Remove(EnemyBaseController* eny) {
    if (!eny) return;
    eny->ReleaseNavAgent();
    auto it = std::find(_enemies.begin(), _enemies.end(), Ref<EnemyBaseController>(eny));
    if (it != _enemies.end()) _enemies.erase(it);
}
