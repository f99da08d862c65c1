/*
 * Describes the fields of an upgrade card and adds one card into another.
 * PlayerStateData::ApplyBonus uses the sum as its running total and multiplies the modifiers by
 * base values, while the extra amounts are added as they are.
 */
#include "Player/PlayerUpgrade.h"

#include <typeinfo>

void PlayerUpgrade::describe(platform::DataAssetDescribe<PlayerUpgrade>& d) {
    describeCard(d);
    d.field("healthModifier", &PlayerUpgrade::healthModifier)
        .field("walkSpeedModifier", &PlayerUpgrade::walkSpeedModifier)
        .field("meleeAttackSpeedModifier", &PlayerUpgrade::meleeAttackSpeedModifier)
        .field("rangeAttackSpeedModifier", &PlayerUpgrade::rangeAttackSpeedModifier)
        .field("extraMeleeDamage", &PlayerUpgrade::extraMeleeDamage)
        .field("extraRangeDamage", &PlayerUpgrade::extraRangeDamage)
        .field("extraBackpackMaxCapacity", &PlayerUpgrade::extraBackpackMaxCapacity)
        .field("dashSpeedModifier", &PlayerUpgrade::dashSpeedModifier)
        .field("extraBulletPerShot", &PlayerUpgrade::extraBulletPerShot)
        .field("shardPickupRadiusModifier", &PlayerUpgrade::shardPickupRadiusModifier);
}

// Changes this card and leaves the other alone, so call it on a private copy. Modifiers are summed
// as fractions of the base: 0.1 and 0.25 become 0.35.
PlayerUpgrade& PlayerUpgrade::Combine(const LevelUpBonusCardData& cardData) {
    // The cast comes before the first addition, so a card of another kind leaves the totals
    // untouched.
    const auto& other = dynamic_cast<const PlayerUpgrade&>(cardData); // throws std::bad_cast
    healthModifier += other.healthModifier;
    walkSpeedModifier += other.walkSpeedModifier;
    meleeAttackSpeedModifier += other.meleeAttackSpeedModifier;
    rangeAttackSpeedModifier += other.rangeAttackSpeedModifier;
    extraMeleeDamage += other.extraMeleeDamage;
    extraRangeDamage += other.extraRangeDamage;
    extraBackpackMaxCapacity += other.extraBackpackMaxCapacity;
    dashSpeedModifier += other.dashSpeedModifier;
    extraBulletPerShot += other.extraBulletPerShot;
    shardPickupRadiusModifier += other.shardPickupRadiusModifier;
    return *this;
}
