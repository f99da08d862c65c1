#include "Utilities/PoolManager.h"

#include <algorithm>

#include "DataEditors/UnitData.h"

using namespace platform;

void PoolManager::describe(ComponentDescribe<PoolManager>& d) {
    d.field("PrefabResourceName", &PoolManager::PrefabResourceName)
        .method("ProcessPrePool", &PoolManager::ProcessPrePool);
}

PoolManager& PoolManager::Required() {
    PoolManager* pools = GetInstance();
    if (!pools) throw std::runtime_error("There is no PoolManager: a scene must place one before the battle");
    return *pools;
}

void PoolManager::OnAwake() {
    // Pools made before the first pre-filling hand out objects of the scene being played, which
    // go with it; no pool lists them past the switch.
    Engine::current().scenes().addUnloadListener({this, &PoolManager::ForgetDestroyed});
    if (!JsonAsset<UnitData>::Dic) JsonAsset<UnitData>::Load(true);
    for (const auto& [key, record] : *JsonAsset<UnitData>::Dic) {
        if (record->UnitType != UnitType::Monster) continue;
        auto pool = std::make_unique<UnitPool>("Unit/" + key, 100, 10);
        unitOrder.push_back(pool.get());
        unitPools[key] = std::move(pool);
    }
    for (const auto& name : PrefabResourceName) {
        auto pool = std::make_unique<PrefabPool>(name, 100, 5);
        // A name listed twice yields one pool: the later replaces the earlier.
        if (auto old = prefabPools.find(name); old != prefabPools.end())
            prefabOrder.erase(std::find(prefabOrder.begin(), prefabOrder.end(), old->second.get()));
        prefabOrder.push_back(pool.get());
        prefabPools[name] = std::move(pool);
    }
}

void PoolManager::ProcessPrePool() {
    PreProcess = 0;
    startRoutine(LoadPrefab());
}

Routine PoolManager::LoadPrefab() {
    const float n = static_cast<float>(prefabOrder.size() + unitOrder.size());
    int c = 0;
    preFillErrors.clear();
    // A pool whose template is missing is logged and counted as done, so the loading screen
    // that waits for the progress never waits forever; it shows the line too.
    auto fill = [&](auto* pool, auto keep) {
        try {
            pool->InitPrePool(keep);
        } catch (const std::exception& e) {
            preFillErrors.push_back(e.what());
            Log::error(std::string("PoolManager: pre-filling ") + pool->PoolName + " failed: " + e.what());
        }
        ++c;
        PreProcess = static_cast<float>(c) / n;
    };
    for (PrefabPool* pool : prefabOrder) {
        fill(pool, [this](Ref<SceneObject> o) { KeepObject(o); });
        co_await nextFrame();
    }
    for (UnitPool* pool : unitOrder) {
        fill(pool, [this](Ref<UnitInfo> u) { KeepObj(u); });
        co_await nextFrame();
    }
    PreProcess = 1;
}

void PoolManager::KeepObject(Ref<SceneObject> obj) {
    if (!obj) return;
    Engine::current().keepAcrossLoads(*obj);
    obj->setActive(false);
}

void PoolManager::KeepObj(Ref<UnitInfo> u) {
    if (!u) return;
    KeepObject(&u->object());
}

SceneObject& PoolManager::GetObject(const std::string& id) {
    auto it = prefabPools.find(id);
    if (it == prefabPools.end()) throw std::runtime_error("Prefab[" + id + "] not exist!");
    Ref<SceneObject> obj = it->second->Get();
    obj->setParent(nullptr);
    return *obj;
}

void PoolManager::Release(const std::string& id, SceneObject* obj) {
    auto it = prefabPools.find(id);
    if (!obj || it == prefabPools.end()) throw std::runtime_error("Prefab[" + id + "] not exist!");
    obj->setParent(&object());
    it->second->Release(obj);
}

UnitInfo& PoolManager::GetUnit(const std::string& id) {
    auto it = unitPools.find(id);
    if (it == unitPools.end()) throw std::runtime_error("Unit[" + id + "] not exist!");
    Ref<UnitInfo> unit = it->second->Get();
    unit->object().setParent(nullptr);
    return *unit;
}

void PoolManager::ReleaseUnit(UnitInfo* unit) {
    if (!unit) throw std::invalid_argument("ReleaseUnit needs a unit");
    auto it = unitPools.find(unit->ID());
    if (it == unitPools.end()) throw std::runtime_error("Unit[" + unit->ID() + "] not exist!");
    unit->object().setParent(&object());
    it->second->Release(unit);
}

void PoolManager::ReleaseAll() {
    for (auto& [name, pool] : prefabPools) pool->ClaarAll();
    for (auto& [id, pool] : unitPools) pool->ClaarAll();
    // The scene they served is being left: nothing it started on them (a flash, a delayed call)
    // may run on into the next one.
    for (auto& [name, pool] : prefabPools) pool->StopActivities();
    for (auto& [id, pool] : unitPools) pool->StopActivities();
}

bool PoolManager::IsUnitInUse(UnitInfo& unit) const {
    auto it = unitPools.find(unit.ID());
    return it != unitPools.end() && it->second->InUse(&unit);
}

void PoolManager::ForgetDestroyed() {
    for (auto& [name, pool] : prefabPools) pool->ForgetDestroyed();
    for (auto& [id, pool] : unitPools) pool->ForgetDestroyed();
}
