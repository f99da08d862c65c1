/*
 * Keeps a run-time copy of the character's stats, applies upgrade cards to it and announces death.
 * CreateInstance fills both the current and the base values, and ApplyBonus then works out current
 * values from the base and the sum of the cards taken so far. Changes go through setters that
 * raise events, and SetHealth also informs the death listeners. That listener list is static, so
 * it is shared by all instances and survives the making of a new copy.
 */
#include "Player/PlayerStateData.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/WholeNumber.h"

// The base values, the current health and the item count are not described here: they belong to
// the run-time copy and are set in code.
void PlayerStateData::describe(platform::DataAssetDescribe<PlayerStateData>& d) {
    d.field("maxHealth", &PlayerStateData::maxHealth)
        .field("walkSpeed", &PlayerStateData::walkSpeed)
        .field("meleeAttackSpeed", &PlayerStateData::meleeAttackSpeed)
        .field("rangeAttackSpeed", &PlayerStateData::rangeAttackSpeed)
        .field("rangeAttackForce", &PlayerStateData::rangeAttackForce)
        .field("meleeDamage", &PlayerStateData::meleeDamage)
        .field("meleeForce", &PlayerStateData::meleeForce)
        .field("rangeDamage", &PlayerStateData::rangeDamage)
        .field("backpackMaxCapacity", &PlayerStateData::backpackMaxCapacity)
        .field("dashSpeed", &PlayerStateData::dashSpeed)
        .field("bulletPerShot", &PlayerStateData::bulletPerShot)
        .field("shardPickUpRadius", &PlayerStateData::shardPickUpRadius);
}

std::vector<platform::Ref<PlayerStateData::IOnPlayerDeadCallback>>& PlayerStateData::callbacks() {
    // A local static is built on first use, so listeners can register early without depending on
    // the order of static initialisation.
    static std::vector<platform::Ref<IOnPlayerDeadCallback>> set;
    return set;
}

void PlayerStateData::AddOnPlayerDeadCallback(IOnPlayerDeadCallback* callback) {
    auto& set = callbacks();
    platform::Ref<IOnPlayerDeadCallback> listener(callback);
    // Null and repeated registrations are ignored, so a listener is told once per death.
    if (callback && std::find(set.begin(), set.end(), listener) == set.end()) set.push_back(listener);
}

void PlayerStateData::RemoveOnPlayerDeadCallback(IOnPlayerDeadCallback* callback) {
    std::erase(callbacks(), platform::Ref<IOnPlayerDeadCallback>(callback));
}

void PlayerStateData::SetHealth(int v) {
    if (m_Health == v) return;
    // Stored before the event is raised, so a handler that calls Health() sees the new value.
    m_Health = v;
    OnHealthChange(v);
    if (v > 0) return;
    // A listener destroyed without leaving hears nothing and leaves now.
    std::erase_if(callbacks(), [](const platform::Ref<IOnPlayerDeadCallback>& l) { return !l; });
    // Walks a copy, since a listener may add or remove listeners from inside OnPlayerDead, which
    // would invalidate iterators of the shared list.
    auto listeners = callbacks();
    for (const auto& listener : listeners) {
        IOnPlayerDeadCallback* l = listener.get();
        // Checked again because an earlier listener in this loop may have destroyed this one.
        if (!l) continue;
        // A std::exception from one listener is logged and the rest still hear of the death;
        // anything else thrown passes on to the caller.
        try {
            l->OnPlayerDead();
        } catch (const std::exception& e) {
            platform::Log::error(std::string("Exception e: ") + e.what());
        }
    }
}

std::shared_ptr<PlayerStateData> PlayerStateData::CreateInstance() const {
    auto copy = std::make_shared<PlayerStateData>();
    // Fields are written directly, not through the setters, so building the copy raises no change
    // events. Health starts full.
    copy->maxHealth = copy->baseMaxHealth = copy->m_Health = maxHealth;
    copy->walkSpeed = copy->baseWalkSpeed = walkSpeed;
    copy->meleeAttackSpeed = copy->baseMeleeAttackSpeed = meleeAttackSpeed;
    copy->rangeAttackSpeed = copy->baseRangeAttackSpeed = rangeAttackSpeed;
    copy->backpackMaxCapacity = copy->baseBackpackMaxCapacity = backpackMaxCapacity;
    copy->meleeDamage = copy->baseMeleeDamage = meleeDamage;
    copy->rangeDamage = copy->baseRangeDamage = rangeDamage;
    copy->dashSpeed = copy->baseDashSpeed = dashSpeed;
    copy->bulletPerShot = copy->baseBulletsPerShot = bulletPerShot;
    copy->shardPickUpRadius = copy->baseShardPickRadius = shardPickUpRadius;
    // The two forces have no base value, because ApplyBonus does not alter them.
    copy->rangeAttackForce = rangeAttackForce;
    copy->meleeForce = meleeForce;
    instance = copy;
    return copy;
}

// Must run on a copy from CreateInstance, as the base values are 0 before that. Bonuses add up
// instead of compounding: with a base speed of 4, two cards of 0.1 give 4 + 4 * 0.2 = 4.8, not
// 4.84.
void PlayerStateData::ApplyBonus(const LevelUpBonusCardData& cardData) {
    const auto& card = dynamic_cast<const PlayerUpgrade&>(cardData); // throws std::bad_cast
    // The accumulator is a copy of the first card: the card assets themselves are shared by
    // every battle and must not grow with each one.
    if (!levelUp) levelUp = std::make_shared<PlayerUpgrade>(card);
    else levelUp->Combine(card);
    const PlayerUpgrade& L = *levelUp;
    // Rounds the extra health down: a base of 105 with a modifier of 0.1 gains 10, not 10.5.
    float extraHealth = std::floor(L.healthModifier * static_cast<float>(baseMaxHealth));
    SetMaxHealth(platform::wholeNumber(baseMaxHealth + static_cast<double>(extraHealth)));
    SetWalkSpeed(baseWalkSpeed + baseWalkSpeed * L.walkSpeedModifier);
    SetMeleeAttackSpeed(baseMeleeAttackSpeed + baseMeleeAttackSpeed * L.meleeAttackSpeedModifier);
    SetRangeAttackSpeed(baseRangeAttackSpeed + baseRangeAttackSpeed * L.rangeAttackSpeedModifier);
    SetBackpackMaxCapacity(baseBackpackMaxCapacity + L.extraBackpackMaxCapacity);
    SetMeleeDamage(baseMeleeDamage + L.extraMeleeDamage);
    SetRangeDamage(baseRangeDamage + L.extraRangeDamage);
    SetDashSpeed(baseDashSpeed + baseDashSpeed * L.dashSpeedModifier);
    SetBulletPerShot(baseBulletsPerShot + L.extraBulletPerShot);
    SetShardPickUpRadius(baseShardPickRadius + baseShardPickRadius * L.shardPickupRadiusModifier);
    // Comes after SetMaxHealth, so taking a card heals to the new maximum and not the old one.
    SetHealth(MaxHealth());
}
