#pragma once
#include <memory>
#include <vector>

#include "Train/TrainUpgrade.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Describe.h"

// The train's editor stat asset: a run-time copy, the level-up test, which opens the train
// upgrade page, and the train cards applied to it. No event is raised on a change. The
// battle's live train stats are the train unit's properties.
class TrainStateData : public platform::DataAsset {
public:
    // The copy made by the last CreateInstance.
    static inline std::shared_ptr<TrainStateData> instance;

    std::vector<Tanglewick::EnumSets::TrainWeaponType> weaponInSlots;
    bool isWeaponSlotDirty = false;
    int bulletDmg = 1;
    int bulletPerShot = 1;
    float turretRotateSpeed = 20;
    float bulletSpeed = 10;
    float bulletHitForce = 100;
    float turretDetectRange = 15;
    int rocketDmg = 1;
    int electricTowerDmg = 1;

    float BaseMoveSpeed() const { return baseMoveSpeed; }
    void SetBaseMoveSpeed(float v) { baseMoveSpeed = v; }
    float BaseHealth() const { return baseHealth; }
    void SetBaseHealth(float v) { baseHealth = v; }
    // Experience gathered.
    int NextLevelExp() const { return nextLevelExp; }
    void SetNextLevelExp(int v) { nextLevelExp = v; }
    int Penetration() const { return penetration; }
    void SetPenetration(int v) { penetration = v; }
    // Experience needed.
    int NextLevelExpRequire() const { return nextLevelExpRequire; }
    void SetNextLevelExpRequire(int v) { nextLevelExpRequire = v; }

    // Copies the move speed, the health and the two experience values of another asset.
    void ReadInState(const TrainStateData& other);
    std::shared_ptr<TrainStateData> CreateInstance() const;
    // With enough experience: the experience goes back to 0 and the train upgrade wait starts.
    // Without a page manager in the scene it logs an error and changes nothing.
    void TryLevelUp();
    // Applies a train card; another kind of card is an invalid cast and changes nothing.
    void ApplyBonus(const LevelUpBonusCardData& cardData);

    // The card the applied cards were combined into (a copy of the first one).
    const TrainUpgrade* LevelUp() const { return levelUp.get(); }

    static void describe(platform::DataAssetDescribe<TrainStateData>& d);

private:
    float baseMoveSpeed = 0;
    float baseHealth = 0;
    int nextLevelExp = 0;
    int penetration = 0;
    int nextLevelExpRequire = 0;
    std::shared_ptr<TrainUpgrade> levelUp;
};
