/*
 * Covers an upgrade record by itself: reading it with its nested groups and bonuses, and the
 * helpers used when one is edited. AddGroup completes the set of rarities one by one, GetList
 * offers the properties that a bonus may raise for its receiver, and the small text and colour
 * helpers serve display. Links between records need a loaded table and are not followed here.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataEditors/Upgrade.h"

namespace {

using Tanglewick::EnumSets::LevelUpDataType;

// Keeps the order of the groups, since the AddGroup test checks where a new group ends up.
std::vector<UpgradeRarity> raritiesOf(const Upgrade& upgrade) {
    std::vector<UpgradeRarity> rarities;
    for (const auto& group : upgrade.Groups) rarities.push_back(group.Rarity);
    return rarities;
}

TEST(Upgrade, RecordWithOnlyItsTextsHasFourEmptyLists) {
    auto upgrade = Json::Get<Upgrade>(R"({"ID": "U", "Name": "n", "bonusName": "t", "bonusDescription": "d"})");
    EXPECT_EQ(upgrade.bonusName, "t");
    EXPECT_EQ(upgrade.bonusDescription, "d");
    EXPECT_TRUE(upgrade.Conditions.empty());
    EXPECT_TRUE(upgrade.Conflicts.empty());
    EXPECT_TRUE(upgrade.Weapons.empty());
    EXPECT_TRUE(upgrade.Groups.empty());
}

TEST(Upgrade, GroupsAndBonusesReadWithTheirDefaults) {
    // Shiny is no rarity and reads as the lowest one, Crude. The empty second bonus shows the
    // defaults: the player's MoveSpeed, added and not multiplied.
    auto upgrade = Json::Get<Upgrade>(R"({"ID": "U", "Groups": [
        {"Rarity": "Shiny", "Weight": 2, "Bonuses": [{"DataType": "Train", "Type": "TrainBullet_Dmg", "IsMult": true, "Value": 0.2}, {}]},
        {"Rarity": "Epic"}]})");
    ASSERT_EQ(upgrade.Groups.size(), 2u);
    const auto& first = upgrade.Groups[0];
    EXPECT_EQ(first.Rarity, UpgradeRarity::Crude);
    EXPECT_FLOAT_EQ(first.Weight, 2);
    ASSERT_TRUE(first.Bonuses);
    ASSERT_EQ(first.Bonuses->size(), 2u);
    EXPECT_EQ((*first.Bonuses)[0].DataType, LevelUpDataType::Train);
    EXPECT_EQ((*first.Bonuses)[0].Type, PropertyType::TrainBullet_Dmg);
    EXPECT_TRUE((*first.Bonuses)[0].IsMult);
    EXPECT_FLOAT_EQ((*first.Bonuses)[0].Value, 0.2f);
    EXPECT_EQ((*first.Bonuses)[1].DataType, LevelUpDataType::Player);
    EXPECT_EQ((*first.Bonuses)[1].Type, PropertyType::MoveSpeed);
    EXPECT_FALSE((*first.Bonuses)[1].IsMult);
    // No list and an empty list are different states: reading without Bonuses gives none, while a
    // group made by AddGroup has an empty one.
    EXPECT_FALSE(upgrade.Groups[1].Bonuses) << "a group without bonuses has no list";
    EXPECT_FLOAT_EQ(upgrade.Groups[1].Weight, 0);
}

TEST(Upgrade, AddGroupFillsTheFirstMissingRarityInOrder) {
    Upgrade upgrade;
    // Crude and Rare are present but out of order. Normal is the first one missing, and after the
    // call all three stand in order of rarity, with the new group at index 1.
    upgrade.Groups = {{UpgradeRarity::Rare, 5, std::nullopt}, {UpgradeRarity::Crude, 2, std::nullopt}};
    upgrade.AddGroup();
    EXPECT_EQ(raritiesOf(upgrade), (std::vector{UpgradeRarity::Crude, UpgradeRarity::Normal, UpgradeRarity::Rare}));
    EXPECT_FLOAT_EQ(upgrade.Groups[1].Weight, 1);
    ASSERT_TRUE(upgrade.Groups[1].Bonuses);
    EXPECT_TRUE(upgrade.Groups[1].Bonuses->empty());

    // These two calls add the remaining rarities and bring the list to five. The further call
    // below finds none missing and must change nothing.
    upgrade.AddGroup();
    upgrade.AddGroup();
    auto full = upgrade.Groups.size();
    upgrade.AddGroup();
    EXPECT_EQ(full, 5u);
    EXPECT_EQ(upgrade.Groups.size(), 5u);
}

TEST(Upgrade, BonusListsFollowTheUnitTypeMasks) {
    // Reduces a list to its property types for comparison, checking on the way that each entry
    // carries the right name for its value.
    auto names = [](const std::vector<EnumName<PropertyType>>& list) {
        std::vector<PropertyType> types;
        for (const auto& entry : list) {
            EXPECT_EQ(NameOf(entry.Value), entry.Name);
            types.push_back(entry.Value);
        }
        return types;
    };
    Upgrade::LevelUpBonus bonus;
    bonus.DataType = LevelUpDataType::Train;
    ASSERT_TRUE(bonus.GetList());
    EXPECT_EQ(names(*bonus.GetList()), *UnitTypeAttribute::Get(UnitType::Train));
    // Compares pointers: the list belongs to the receiver type and not to the bonus, so two
    // separate bonuses give the same one.
    EXPECT_EQ(bonus.GetList(), Upgrade::LevelUpBonus{LevelUpDataType::Train}.GetList());
    bonus.DataType = LevelUpDataType::Player;
    EXPECT_EQ(names(*bonus.GetList()), *UnitTypeAttribute::Get(UnitType::Player));
    // A receiver outside the enumeration has no list, so callers have to check for null before
    // they use the result.
    bonus.DataType = static_cast<LevelUpDataType>(5);
    EXPECT_EQ(bonus.GetList(), nullptr);
}

TEST(Upgrade, EditorTextsAndColours) {
    Upgrade::LevelUpBonus bonus;
    EXPECT_EQ(bonus.multText(), "+");
    bonus.IsMult = true;
    EXPECT_EQ(bonus.multText(), "x");

    struct Case {
        UpgradeRarity rarity;
        platform::Color colour;
    };
    // Channels run from 0 to 1, so byte values are divided by 255. A rarity without a colour of
    // its own, such as 9, is white like Crude.
    const Case cases[] = {
        {UpgradeRarity::Crude, {1, 1, 1}},
        {UpgradeRarity::Normal, {0, 1, 0}},
        {UpgradeRarity::Rare, {0, 0, 1}},
        {UpgradeRarity::Epic, {1, 0, 1}},
        {UpgradeRarity::Legendary, {1, 235.0f / 255, 4.0f / 255}},
        {static_cast<UpgradeRarity>(9), {1, 1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ((Upgrade::BonusGroup{c.rarity, 1, std::nullopt}.Color()), c.colour) << static_cast<int>(c.rarity);
}

} // namespace
