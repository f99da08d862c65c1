/*
 * Tests the enemy registry: the ways of spawning, the cap, the lookups by index and position, and
 * the return of units and agents to their pools. A spawn names either a unit id or only a level,
 * in which case the chapter's weighted table for that level chooses the enemy. Refused spawns must
 * leave the register and the pools as they were, so most of those tests compare counts. Tests on
 * EnemyTest start with the game's own spawning switched off, while those on BattleTest let the
 * battle run as it is.
 */
#include <algorithm>
#include <vector>

#include "game/enemy/EnemyFixture.h"
#include "platform/nav/NavAgent.h"

using namespace platform;
using Tanglewick::EnumSets::EnemyBehaviour;

TEST_F(EnemyTest, TheRegisterTakesOneEnemyOverItsCapAndThenRefuses) {
    ASSERT_EQ(registry->MaxEnemySet, 300);
    // Integer division lays the 300 enemies out as a grid of 20 columns and 15 rows, x from -10 to
    // 9 and y from -7 to 7, with the two kinds alternating.
    for (int i = 0; i < 300; ++i) spawn({float(i % 20) - 10, float(i / 20) - 7, 0}, i % 2 ? "PigMan" : "TreeMonster");
    ASSERT_EQ(registry->totalEnemyCount(), 300);
    EXPECT_EQ(registry->NavAgentPool->Size(), 300); // every agent made before the first spawn

    // Capturing starts after the filling, so the messages counted below come from the 301st spawn
    // and the two refused ones.
    LogCapture log;
    spawn({3, 3, 0});
    // The cap is compared with the count before the new enemy is added: 300 is not yet over it,
    // 301 is.
    EXPECT_EQ(registry->totalEnemyCount(), 301);
    // The 301st finds the 300 agents in use: the agent pool reports and grows by 5.
    EXPECT_TRUE(log.contains(LogLevel::Message, "PrefabPoolNavAgent CurSize:300 Used:300"));
    EXPECT_EQ(registry->NavAgentPool->Size(), 305);
    EXPECT_FALSE(log.contains(LogLevel::Message, "超出刷怪上限！"));

    int pigsInUse = unitPool("PigMan").UsedCount();
    registry->SpawnEnemy({4, 4, 0}, "PigMan", 1);
    // The call by level has to refuse as well, which is why two messages are expected.
    registry->SpawnEnemy({4, 4, 0}, 1);
    EXPECT_EQ(registry->totalEnemyCount(), 301);
    auto messages = log.texts(LogLevel::Message);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "超出刷怪上限！"), 2);
    // A refusal comes before a unit or an agent is taken, so neither pool has changed.
    EXPECT_EQ(unitPool("PigMan").UsedCount(), pigsInUse);
    EXPECT_EQ(registry->NavAgentPool->UsedCount(), 301);
}

TEST_F(BattleTest, TheFirstSpawnOfABattleBuildsTheChaptersTableForItsLevel) {
    EnemyManager* registry = EnemyManager::Singleton();
    ASSERT_NE(registry->Chapter, nullptr);
    EXPECT_EQ(registry->Chapter->Level, 0);
    // No level change was announced; the request alone brings the chapter to level 3.
    registry->SpawnEnemy({6, 0, 0}, 3);
    EXPECT_EQ(registry->Chapter->Level, 3);
    EXPECT_EQ(registry->Chapter->GetWeight(3).List.size(), 2u);
    ASSERT_EQ(registry->totalEnemyCount(), 1);
    // The unit is built at the level that was asked for, not at the level of the game.
    EXPECT_EQ(registry->GetEnemyAt(0)->object().getComponent<UnitInfo>()->Level(), 3);
}

TEST_F(EnemyTest, ALevelChangeBringsTheChapterAlong) {
    // Here the game announces the level and no spawn is needed to bring the chapter to it.
    game->SetCurrentGameLevel(4);
    EXPECT_EQ(registry->Chapter->Level, 4);
}

TEST_F(EnemyTest, AChapterWithNothingToSpawnAtALevelSkipsTheSpawnWithAMessage) {
    // Each unit's weight formula now gives 0. Weights that are not positive do not enter a table,
    // so the chapter has nothing to draw from.
    for (auto& unit : registry->Chapter->Units) unit.FuncValue = std::string("0");
    LogCapture log;
    registry->SpawnEnemy({5, 0, 0}, 2);
    EXPECT_EQ(registry->totalEnemyCount(), 0);
    EXPECT_TRUE(log.contains(LogLevel::Message, "no enemy of the chapter can spawn at level 2"));
    // An empty table is an ordinary outcome for the registry, so it must not end in an error or an
    // exception.
    EXPECT_EQ(log.count(LogLevel::Error) + log.count(LogLevel::Exception), 0u);
}

TEST_F(EnemyTest, AnIdWithoutAUnitPoolThrowsAndRegistersNothing) {
    // Unlike an empty chapter, an unknown id is reported by an exception, and the enemy must not
    // be registered before it is thrown.
    EXPECT_THROW(registry->SpawnEnemy({5, 0, 0}, "Dragon", 1), std::runtime_error);
    EXPECT_EQ(registry->totalEnemyCount(), 0);
}

TEST_F(EnemyTest, EnemiesAreReachedByRegisterIndexWithinTheCountOnly) {
    EXPECT_EQ(registry->GetEnemyAt(0), nullptr);
    EnemyBaseController& first = spawn({5, 0, 0});
    EnemyBaseController& second = spawn({-5, 0, 0}, "TreeMonster");
    EXPECT_EQ(registry->GetEnemyAt(0), &first);
    EXPECT_EQ(registry->GetEnemyAt(1), &second);
    // The count itself is one past the last index. Both ends give null instead of reading outside
    // the register.
    EXPECT_EQ(registry->GetEnemyAt(registry->totalEnemyCount()), nullptr);
    EXPECT_EQ(registry->GetEnemyAt(-1), nullptr);
}

TEST_F(EnemyTest, PositionsListTheLivingInRegisterOrderLeavingOutTheDeadAndTheExcepted) {
    EnemyBaseController& a = spawnIdle({5, 0, 0});
    EnemyBaseController& dying = spawnIdle({0, 5, 0});
    EnemyBaseController& c = spawnIdle({-5, 0, 0}, "TreeMonster");
    frames(2);
    dying.DamageTaken(1000, 0);
    ASSERT_EQ(dying.State(), EnemyBehaviour::Dead);

    // Reads the expected positions from the enemies at the time of the check, so the comparison
    // covers who is listed and in which order, not fixed coordinates.
    auto positionsOf = [](std::vector<EnemyBaseController*> enemies) {
        std::vector<Vec3> out;
        for (auto* e : enemies) out.push_back(e->object().position());
        return out;
    };
    // Still registered during its death sequence, but no target any more.
    EXPECT_EQ(registry->totalEnemyCount(), 3);
    EXPECT_EQ(registry->GetEnemyAt(1), &dying);
    EXPECT_EQ(registry->GetEnemyPositions(), positionsOf({&a, &c}));
    // The exception is named by its UnitInfo, not by its controller. It is left out in addition to
    // the dead one, so only c remains.
    EXPECT_EQ(registry->GetEnemyPositions(&unitOf(a)), positionsOf({&c}));
    frames(1);
    EXPECT_EQ(dying.State(), EnemyBehaviour::AfterDeath);
    // Dead and AfterDeath are both left out: the enemy stays untargeted for the whole sequence.
    EXPECT_EQ(registry->GetEnemyPositions(&unitOf(c)), positionsOf({&a}));
}

TEST_F(EnemyTest, AnEnemyThatMarksItselfIsReturnedInTheNextFrameBeforeAnyUpdate) {
    EnemyBaseController& leaving = spawnIdle(atViewport(1.5f, 0.5f));
    EnemyBaseController& staying = spawnIdle({3, 0, 0});
    // Kept from before the removal, because the enemy lets go of its agent when it is returned.
    NavAgent* agent = leaving.GetNavAgent();
    ASSERT_NE(agent, nullptr);
    int freeAgents = registry->NavAgentPool->FreeCount();
    frames(3); // the third update finds it out of view
    ASSERT_TRUE(leaving.NeedRemove);
    EXPECT_TRUE(registered(leaving));
    EXPECT_EQ(registry->totalEnemyCount(), 2);

    // An enemy's clock advances only in its updates, so comparing the clocks shows which of the
    // two was updated in the frame.
    float leavingClock = leaving.InternalTime(), stayingClock = staying.InternalTime();
    frames(1);
    EXPECT_FALSE(registered(leaving));
    // Removal closes the gap: the enemy at index 1 is now at 0, so an index is not a lasting
    // handle on an enemy.
    EXPECT_EQ(registry->GetEnemyAt(0), &staying);
    EXPECT_EQ(leaving.InternalTime(), leavingClock); // not updated again
    EXPECT_GT(staying.InternalTime(), stayingClock);
    EXPECT_EQ(leaving.GetNavAgent(), nullptr);
    EXPECT_EQ(registry->NavAgentPool->FreeCount(), freeAgents + 1);
    EXPECT_FALSE(agent->object().activeSelf());
    EXPECT_FALSE(leaving.object().activeSelf());
    auto& free = unitPool("PigMan").FreeList;
    EXPECT_NE(std::find(free.begin(), free.end(), Ref<UnitInfo>(&unitOf(leaving))), free.end());
}

TEST_F(EnemyTest, ASpawnOffTheNavMeshIsSkippedWithAMessageAndTakesNothing) {
    LogCapture log;
    int pigsInUse = unitPool("PigMan").UsedCount();
    registry->SpawnEnemy({1e7f, 0, 0}, "PigMan", 1);
    // The form that names only a level must make the same check of the position.
    registry->SpawnEnemy({0, -1e7f, 0}, 1);
    EXPECT_EQ(registry->totalEnemyCount(), 0);
    // The position is tested before a unit or an agent is taken, so there is nothing to give back.
    EXPECT_EQ(unitPool("PigMan").UsedCount(), pigsInUse);
    EXPECT_EQ(registry->NavAgentPool->UsedCount(), 0);
    auto messages = log.texts(LogLevel::Message);
    EXPECT_EQ(messages,
              (std::vector<std::string>{"EnemyManager: (10000000, 0) is off the nav mesh; no enemy spawns there",
                                        "EnemyManager: (0, -10000000) is off the nav mesh; no enemy spawns there"}));
    spawn({6, 0, 0});
    EXPECT_EQ(registry->totalEnemyCount(), 1);
}

TEST_F(BattleTest, ARingFarBeyondTheMapSpawnsNothingAndTheBattleGoesOn) {
    // With equal bounds the ring has no width, and each spawn point lies exactly 1e7 away.
    game->EnemyRangeMin = game->EnemyRangeMax = 1e7f;
    LogCapture log;
    runUntil(6); // two spawn intervals of the first level
    EXPECT_EQ(EnemyManager::Singleton()->totalEnemyCount(), 0);
    auto messages = log.texts(LogLevel::Message);
    auto skipped = std::count_if(messages.begin(), messages.end(), [](const std::string& m) {
        return m.find("is off the nav mesh") != std::string::npos;
    });
    // Each group has 1 + 1 = 2 enemies at level 1 and each one is reported by itself, so two
    // groups give four messages.
    EXPECT_EQ(skipped, 4); // two groups of 1 + lv
    game->EnemyRangeMin = 5;
    game->EnemyRangeMax = 15;
    // The first 6 s held two intervals, so 3 s more are enough for another group, now at a
    // distance the map covers.
    runUntil(9);
    EXPECT_GT(EnemyManager::Singleton()->totalEnemyCount(), 0);
}
