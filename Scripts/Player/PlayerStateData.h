#pragma once
#include <memory>
#include <vector>

#include "Player/PlayerUpgrade.h"
#include "platform/core/Callback.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Describe.h"

// The character's editor stat asset. CreateInstance makes a run-time copy that keeps the
// values a second time as base values, raises a change event when a stat really changes,
// tells the dead-state listeners when health drops to 0 or below, and takes player cards.
// The battle's live stats are the unit's properties; only bulletPerShot of the copy is read.
class PlayerStateData : public platform::DataAsset {
public:
    // Listeners are engine things (components): one destroyed without leaving is skipped.
    struct IOnPlayerDeadCallback {
        virtual ~IOnPlayerDeadCallback() = default;
        virtual void OnPlayerDead() = 0;
    };

    // The copy made by the last CreateInstance.
    static inline std::shared_ptr<PlayerStateData> instance;
    static void AddOnPlayerDeadCallback(IOnPlayerDeadCallback* callback);
    static void RemoveOnPlayerDeadCallback(IOnPlayerDeadCallback* callback);

    std::shared_ptr<PlayerStateData> CreateInstance() const;
    // Applies a player card; another kind of card is an invalid cast and changes nothing.
    void ApplyBonus(const LevelUpBonusCardData& cardData);

    platform::Callback<int> OnMaxHealthChange, OnMeleeDamageChange, OnRangeDamageChange, OnBackpackMaxCapacityChange,
        OnHealthChange, OnBackpackItemCountChange, OnBulletPerShotChange;
    platform::Callback<float> OnWalkSpeedChange, OnMeleeAttackSpeedChange, OnRangeAttackSpeedChange, OnMeleeForceChange,
        OnRangeForceChange, OnDashSpeedChange, OnShardPickUpRadiusChange;

    int MaxHealth() const { return maxHealth; }
    void SetMaxHealth(int v) { Write(maxHealth, v, OnMaxHealthChange); }
    float WalkSpeed() const { return walkSpeed; }
    void SetWalkSpeed(float v) { Write(walkSpeed, v, OnWalkSpeedChange); }
    float MeleeAttackSpeed() const { return meleeAttackSpeed; }
    void SetMeleeAttackSpeed(float v) { Write(meleeAttackSpeed, v, OnMeleeAttackSpeedChange); }
    float RangeAttackSpeed() const { return rangeAttackSpeed; }
    void SetRangeAttackSpeed(float v) { Write(rangeAttackSpeed, v, OnRangeAttackSpeedChange); }
    float RangAttackForce() const { return rangeAttackForce; }
    void SetRangAttackForce(float v) { Write(rangeAttackForce, v, OnRangeForceChange); }
    float MeleeForce() const { return meleeForce; }
    void SetMeleeForce(float v) { Write(meleeForce, v, OnMeleeForceChange); }
    int MeleeDamage() const { return meleeDamage; }
    void SetMeleeDamage(int v) { Write(meleeDamage, v, OnMeleeDamageChange); }
    int RangeDamage() const { return rangeDamage; }
    void SetRangeDamage(int v) { Write(rangeDamage, v, OnRangeDamageChange); }
    int BackpackMaxCapacity() const { return backpackMaxCapacity; }
    void SetBackpackMaxCapacity(int v) { Write(backpackMaxCapacity, v, OnBackpackMaxCapacityChange); }
    int Health() const { return m_Health; }
    void SetHealth(int v);
    int BackpackItemCount() const { return m_BackpackItemCount; }
    void SetBackpackItemCount(int v) { Write(m_BackpackItemCount, v, OnBackpackItemCountChange); }
    float DashSpeed() const { return dashSpeed; }
    void SetDashSpeed(float v) { Write(dashSpeed, v, OnDashSpeedChange); }
    int BulletPerShot() const { return bulletPerShot; }
    void SetBulletPerShot(int v) { Write(bulletPerShot, v, OnBulletPerShotChange); }
    float ShardPickUpRadius() const { return shardPickUpRadius; }
    void SetShardPickUpRadius(float v) { Write(shardPickUpRadius, v, OnShardPickUpRadiusChange); }

    // The card the applied cards were combined into (a copy of the first one).
    const PlayerUpgrade* LevelUp() const { return levelUp.get(); }

    static void describe(platform::DataAssetDescribe<PlayerStateData>& d);

private:
    template <class T, class E>
    static void Write(T& field, T v, const E& event) {
        if (field == v) return;
        field = v;
        event(v);
    }
    static std::vector<platform::Ref<IOnPlayerDeadCallback>>& callbacks();

    int baseMaxHealth = 0;
    float baseWalkSpeed = 0;
    float baseMeleeAttackSpeed = 0;
    float baseRangeAttackSpeed = 0;
    int baseMeleeDamage = 0;
    int baseRangeDamage = 0;
    int baseBackpackMaxCapacity = 0;
    float baseDashSpeed = 0;
    int baseBulletsPerShot = 0;
    float baseShardPickRadius = 0;
    std::shared_ptr<PlayerUpgrade> levelUp;
    int maxHealth = 0;
    float walkSpeed = 0;
    float meleeAttackSpeed = 0;
    float rangeAttackSpeed = 0;
    float rangeAttackForce = 0;
    int meleeDamage = 0;
    float meleeForce = 0;
    int rangeDamage = 0;
    int backpackMaxCapacity = 0;
    float dashSpeed = 0;
    int bulletPerShot = 0;
    float shardPickUpRadius = 0;
    int m_Health = 0;
    int m_BackpackItemCount = 0;
};
