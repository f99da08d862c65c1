/*
 * Makes a spawn and a death fail part of the way through and checks that nothing leaks. A unit or
 * agent taken from a pool must end up either registered or free again, so the tests compare the
 * registry's count with the pools' used and free counts before and after the failure. The health
 * formula is swapped through the static unit table, which later spawns read.
 */
#include <algorithm>
#include <string>

#include "DataEditors/Core/FormulaEvaluator.h"
#include "Enemy/EnemyBaseController.h"
#include "game/battle/SmallBattleFixture.h"

using namespace platform;
using Tanglewick::EnumSets::EnemyBehaviour;

// Spawns and deaths that go wrong half way, in the small battle: its pools hold no pickups.
class EnemyFailureTest : public SmallBattleTest {
protected:
    void SetUp() override {
        startBattle();
        // A fatal assertion inside startBattle() returns from that function only, so its failure
        // has to be asked for here before the battle is used.
        if (HasFatalFailure()) return;
        registry = EnemyManager::Singleton();
        ASSERT_NE(registry, nullptr);
    }

    // The monster's health formula; the units already made keep the values of their level.
    static void useHealthFormula(const std::string& formula) {
        // The formula is pasted into a JSON string, so it must not contain double quotes. Text
        // inside a formula takes single quotes, as in 'none'.
        JsonAsset<UnitData>::LoadFromText(R"({"Dummy": {"ID": "Dummy", "UnitType": "Monster", "Properties": [
            {"Type": "MaxHealth", "FuncValue": ")" +
                                              formula + R"("}, {"Type": "MoveSpeed", "FuncValue": "1"}]}})",
                                          true);
    }
    static UnitPool& pool() { return *PoolManager::GetInstance()->UnitPools().at(kMonster); }
    static bool isFree(UnitInfo& unit) {
        auto& free = pool().FreeList;
        return std::find(free.begin(), free.end(), Ref<UnitInfo>(&unit)) != free.end();
    }
    bool registered(const UnitInfo& unit) const {
        for (int i = 0; i < registry->totalEnemyCount(); ++i)
            if (registry->GetEnemyAt(i)->getComponent<UnitInfo>() == &unit) return true;
        return false;
    }

    EnemyManager* registry = nullptr;
};

TEST_F(EnemyFailureTest, ASpawnWhoseRecordFailsAtItsLevelGivesTheUnitItTookBackToThePool) {
    // Level 1 gives a health of 10. Level 2 gives a text where a number is needed, which raises
    // the FormulaError after the unit has been taken.
    useHealthFormula("lv < 2 ? 10 : 'none'");
    registry->SpawnEnemy({2, 0, 0}, kMonster, 1);
    ASSERT_EQ(pool().UsedCount(), 1);
    const int made = pool().Size();
    ASSERT_GT(pool().FreeCount(), 0);
    // The pool hands out the front of its free list, so this is the unit the failing spawn will
    // take.
    UnitInfo& next = *pool().FreeList.front();

    EXPECT_THROW(registry->SpawnEnemy({4, 0, 0}, kMonster, 2), FormulaError);
    EXPECT_EQ(registry->totalEnemyCount(), 1);
    EXPECT_EQ(pool().UsedCount(), 1);
    EXPECT_TRUE(isFree(next));
    EXPECT_FALSE(next.object().activeSelf());

    // Every free unit, the returned one too, serves a later spawn: the pool need not grow.
    for (int i = pool().FreeCount(); i > 0; --i) registry->SpawnEnemy({4, 0, 0}, kMonster, 1);
    EXPECT_EQ(pool().Size(), made);
    EXPECT_EQ(pool().FreeCount(), 0);
    EXPECT_TRUE(registered(next));
    // The unit carries the health of level 1, so the failed attempt at level 2 left no trace in
    // it.
    EXPECT_EQ(next.GetResource(ResourceType::Health), 10);
}

TEST_F(EnemyFailureTest, AnEnemyWhoseLootRollFailsIsStillRemovedAndItsUnitAndAgentReturned) {
    registry->SpawnEnemy({2, 0, 0}, kMonster, 1);
    EnemyBaseController& e = *registry->GetEnemyAt(0);
    UnitInfo& unit = *e.getComponent<UnitInfo>();
    unit[PropertyType::LootRate].SetBaseValue(1); // the roll always drops a pickup, which has no pool
    const int freeAgents = registry->NavAgentPool->FreeCount();
    frames(1);

    LogCapture log;
    e.DamageTaken(1000, 0);
    // The removal comes 2 s after the death, and the rest is margin. The references stay usable
    // afterwards because a returned unit is switched off, not destroyed.
    runGameTime(engine->clock().time() + 2.5);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Prefab[Exp] not exist!"));
    EXPECT_EQ(e.State(), EnemyBehaviour::AfterDeath);
    EXPECT_EQ(registry->totalEnemyCount(), 0);
    EXPECT_TRUE(isFree(unit));
    EXPECT_FALSE(unit.object().activeSelf());
    // The agent this enemy was using is the one more that is free.
    EXPECT_EQ(registry->NavAgentPool->FreeCount(), freeAgents + 1);
}
