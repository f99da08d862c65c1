#pragma once
#include <memory>
#include <string>

#include "Tanglewick/EnumSets.h"
#include "platform/core/DataAsset.h"
#include "platform/core/Describe.h"

// One enemy's editor stats with the range of levels in which it may spawn. The battle's
// enemies take their stats from the UnitData table; only the level range is read.
class EnemyBaseState : public platform::DataAsset {
public:
    int MinLevelRequired() const { return minLevelRequired; }
    int MaxLevelRequired() const { return maxLevelRequired; }
    Tanglewick::EnumSets::EntityType EntityType() const { return entityType; }
    const std::string& EntityName() const { return entityName; }
    void SetEntityName(std::string v) { entityName = std::move(v); }
    int BaseHealth() const { return baseHealth; }
    // Stores at least 0; at 0 or below the enemy counts as dead.
    void SetBaseHealth(int v);
    int BaseDamage() const { return baseDamage; }
    void SetBaseDamage(int v) { baseDamage = v; }
    float BaseLootRate() const { return baseLootRate; }
    void SetBaseLootRate(float v) { baseLootRate = v; }
    float BaseMoveSpeed() const { return baseMoveSpeed; }
    void SetBaseMoveSpeed(float v) { baseMoveSpeed = v; }
    float DamageCooldown() const { return damageCooldown; }
    void SetDamageCooldown(float v) { damageCooldown = v; }
    float AttackCooldown() const { return attackCooldown; }
    void SetAttackCooldown(float v) { attackCooldown = v; }
    bool FaceLeft() const { return m_FaceLeft; }
    void SetFaceLeft(bool v) { m_FaceLeft = v; }
    Tanglewick::EnumSets::EnemyBehaviour BehaviourState() const { return m_BehaviourState; }
    void SetBehaviourState(Tanglewick::EnumSets::EnemyBehaviour v) { m_BehaviourState = v; }
    bool IsDead() const { return m_IsDead; }

    int ModifyHealth(int deltaHealthValue);
    // Copies the ten editor values of another asset.
    void ReadInState(const EnemyBaseState& other);
    // A new asset with this one's editor values and, when its unit record exists, the record's
    // stats at a level.
    std::shared_ptr<EnemyBaseState> CreateInstance(int level) const;

    // Two stat assets are equal only when they are the same asset.
    bool Equals(const EnemyBaseState* other) const { return other == this; }
    friend bool operator==(const EnemyBaseState& a, const EnemyBaseState& b) { return &a == &b; }

    static void describe(platform::DataAssetDescribe<EnemyBaseState>& d);

private:
    int minLevelRequired = 0;
    int maxLevelRequired = 0;
    Tanglewick::EnumSets::EntityType entityType = Tanglewick::EnumSets::EntityType::PigMan;
    std::string entityName;
    int baseHealth = 0;
    int baseDamage = 0;
    float baseLootRate = 0;
    float baseMoveSpeed = 0;
    float damageCooldown = 0;
    float attackCooldown = 0;
    bool m_IsDead = false;
    bool m_FaceLeft = false;
    Tanglewick::EnumSets::EnemyBehaviour m_BehaviourState = Tanglewick::EnumSets::EnemyBehaviour::ChaseTarget;
};
