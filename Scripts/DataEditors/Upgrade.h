#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "DataEditors/Core/NameTree.h"
#include "Tanglewick/EnumSets.h"
#include "Unit/Property/PropertyType.h"
#include "platform/core/Maths.h"

enum class UpgradeRarity : std::int32_t { Crude = 0, Normal = 1, Rare = 2, Epic = 3, Legendary = 4 };

inline constexpr EnumName<UpgradeRarity> kUpgradeRarityNames[] = {
    {UpgradeRarity::Crude, "Crude"}, {UpgradeRarity::Normal, "Normal"},       {UpgradeRarity::Rare, "Rare"},
    {UpgradeRarity::Epic, "Epic"},   {UpgradeRarity::Legendary, "Legendary"},
};
constexpr std::span<const EnumName<UpgradeRarity>> EnumNamesOf(UpgradeRarity) { return kUpgradeRarityNames; }

// The colour that shows a rarity, on the card outlines and in the record editor; white for
// Crude and anything else.
platform::Color RarityColor(UpgradeRarity rarity);

// A level-up upgrade: the card's texts, the upgrades it needs and the ones it gives way to,
// and one bonus group per rarity.
class Upgrade : public NameTree<Upgrade> {
public:
    static constexpr std::string_view TypeName = "Upgrade";

    // Raises one property of the character or of the train.
    struct LevelUpBonus {
        Tanglewick::EnumSets::LevelUpDataType DataType = Tanglewick::EnumSets::LevelUpDataType::Player;
        PropertyType Type = PropertyType::MoveSpeed;
        bool IsMult = false; // Value goes to the multiplier part, else to the additive part
        float Value = 0;

        static constexpr auto JsonMembers() {
            return std::tuple{member("DataType", &LevelUpBonus::DataType), member("Type", &LevelUpBonus::Type),
                              member("IsMult", &LevelUpBonus::IsMult), member("Value", &LevelUpBonus::Value)};
        }

        // Editing aid: the property types a bonus for DataType may name; nullptr for any other
        // DataType. Each list is built once and kept.
        const std::vector<EnumName<PropertyType>>* GetList() const;
        std::string_view multText() const { return IsMult ? "x" : "+"; }
    };

    struct BonusGroup {
        UpgradeRarity Rarity = UpgradeRarity::Crude;
        float Weight = 0; // in the card's rarity roll; 0 or less is never rolled
        std::optional<std::vector<LevelUpBonus>> Bonuses;

        static constexpr auto JsonMembers() {
            return std::tuple{member("Rarity", &BonusGroup::Rarity), member("Weight", &BonusGroup::Weight),
                              member("Bonuses", &BonusGroup::Bonuses)};
        }

        // Editing aid: the rarity's colour, as on the card outlines.
        platform::Color Color() const { return RarityColor(Rarity); }
    };

    std::optional<std::string> bonusName;
    std::optional<std::string> bonusDescription;
    std::vector<Link> Conditions; // all must have been taken before this one is offered
    std::vector<Link> Conflicts;  // taking any of them ends the offers of this one
    std::vector<Tanglewick::EnumSets::TrainWeaponType> Weapons;
    std::vector<BonusGroup> Groups;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(
            NameTree<Upgrade>::JsonMembers(),
            std::tuple{member("bonusName", &Upgrade::bonusName), member("bonusDescription", &Upgrade::bonusDescription),
                       member("Conditions", &Upgrade::Conditions), member("Conflicts", &Upgrade::Conflicts),
                       member("Weapons", &Upgrade::Weapons), member("Groups", &Upgrade::Groups)});
    }

    // Editing aid: adds a group of weight 1 for the first rarity without one, then keeps the
    // groups in rarity order; nothing when every rarity has its group.
    void AddGroup();
};
