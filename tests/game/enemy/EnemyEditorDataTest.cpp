/*
 * Tests how enemy stat assets become level ranges, bounded settings and per-level instances. Each
 * test writes its JSON into a private resource root, then loads the assets or instantiates an
 * EnemyManager from a parsed document, and reads the results back. The files must be written
 * before anything loads them. An instance combines two sources: the stat asset gives the level
 * range and names, and the unit record, where there is one, replaces the numbers.
 */
#include <climits>

#include "DataEditors/Chapter.h"
#include "DataEditors/UnitData.h"
#include "Enemy/EnemyManager.h"
#include "Level/EnemyLevelData.h"
#include "support/EngineFixture.h"
#include "support/TempResources.h"

using namespace platform;

// Stat assets and level data of a resource root of the test's own.
class EnemyEditorDataTest : public EngineTest {
protected:
    void TearDown() override {
        // The registry and CreateInstance load tables from the private root: forget them.
        JsonAsset<Chapter>::Unload();
        JsonAsset<UnitData>::Unload();
    }
    // The fields text is pasted between the braces as it stands, so it must be the inside of a
    // JSON object: quoted keys, commas between them and no outer braces.
    void state(const std::string& name, const std::string& fields) const {
        res.write("Assets/" + name + ".json", R"({"type": "EnemyBaseState", "fields": {)" + fields + "}}");
    }
    // Takes the same bare name as state(). The asset path carries no ".json", unlike the file that
    // was written.
    std::shared_ptr<EnemyBaseState> loadState(const std::string& name) const {
        return Assets::dataAsset<EnemyBaseState>("Assets/" + name);
    }

    // As a member it is built before SetUp runs and destroyed after TearDown, so the root exists
    // for the whole life of the test.
    TempResources res;
};

TEST_F(EnemyEditorDataTest, TheRegistryWritesEachGroupsLevelRangeFromItsStatAssets) {
    // The two ranges overlap, 2 to 5 and 4 to 9, and the group must span both: the smallest
    // minimum and the largest maximum, 2 to 9.
    state("Early", R"("minLevelRequired": 2, "maxLevelRequired": 5)");
    state("Late", R"("minLevelRequired": 4, "maxLevelRequired": 9)");
    res.write("Assets/Levels.json", R"({"type": "EnemyLevelData", "fields": {"entityLevels": [
        {"levelStates": ["Assets/Early", "Assets/Late"]},
        {"levelStates": []}]}})");
    // The asset is loaded before the registry exists. The ranges the registry writes show up here
    // because both hold the same loaded object.
    auto levels = Assets::dataAsset<EnemyLevelData>("Assets/Levels");
    ASSERT_TRUE(levels);
    ASSERT_EQ(levels->entityLevels.size(), 2u);

    LogCapture log; // this root has no chapter table
    auto doc = Document::parse("registry", R"({"objects": [{"name": "EnemyManager", "components": [
        {"type": "EnemyManager", "fields": {"enemyData": "Assets/Levels", "MaxEnemySet": 0}}]}]})");
    ASSERT_NE(engine->instantiate(*doc), nullptr);
    EXPECT_EQ(levels->entityLevels[0].MinLevel(), 2);
    EXPECT_EQ(levels->entityLevels[0].MaxLevel(), 9);
    // A group without stat assets gets a minimum above its maximum, so no level falls inside its
    // range.
    EXPECT_EQ(levels->entityLevels[1].MinLevel(), INT_MAX);
    EXPECT_EQ(levels->entityLevels[1].MaxLevel(), INT_MIN);
    EXPECT_TRUE(log.contains(LogLevel::Error, "no record \"Chapter_1\""));
}

TEST_F(EnemyEditorDataTest, AnEnemyCapBeyondWhatThePoolsServeIsCutWithOneLine) {
    res.write("Assets/Levels.json", R"({"type": "EnemyLevelData", "fields": {"entityLevels": []}})");
    LogCapture log; // this root has no chapter table and no agent template
    auto doc = Document::parse("registry", R"({"objects": [{"name": "EnemyManager", "components": [
        {"type": "EnemyManager", "fields": {"enemyData": "Assets/Levels", "MaxEnemySet": 2000000000}}]}]})");
    SceneObject* made = engine->instantiate(*doc);
    ASSERT_NE(made, nullptr);
    auto* registry = made->getComponent<EnemyManager>();
    // The cut value replaces the configured one and also sizes the agent pool. It has to be cut
    // before the pool is prepared, or two billion agents would be asked for.
    EXPECT_EQ(registry->MaxEnemySet, kPoolBound);
    EXPECT_EQ(registry->NavAgentPool->PreSize, kPoolBound);
    EXPECT_TRUE(log.contains(LogLevel::Error, "EnemyManager MaxEnemySet of 2000000000 is more than the pools serve; "
                                              "100000 are taken"));
}

TEST_F(EnemyEditorDataTest, HealthIsNeverStoredBelowZeroAndZeroMeansDead) {
    EnemyBaseState s;
    s.SetBaseHealth(-5);
    EXPECT_EQ(s.BaseHealth(), 0);
    EXPECT_TRUE(s.IsDead());
    s.SetBaseHealth(2);
    EXPECT_FALSE(s.IsDead());
    // The call returns the new health. 2 - 3 is stored as 0 and not as -1, which is why adding 4
    // afterwards gives 4 and not 3.
    EXPECT_EQ(s.ModifyHealth(-3), 0);
    EXPECT_TRUE(s.IsDead());
    EXPECT_EQ(s.ModifyHealth(4), 4);
    // Death is read from the current health and not remembered, so raising the health makes the
    // state alive again.
    EXPECT_FALSE(s.IsDead());
}

TEST_F(EnemyEditorDataTest, AnInstanceTakesItsStatsFromTheUnitRecordAtTheLevel) {
    // At level 2 the damage formula gives 2.9 + 2 = 4.9, stored as 4, and the health of 99.7 is
    // stored as 99: whole stats are truncated, not rounded. The speed stays a float, 1.5 * 2 = 3.
    res.write("Data/UnitData.json", R"({"Boar": {"ID": "Boar", "UnitType": "Monster", "Properties": [
        {"Type": "MaxHealth", "FuncValue": "99.7"}, {"Type": "LootRate", "FuncValue": "0.25"},
        {"Type": "Dmg", "FuncValue": "2.9 + lv"}, {"Type": "MoveSpeed", "FuncValue": "1.5 * lv"},
        {"Type": "DmgCD", "FuncValue": "0.75"}, {"Type": "AtkCD", "FuncValue": "1.25"}]}})");
    // The entity type differs from the name on purpose: the record "Boar" is still found, so the
    // type is not what selects it. Health and damage differ from the record's to show which source
    // wins.
    state("Boar", R"("minLevelRequired": 3, "maxLevelRequired": 7, "entityType": "TreeMonster",
                     "entityName": "Boar", "baseHealth": 5, "baseDamage": 1)");
    auto editor = loadState("Boar");
    ASSERT_TRUE(editor);
    // Level 2 lies below the asset's range of 3 to 7. CreateInstance does not check the range and
    // makes the instance all the same.
    auto made = editor->CreateInstance(2);
    ASSERT_TRUE(made);
    EXPECT_NE(made, editor);
    EXPECT_EQ(made->BaseHealth(), 99);
    EXPECT_FALSE(made->IsDead());
    EXPECT_FLOAT_EQ(made->BaseLootRate(), 0.25f);
    EXPECT_EQ(made->BaseDamage(), 4);
    EXPECT_FLOAT_EQ(made->BaseMoveSpeed(), 3);
    EXPECT_FLOAT_EQ(made->DamageCooldown(), 0.75f);
    EXPECT_FLOAT_EQ(made->AttackCooldown(), 1.25f);
    EXPECT_EQ(made->MinLevelRequired(), 3);
    EXPECT_EQ(made->MaxLevelRequired(), 7);
    EXPECT_EQ(made->EntityType(), Tanglewick::EnumSets::EntityType::TreeMonster);
    EXPECT_EQ(editor->BaseHealth(), 5); // the editor asset is left as it was
}

TEST_F(EnemyEditorDataTest, FormulasGivingNaNOrHugeValuesMakeBoundedWholeStats) {
    // Level 1 gives a huge health and a NaN damage, level 2 a NaN health and a hugely negative
    // damage. Converting such floats to int without a bound is undefined behaviour in C++.
    res.write("Data/UnitData.json", R"({"Wisp": {"ID": "Wisp", "UnitType": "Monster", "Properties": [
        {"Type": "MaxHealth", "FuncValue": "lv == 1 ? 1e30 : 0 / 0"},
        {"Type": "Dmg", "FuncValue": "lv == 1 ? 0 / 0 : -1e30"}]}})");
    state("Wisp", R"("entityName": "Wisp", "baseHealth": 5, "baseDamage": 1)");
    auto editor = loadState("Wisp");
    ASSERT_TRUE(editor);
    struct Case {
        int level, health, damage;
        bool dead;
    };
    // NaN becomes 0, which for health means dead. The lower bound is -INT_MAX rather than INT_MIN,
    // so a bounded stat can be negated without overflow.
    for (auto c : {Case{1, INT_MAX, 0, false}, Case{2, 0, -INT_MAX, true}}) {
        auto made = editor->CreateInstance(c.level);
        EXPECT_EQ(made->BaseHealth(), c.health) << c.level;
        EXPECT_EQ(made->BaseDamage(), c.damage) << c.level;
        EXPECT_EQ(made->IsDead(), c.dead) << c.level;
    }
}

TEST_F(EnemyEditorDataTest, AnInstanceWithoutAUnitRecordKeepsTheEditorValues) {
    // The table loads but holds no records, so the lookup of "Ghost" finds nothing and the numbers
    // of the asset are kept.
    res.write("Data/UnitData.json", "{}");
    state("Ghost", R"("minLevelRequired": 1, "maxLevelRequired": 4, "entityName": "Ghost", "baseHealth": 7,
                      "baseDamage": 2, "baseLootRate": 0.5, "baseMoveSpeed": 2.5, "damageCooldown": 1,
                      "attackCooldown": 3)");
    auto editor = loadState("Ghost");
    ASSERT_TRUE(editor);
    // Level 6 lies above the asset's maximum of 4 and changes nothing: without formulas the values
    // do not depend on the level.
    auto made = editor->CreateInstance(6);
    EXPECT_EQ(made->EntityName(), "Ghost");
    EXPECT_EQ(made->MaxLevelRequired(), 4);
    EXPECT_EQ(made->BaseHealth(), 7);
    EXPECT_EQ(made->BaseDamage(), 2);
    EXPECT_FLOAT_EQ(made->BaseLootRate(), 0.5f);
    EXPECT_FLOAT_EQ(made->BaseMoveSpeed(), 2.5f);
    EXPECT_FLOAT_EQ(made->DamageCooldown(), 1);
    EXPECT_FLOAT_EQ(made->AttackCooldown(), 3);
}
