/*
 * Loads the table files that the game ships with and checks rules that no single record can
 * guarantee by itself. Formulas must give finite numbers over a range of levels, chapters must
 * name units that exist, and upgrades must link to existing records and leave enough cards to
 * deal. No fixture root is chosen, so the resource root stays as the test program set it. The
 * fixture adds a condition to every test: nothing may be logged as an error or exception while it
 * runs. A failure here can therefore come from an edited data file as well as from code.
 */
#include <cmath>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "DataEditors/Core/FormulaEvaluator.h"
#include "TableTestSupport.h"
#include "platform/core/Log.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

// The game's own table files, loaded as the game loads them.
class RealTablesTest : public TableTest {
protected:
    // The log is checked here so that each test covers it without asking. The base call must stay,
    // because it restores the resource root and unloads the tables for the next test.
    void TearDown() override {
        EXPECT_EQ(log.count(LogLevel::Error), 0u);
        EXPECT_EQ(log.count(LogLevel::Exception), 0u);
        TableTest::TearDown();
    }
    // Being a member, the capture starts when the fixture is built and so covers everything the
    // test body loads.
    LogCapture log;
};

TEST_F(RealTablesTest, UnitRecordsGiveFiniteValuesForEveryPropertyAtEveryLevel) {
    JsonAsset<UnitData>::Load(true);
    // The comparison is exact in both directions, so a unit added to or removed from the table
    // file has to be changed here too.
    const std::set<std::string> expected{"Player", "Train",       "TrainCarriage",
                                         "PigMan", "TreeMonster", "PrototypeWalker"};
    std::set<std::string> ids;
    for (const auto& [id, record] : *JsonAsset<UnitData>::Dic) {
        ids.insert(id);
        // Only properties with an entry in the record are evaluated, since the others take a
        // constant default. A formula that breaks at just one level, for instance by dividing by
        // zero, is caught by the sweep.
        for (const auto& property : record->Properties)
            for (int level = 1; level <= 20; ++level)
                EXPECT_TRUE(std::isfinite(record->GetValue(property.Type, level))) << id << " lv " << level;
    }
    EXPECT_EQ(ids, expected);

    auto player = JsonAsset<UnitData>::Get("Player");
    EXPECT_EQ(player->UnitType, UnitType::Player);
    EXPECT_EQ(player->EntityType, Tanglewick::EnumSets::EntityType::Player);
    EXPECT_GT(player->GetValue(PropertyType::MaxHealth, 2), player->GetValue(PropertyType::MaxHealth, 1));
    EXPECT_FLOAT_EQ(player->GetValue(PropertyType::MaxExp, 1), 1);
    auto train = JsonAsset<UnitData>::Get("Train");
    EXPECT_EQ(train->UnitType, UnitType::Train);
    EXPECT_EQ(train->EntityType, Tanglewick::EnumSets::EntityType::DynamicObject);
    EXPECT_LT(train->GetValue(PropertyType::MaxExp, 1), train->GetValue(PropertyType::MaxExp, 2));
    for (const char* monster : {"PigMan", "TreeMonster"}) {
        EXPECT_EQ(JsonAsset<UnitData>::Get(monster)->UnitType, UnitType::Monster);
        // For these monsters the entity type carries the same name as the record's ID.
        EXPECT_EQ(NameOf(JsonAsset<UnitData>::Get(monster)->EntityType), monster);
    }
}

// The tables' formulas need a small part of the formula engine's budget: every one of them, at
// every level, evaluates under a quarter of it.
TEST_F(RealTablesTest, EveryFormulaEvaluatesUnderAQuarterOfTheFormulaBudget) {
    // The limit is lowered before anything is loaded or evaluated, so a formula that fits the
    // default budget but needs more than a quarter of it shows up here.
    FormulaEvaluator::SetMemoryLimit(FormulaEvaluator::kDefaultMemoryLimit / 4);
    JsonAsset<UnitData>::Load(true);
    for (const auto& [id, record] : *JsonAsset<UnitData>::Dic)
        for (const auto& property : record->Properties)
            for (int level = 1; level <= 20; ++level)
                EXPECT_TRUE(std::isfinite(record->GetValue(property.Type, level))) << id << " lv " << level;
    for (const char* id : {"Chapter_1", "Chapter_Prototype"}) {
        auto chapter = JsonAsset<Chapter>::Get(id);
        ASSERT_TRUE(chapter) << id;
        // A chapter starts at level 1 unless its text says otherwise. Setting 0 makes the first
        // request, for level 1, differ from the level it holds.
        chapter->Level = 0;
        for (int level = 1; level <= 10; ++level) {
            // The returned weights are not needed here. The call is made for the chapter's spawn
            // values at this level, which are read afterwards.
            chapter->GetWeight(level);
            EXPECT_GT(chapter->SpawnTimeValue, 0) << id << " lv " << level;
        }
    }
    FormulaEvaluator::SetMemoryLimit(FormulaEvaluator::kDefaultMemoryLimit);
}

TEST_F(RealTablesTest, FirstChapterSpawnsBothMonstersAtEveryGameLevel) {
    auto chapter = JsonAsset<Chapter>::Get("Chapter_1");
    ASSERT_TRUE(chapter);
    JsonAsset<UnitData>::Load(true);
    chapter->Level = 0;
    for (int level = 1; level <= 10; ++level) {
        const auto& weight = chapter->GetWeight(level);
        // Asserting the size keeps the loop below from passing on an empty list.
        ASSERT_EQ(weight.List.size(), 2u) << level;
        // Each weighted value is the ID of a unit, so a misspelt ID in the chapter file gives a
        // null record here.
        for (const auto& item : weight.List) EXPECT_TRUE(JsonAsset<UnitData>::Get(item.Value)) << item.Value;
        EXPECT_GT(chapter->SpawnTimeValue, 0);
        EXPECT_GE(chapter->SpawnCountValue, 1);
    }
}

TEST_F(RealTablesTest, ThePrototypeChapterSpawnsNobodyAndItsWalkerIsAPooledMonster) {
    JsonAsset<UnitData>::Load(true);
    EXPECT_EQ(JsonAsset<UnitData>::Get("PrototypeWalker")->UnitType, UnitType::Monster);
    auto chapter = JsonAsset<Chapter>::Get("Chapter_Prototype");
    ASSERT_TRUE(chapter);
    chapter->Level = 0;
    for (int level = 1; level <= 10; ++level) {
        // Nobody is in the list and the count is 0, yet the spawn time must still be positive.
        EXPECT_TRUE(chapter->GetWeight(level).List.empty()) << level;
        EXPECT_EQ(chapter->SpawnCountValue, 0) << level;
        EXPECT_GT(chapter->SpawnTimeValue, 0) << level;
    }
}

TEST_F(RealTablesTest, UpgradesAreConsistentAndThreeAlwaysQualify) {
    // The whole table has to be loaded first, because a link resolves only in a loaded table.
    JsonAsset<Upgrade>::Load(true);
    const auto& table = *JsonAsset<Upgrade>::Dic;
    // Per receiver: a deal of three cards for the character or the train can always be made.
    std::map<Tanglewick::EnumSets::LevelUpDataType, int> alwaysOffered;
    bool someConditions = false, someConflicts = false;
    std::set<Tanglewick::EnumSets::LevelUpDataType> receivers;
    std::set<bool> mults;
    for (const auto& [id, upgrade] : table) {
        bool unconditioned = upgrade->Conditions.empty() && upgrade->Conflicts.empty();
        // A set, so a record with several bonuses for the same receiver counts once towards the
        // three that are needed.
        std::set<Tanglewick::EnumSets::LevelUpDataType> ownReceivers;
        someConditions |= !upgrade->Conditions.empty();
        someConflicts |= !upgrade->Conflicts.empty();
        for (const auto& links : {upgrade->Conditions, upgrade->Conflicts})
            for (const auto& link : links) EXPECT_TRUE(link.Value()) << id << " links " << link.ID.value_or("");
        EXPECT_TRUE(upgrade->bonusName && upgrade->bonusDescription) << id;
        std::set<UpgradeRarity> rarities;
        for (const auto& group : upgrade->Groups) {
            // insert reports false in second when the rarity is already present, which means that
            // two groups of one record share it.
            EXPECT_TRUE(rarities.insert(group.Rarity).second) << id << " repeats a rarity";
            EXPECT_GT(group.Weight, 0) << id;
            // This is an assertion because the loop below dereferences the optional list. A group
            // without any bonus is refused too.
            ASSERT_TRUE(group.Bonuses && !group.Bonuses->empty()) << id;
            for (const auto& bonus : *group.Bonuses) {
                receivers.insert(bonus.DataType);
                ownReceivers.insert(bonus.DataType);
                mults.insert(bonus.IsMult);
                const auto* allowed = bonus.GetList();
                ASSERT_TRUE(allowed) << id;
                // A bonus may only raise a property that its receiver has, so one meant for the
                // train cannot name a property that only the player owns.
                bool listed = std::any_of(allowed->begin(), allowed->end(),
                                          [&](const auto& entry) { return entry.Value == bonus.Type; });
                EXPECT_TRUE(listed) << id << " raises " << NameOf(bonus.Type).value_or("?");
            }
        }
        if (unconditioned)
            for (auto receiver : ownReceivers) ++alwaysOffered[receiver];
    }
    EXPECT_GE(table.size(), 10u);
    // Walks the receivers and not the counting map: a receiver without any unconditioned record
    // has no entry there, and the index then gives 0, which fails as it should.
    for (auto receiver : receivers)
        EXPECT_GE(alwaysOffered[receiver], 3)
            << NameOf(receiver).value_or("?") << ": records without conditions and conflicts qualify at every deal";
    // From here on the checks ask for variety in the data: conditions and conflicts both occur,
    // there are two receivers, and bonuses come both added and multiplied.
    EXPECT_TRUE(someConditions && someConflicts);
    EXPECT_EQ(receivers.size(), 2u);
    EXPECT_EQ(mults.size(), 2u);
}

} // namespace
