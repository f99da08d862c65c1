#pragma once
#include "UI/LevelUpBonusCardData.h"
#include "platform/core/Describe.h"

// A player card: float modifiers are fractions of the base values (0.1 raises by 10 %),
// integers are added as they are.
class PlayerUpgrade : public LevelUpBonusCardData {
public:
    float healthModifier = 0;
    float walkSpeedModifier = 0;
    float meleeAttackSpeedModifier = 0;
    float rangeAttackSpeedModifier = 0;
    int extraMeleeDamage = 0;
    int extraRangeDamage = 0;
    int extraBackpackMaxCapacity = 0;
    float dashSpeedModifier = 0;
    int extraBulletPerShot = 0;
    float shardPickupRadiusModifier = 0;

    Tanglewick::EnumSets::LevelUpDataType dataType() const override {
        return Tanglewick::EnumSets::LevelUpDataType::Player;
    }
    // Adds every modifier of another player card; another kind of card is an invalid cast.
    PlayerUpgrade& Combine(const LevelUpBonusCardData& cardData) override;

    static void describe(platform::DataAssetDescribe<PlayerUpgrade>& d);
};
