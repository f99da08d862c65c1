/*
 * Covers what a unit record does by itself, with records read from inline JSON and no table
 * involved. GetValue finds the entry for a property and evaluates its formula at a level, or takes
 * the property's default if there is no entry. AddProperties brings the list of entries in line
 * with the record's unit type. The tests keep a missing entry, which is normal, apart from a
 * broken or repeated one, which must raise an error.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataEditors/Core/FormulaEvaluator.h"
#include "DataEditors/UnitData.h"
#include "platform/core/Log.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;
using P = PropertyType;

UnitData recordFrom(const char* json) { return Json::Get<UnitData>(json); }

std::vector<P> typesOf(const UnitData& record) {
    std::vector<P> types;
    for (const auto& p : record.Properties) types.push_back(p.Type);
    return types;
}

TEST(UnitData, FormulaGivesTheBaseValueAtALevel) {
    // The formula sees the level as lv: level 2 gives 100 + 2 * 10 = 120, and level 0 leaves 100.
    auto record = recordFrom(R"({"ID": "U", "Properties": [{"Type": "MaxHealth", "FuncValue": "100 + lv * 10"}]})");
    EXPECT_FLOAT_EQ(record.GetValue(P::MaxHealth, 2), 120);
    EXPECT_FLOAT_EQ(record.GetValue(P::MaxHealth, 0), 100);
}

TEST(UnitData, TypesWithoutAnEntryTakeTheirDefault) {
    auto record = recordFrom(R"({"ID": "U", "Properties": []})");
    for (int level : {0, 1, 7}) {
        EXPECT_FLOAT_EQ(record.GetValue(P::MoveSpeed, level), 3);
        EXPECT_FLOAT_EQ(record.GetValue(P::TrainBullet_Piercing, level), 0);
    }
    // GetValue hides whether a default was used, while GetValue_ shows the missing entry as a null
    // pointer.
    EXPECT_EQ(record.GetValue_(P::MoveSpeed), nullptr);
}

TEST(UnitData, EntryWithoutAUsableFormulaFailsInsteadOfFallingBack) {
    // All four entries exist, so the default must not step in. Dmg has no formula, DmgCD's yields
    // a text instead of a number, and LootRate's cannot be parsed.
    auto record = recordFrom(R"({"ID": "U", "Properties": [
        {"Type": "Dmg"}, {"Type": "AtkCD", "FuncValue": ""}, {"Type": "DmgCD", "FuncValue": "'fast'"},
        {"Type": "LootRate", "FuncValue": "1 +"}]})");
    LogCapture log;
    for (auto type : {P::Dmg, P::AtkCD, P::DmgCD, P::LootRate}) EXPECT_THROW(record.GetValue(type, 1), FormulaError);
    try {
        record.GetValue(P::DmgCD, 1);
    } catch (const FormulaError& e) {
        // The message names the record and the property, so the faulty table entry can be found
        // from it.
        EXPECT_NE(std::string(e.what()).find("UnitData U DmgCD"), std::string::npos) << e.what();
    }
}

TEST(UnitData, DuplicateTypesAreLoggedAndFailEveryLookup) {
    auto record = recordFrom(R"({"ID": "Twice", "Properties": [
        {"Type": "Dmg", "FuncValue": "1"}, {"Type": "Dmg", "FuncValue": "2"}]})");
    // The second attempt shows that a failed lookup leaves nothing behind that would let a later
    // one succeed or stay silent.
    for (int attempt = 0; attempt < 2; ++attempt) {
        LogCapture log;
        // MoveSpeed is not the repeated type, yet the lookup fails: one duplicate makes the whole
        // record unusable.
        EXPECT_THROW(record.GetValue(P::MoveSpeed, 1), DataError);
        ASSERT_EQ(log.count(LogLevel::Message), 1u);
        EXPECT_EQ(log.texts(LogLevel::Message)[0], "Twice:" + Json::GetJson(record));
    }
}

TEST(UnitData, NormalisingKeepsAddsAndSortsTheUnitTypesProperties) {
    auto monster = recordFrom(R"({"ID": "M", "UnitType": "Monster", "Properties": [
        {"Type": "Dmg", "FuncValue": "5"}, {"Type": "DashSpeed", "FuncValue": "9"}]})");
    // Dmg belongs to monsters and keeps its formula, DashSpeed does not and is dropped, and the
    // five missing types are added without a formula.
    monster.AddProperties();
    EXPECT_EQ(typesOf(monster), (std::vector<P>{P::MoveSpeed, P::DmgCD, P::AtkCD, P::Dmg, P::LootRate, P::MaxHealth}));
    EXPECT_EQ(monster.Properties[3].FuncValue, "5");
    EXPECT_FALSE(monster.Properties[0].FuncValue);

    UnitData player;
    player.UnitType = UnitType::Player;
    const auto& allowed = *UnitTypeAttribute::Get(UnitType::Player);
    // Filled back to front, so the result can only match if the entries really are sorted.
    for (auto it = allowed.rbegin(); it != allowed.rend(); ++it) player.Properties.push_back({*it, "1"});
    player.AddProperties();
    std::vector<P> sorted = allowed;
    // The expected order is by the number of each property, which need not be the order of
    // declaration.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(typesOf(player), sorted);

    // Type 3 is no single unit type and has no property list, so nothing is allowed and even Dmg
    // is removed.
    auto mixed = recordFrom(R"({"ID": "X", "UnitType": 3, "Properties": [{"Type": "Dmg"}]})");
    mixed.AddProperties();
    EXPECT_TRUE(mixed.Properties.empty());
}

} // namespace
