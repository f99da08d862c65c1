#pragma once
#include <vector>

#include "Train/TrainWeapon/TrainWeapon.h"
#include "Unit/UnitInfo.h"
#include "platform/core/Document.h"

// A car of the train, and a unit of its own. Every car starts the engine loop and throws back
// an enemy that runs into it; a carriage makes its weapon from its template at start and runs
// it every frame; the locomotive has none. The unit that GameManager.Train names is the train.
class TrainController : public UnitInfo {
public:
    platform::TemplateRef turretPrefab;
    bool isMotor = false;

    // Weapon i goes to position i, for every i both lists have.
    void SetTurretPosition(const std::vector<platform::Ref<platform::SceneObject>>& position);
    const std::vector<platform::Ref<TrainWeapon>>& Weapons() const { return weapons; }

    void onStart() override;
    void onFrame() override;
    void onCollisionEnter(const platform::Collision2D& collision) override;
    static void describe(platform::ComponentDescribe<TrainController>& d);

private:
    void CreateWeapon();

    std::vector<platform::Ref<TrainWeapon>> weapons;
};
