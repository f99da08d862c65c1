/*
 * Backs the upgrade record with the choices and colours shown for it and with the step that fills
 * in its rarity groups. GetList offers the property types of the unit type that matches a bonus's
 * DataType, and AddGroup adds one group at a time.
 */
#include "DataEditors/Upgrade.h"

#include <algorithm>

#include "Unit/UnitType.h"

namespace {
// Call this only with a unit type that has a property list, since the result of Get is
// dereferenced directly.
std::vector<EnumName<PropertyType>> bonusList(UnitType unit) {
    std::vector<EnumName<PropertyType>> list;
    for (auto type : *UnitTypeAttribute::Get(unit)) list.push_back({type, NameOf(type).value_or("")});
    return list;
}
} // namespace

const std::vector<EnumName<PropertyType>>* Upgrade::LevelUpBonus::GetList() const {
    using Tanglewick::EnumSets::LevelUpDataType;
    // Both lists are built at the first call, whatever the DataType, and live until the program
    // ends, so callers may keep the pointer.
    static const auto train = bonusList(UnitType::Train);
    static const auto player = bonusList(UnitType::Player);
    switch (DataType) {
    case LevelUpDataType::Train: return &train;
    case LevelUpDataType::Player: return &player;
    }
    return nullptr;
}

platform::Color RarityColor(UpgradeRarity rarity) {
    switch (rarity) {
    case UpgradeRarity::Normal: return {0, 1, 0};
    case UpgradeRarity::Rare: return {0, 0, 1};
    case UpgradeRarity::Epic: return {1, 0, 1};
    case UpgradeRarity::Legendary: return {1, 235.0f / 255, 4.0f / 255};
    case UpgradeRarity::Crude: break;
    }
    return {1, 1, 1};
}

void Upgrade::AddGroup() {
    // The table runs from the lowest rarity up: with groups for Crude and Rare, one call adds
    // Normal and the next adds Epic.
    for (const auto& rarity : kUpgradeRarityNames) {
        bool taken =
            std::any_of(Groups.begin(), Groups.end(), [&](const BonusGroup& g) { return g.Rarity == rarity.Value; });
        if (taken) continue;
        Groups.push_back({rarity.Value, 1, std::vector<LevelUpBonus>{}});
        std::stable_sort(Groups.begin(), Groups.end(), [](const BonusGroup& a, const BonusGroup& b) {
            return static_cast<std::int32_t>(a.Rarity) < static_cast<std::int32_t>(b.Rarity);
        });
        OnChange();
        return;
    }
}
