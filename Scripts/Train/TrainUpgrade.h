#pragma once
#include <vector>

#include "UI/LevelUpBonusCardData.h"
#include "platform/core/Describe.h"

// A train card: weapon kinds to add and damage increments for the three weapon kinds.
class TrainUpgrade : public LevelUpBonusCardData {
public:
    // At most this many weapon kinds are kept when cards are combined.
    static constexpr size_t kMaxWeapons = 6;

    std::vector<Tanglewick::EnumSets::TrainWeaponType> addType;
    int bulletDmg = 0;
    int rocketDmg = 0;
    int electricDmg = 0;

    Tanglewick::EnumSets::LevelUpDataType dataType() const override {
        return Tanglewick::EnumSets::LevelUpDataType::Train;
    }
    // Adds another train card's increments and weapon kinds (keeping the first six kinds);
    // another kind of card is an invalid cast and changes nothing.
    TrainUpgrade& Combine(const LevelUpBonusCardData& cardData) override;

    static void describe(platform::DataAssetDescribe<TrainUpgrade>& d);
};
