/*
 * Stores an enemy's stats as an editable asset and builds copies of them for a given level. A copy
 * starts from the editor values, then takes the figures of the unit record named by entityName.
 * Wherever health is computed here it is floored at zero, and the dead flag is set in the same
 * step.
 */
#include "Enemy/EnemyBaseState.h"

#include <algorithm>

#include "DataEditors/UnitData.h"
#include "platform/core/WholeNumber.h"

void EnemyBaseState::describe(platform::DataAssetDescribe<EnemyBaseState>& d) {
    d.field("minLevelRequired", &EnemyBaseState::minLevelRequired)
        .field("maxLevelRequired", &EnemyBaseState::maxLevelRequired)
        .field("entityType", &EnemyBaseState::entityType)
        .field("entityName", &EnemyBaseState::entityName)
        .field("baseHealth", &EnemyBaseState::baseHealth)
        .field("baseDamage", &EnemyBaseState::baseDamage)
        .field("baseLootRate", &EnemyBaseState::baseLootRate)
        .field("baseMoveSpeed", &EnemyBaseState::baseMoveSpeed)
        .field("damageCooldown", &EnemyBaseState::damageCooldown)
        .field("attackCooldown", &EnemyBaseState::attackCooldown);
}

void EnemyBaseState::SetBaseHealth(int v) {
    baseHealth = std::max(v, 0);
    m_IsDead = v <= 0;
}

// A negative delta hurts and a positive one heals. With health 5, a delta of -8 gives h = -3, so 0
// is stored and returned and the dead flag is set; a later +4 gives 4 and clears the flag.
int EnemyBaseState::ModifyHealth(int deltaHealthValue) {
    int h = baseHealth + deltaHealthValue;
    baseHealth = std::max(h, 0);
    m_IsDead = h <= 0;
    return baseHealth;
}

void EnemyBaseState::ReadInState(const EnemyBaseState& other) {
    minLevelRequired = other.minLevelRequired;
    maxLevelRequired = other.maxLevelRequired;
    entityType = other.entityType;
    entityName = other.entityName;
    baseHealth = other.baseHealth;
    baseDamage = other.baseDamage;
    baseLootRate = other.baseLootRate;
    baseMoveSpeed = other.baseMoveSpeed;
    damageCooldown = other.damageCooldown;
    attackCooldown = other.attackCooldown;
}

std::shared_ptr<EnemyBaseState> EnemyBaseState::CreateInstance(int level) const {
    auto copy = std::make_shared<EnemyBaseState>();
    copy->ReadInState(*this);
    auto record = JsonAsset<UnitData>::Get(entityName);
    // Without a record the copy keeps the editor values, so the caller gets an asset either way.
    if (!record) return copy;
    int health = platform::wholeNumber(record->GetValue(PropertyType::MaxHealth, level));
    copy->baseHealth = std::max(health, 0);
    // Tested after the floor: a record health of 0 or below gives a copy that starts dead.
    copy->m_IsDead = copy->baseHealth <= 0;
    copy->baseDamage = platform::wholeNumber(record->GetValue(PropertyType::Dmg, level));
    copy->baseMoveSpeed = record->GetValue(PropertyType::MoveSpeed, level);
    copy->damageCooldown = record->GetValue(PropertyType::DmgCD, level);
    copy->attackCooldown = record->GetValue(PropertyType::AtkCD, level);
    copy->baseLootRate = record->GetValue(PropertyType::LootRate, level);
    return copy;
}
