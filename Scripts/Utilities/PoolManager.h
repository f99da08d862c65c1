#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Utilities/PrefabPool.h"
#include "Utilities/Singleton.h"
#include "Utilities/UnitPool.h"

// The game's named pools: one template pool per name of its editor list and one unit pool per
// monster record of the UnitData table. Persistent: its pools and their objects outlive scenes.
class PoolManager : public Singleton<PoolManager> {
public:
    const std::map<std::string, std::unique_ptr<PrefabPool>>& PrefabPools() const { return prefabPools; }
    const std::map<std::string, std::unique_ptr<UnitPool>>& UnitPools() const { return unitPools; }
    std::vector<std::string> PrefabResourceName;
    // Progress of pre-filling, 0 to 1.
    float PreProcess = 0;
    // Why pools could not be filled in the latest pre-filling, one reason per pool.
    const std::vector<std::string>& PreFillErrors() const { return preFillErrors; }

    // The pool manager, which the battle cannot do without; an error when no scene placed one.
    static PoolManager& Required();

    void OnAwake() override;
    // Pre-fills every pool, one per frame, publishing PreProcess; run on the pool manager.
    platform::Routine LoadPrefab();
    void ProcessPrePool();
    void KeepObject(platform::Ref<platform::SceneObject> obj);
    void KeepObj(platform::Ref<UnitInfo> u);

    platform::SceneObject& GetObject(const std::string& id);
    void Release(const std::string& id, platform::SceneObject* obj);
    UnitInfo& GetUnit(const std::string& id);
    void ReleaseUnit(UnitInfo* unit);
    void ReleaseAll();
    // Whether the unit pool of the unit's id has handed it out and not had it back; false for a
    // unit that a scene placed itself, and for an id without a pool.
    bool IsUnitInUse(UnitInfo& unit) const;
    // Every pool forgets its objects that were destroyed (with the scene they belonged to).
    void ForgetDestroyed();

    static void describe(platform::ComponentDescribe<PoolManager>& d);

private:
    std::map<std::string, std::unique_ptr<PrefabPool>> prefabPools;
    std::map<std::string, std::unique_ptr<UnitPool>> unitPools;
    // The pools in the order they were made, for the pre-filling.
    std::vector<PrefabPool*> prefabOrder;
    std::vector<UnitPool*> unitOrder;
    std::vector<std::string> preFillErrors;
};
