#pragma once
#include <memory>
#include <string>

#include "Tanglewick/EnumSets.h"
#include "platform/core/DataAsset.h"
#include "platform/render/Sprite.h"

// Base of the level-up bonus cards: a name, a description and an icon.
class LevelUpBonusCardData : public platform::DataAsset {
public:
    std::string bonusName;
    std::string bonusDescription;
    platform::SpriteRef bonusIcon;

    virtual Tanglewick::EnumSets::LevelUpDataType dataType() const = 0;
    // Adds another card into this one; the base changes nothing.
    virtual LevelUpBonusCardData& Combine(const LevelUpBonusCardData& data) {
        (void)data;
        return *this;
    }

    template <class D>
    static void describeCard(D& d) {
        d.field("bonusName", &LevelUpBonusCardData::bonusName)
            .field("bonusDescription", &LevelUpBonusCardData::bonusDescription)
            .field("bonusIcon", &LevelUpBonusCardData::bonusIcon);
    }
};
